#pragma once
// What the resistor and inductor colour-code windows share: the drawn body across the top, the page
// control with its two tabs, the Clear button, and the pieces their tabs are made of (captions,
// swatches, value field, read-only lists, hint balloons).

#include <QStringList>
#include <functional>

#include "colourcode/HintBalloon.h"
#include "core/ColourBands.h"
#include "framework/FormWindow.h"

class ColourSwatch;
class ComponentBody;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class ColourCodeWindow : public FormWindow {
  Q_OBJECT

 protected:
  // A window of 590 x `clientHeight` with the body, `PageControl1` of `pageHeight` at the bottom with
  // `TabSheet1` and `TabSheet2`, and `Button1` "Очистить".
  ColourCodeWindow(ColourBands::Component component, int clientHeight, int pageHeight, const QString& firstTab,
                   const QString& secondTab, QWidget* parent);

  QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, int left, int top);
  // A band caption in the large font (" 1 Полоса ").
  QLabel* AddBandCaption(QWidget* parent, int band, int left, int top);
  QGroupBox* AddGroupBox(QWidget* parent, const QString& name, const QString& title, const QRect& geometry);
  // A swatch of colour index `colour` (ColourBands::NoBand: the button face), reporting to `picked`.
  ColourSwatch* AddSwatch(QWidget* page, int tag, int colour, int left, int top, bool secondOrange,
                          const std::function<void(int)>& picked);
  // A list whose typed characters are discarded; `current` -1 leaves it without item and text. A pick
  // by mouse or arrow key runs `picked`.
  QComboBox* AddList(QWidget* page, const QString& name, const QRect& geometry, const QStringList& items, int current,
                     const std::function<void()>& picked);
  // The value field: holds at most `maxLength` characters, filtered as the user edits it; `convert`
  // runs after every user edit and on every key release in it.
  QLineEdit* AddValueField(QWidget* page, const QString& name, const QRect& geometry, int maxLength,
                           const std::function<void()>& convert);
  // The value field in red while its text is a dead end, which no further typing can make a value
  // (the labels and bands then keep the last accepted value); in the field colour otherwise.
  void MarkDeadEnd(bool deadEnd);
  HintBalloon* AddBalloon(QWidget* page, const QString& name, const QString& text, const QRect& geometry,
                          const QRect& textRect, HintBalloon::Beak beak);

  // The second tab is built when it is first shown, not with the window, which most users open for
  // the first tab only: `build` runs then, once, and what it made shows as if made with the window.
  void BuildSecondTabWhenShown(std::function<void()> build);
  bool SecondTabBuilt() const { return !buildSecondTab_; }

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  ComponentBody* body = nullptr;
  QTabWidget* pages = nullptr;  // PageControl1
  QWidget* firstPage = nullptr;
  QWidget* secondPage = nullptr;
  QPushButton* clearButton = nullptr;  // Button1

 private:
  void ShareWhitePalette();
  void BuildSecondTab();

  ColourBands::Component component_;
  QLineEdit* valueField_ = nullptr;
  std::function<void()> convert_;
  std::function<void()> buildSecondTab_;
};
