/*
 * Builds a fixed-size form whose child widgets are placed by absolute coordinates and owned by the
 * form, without a layout. The constructor keeps the four edits in fields_, and the two button
 * handlers work through them: one multiplies the first two numbers into the third, the other puts
 * zeros back in all four.
 */
#include "PlainForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PlainForm::PlainForm() {
  setObjectName(QStringLiteral("PlainForm"));
  setWindowTitle(QStringLiteral("Простая форма"));
  // The opener keeps no pointer and gives no parent, so closing is what frees the form.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* heading = new QLabel(QStringLiteral("Колебательный контур"), this);
  heading->setGeometry(10, 2, 200, 16);
  auto* sought = new QLabel(QStringLiteral("Искомое: F"), this);
  sought->setGeometry(10, 145, 200, 16);
  const char* captions[] = {"Ёмкость  С", "Индуктивность  L", "Частота  F", "Четверть волны"};
  for (int row = 0; row < 4; ++row) {
    auto* caption = new QLabel(QString::fromUtf8(captions[row]), this);
    caption->setGeometry(10, 24 + 30 * row, 120, 20);
    fields_[row] = new QLineEdit(QStringLiteral("0"), this);
    // The benchmark looks up Edit1 and Edit2 by name and silently skips a name it cannot find.
    fields_[row]->setObjectName(QStringLiteral("Edit%1").arg(row + 1));
    fields_[row]->setGeometry(140, 24 + 30 * row, 90, 21);
  }
  for (int row = 0; row < 2; ++row) {
    auto* units = new QComboBox(this);
    units->addItems({QStringLiteral("пФ"), QStringLiteral("нФ"), QStringLiteral("мкФ")});
    units->setGeometry(238, 24 + 30 * row, 55, 21);
  }
  auto* answer = new QPushButton(QStringLiteral("Ответ"), this);
  answer->setObjectName(QStringLiteral("Button1"));
  answer->setGeometry(330, 20, 90, 25);
  auto* clear = new QPushButton(QStringLiteral("Очистить"), this);
  clear->setGeometry(330, 55, 90, 25);
  connect(answer, &QPushButton::clicked, this, [this] {
    // A result, in yellow, as the calculation windows show it.
    const double product = fields_[0]->text().toDouble() * fields_[1]->text().toDouble();
    // Text that is no number counts as 0; 47 and 12 give 564. Fifteen digits hide binary rounding:
    // 0.1 times 3 shows 0.3.
    fields_[2]->setText(QString::number(product, 'g', 15));
    QPalette palette = fields_[2]->palette();
    palette.setColor(QPalette::Base, Qt::yellow);
    fields_[2]->setPalette(palette);
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    for (QLineEdit* field : fields_) field->setText(QStringLiteral("0"));
  });
  auto* note = new QLabel(QStringLiteral("Неизвестное поле оставьте \"0\"."), this);
  note->setGeometry(330, 100, 110, 40);
  note->setWordWrap(true);
  setFixedSize(450, 170);
}
