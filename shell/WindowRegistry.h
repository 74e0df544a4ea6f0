#pragma once
// The window registry: each window class is open at most once. A request while its window exists
// only warns "Форма уже существует"; a closed window frees itself and so empties its slot.

#include <QPointer>
#include <QWidget>

class WindowRegistry {
 public:
  // Opens a new window of class W, or warns when one is open (it is then neither shown nor raised).
  template <class W>
  static W* Open(QWidget* warningParent) {
    QPointer<W>& slot = Slot<W>();
    if (slot) {
      WarnAlreadyOpen(warningParent);
      return nullptr;
    }
    slot = new W();
    slot->show();
    return slot;
  }

  // The open window of class W, or nullptr.
  template <class W>
  static W* Find() {
    return Slot<W>();
  }

 private:
  template <class W>
  static QPointer<W>& Slot() {
    static QPointer<W> slot;
    return slot;
  }
  static void WarnAlreadyOpen(QWidget* parent);
};
