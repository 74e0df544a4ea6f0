#include "smd/SmdWindow.h"

#include <QStringList>

#include "framework/NumberInput.h"
#include "framework/UnitSelector.h"

namespace {

using UnitSelector::Unit;

// A unit's power of ten; megaohm and gigaohm in capitals, as milliohm parts are read here too.
constexpr Unit<int> kResistanceUnits[] = {{u"Ом", 0}, {u"кОм", 3}, {u"МОм", 6}, {u"ГОм", 9}};
constexpr Unit<int> kCapacitanceUnits[] = {{u"пФ", 0}, {u"нФ", 3}, {u"мкФ", 6}};

const QString kNotRecognised = QStringLiteral("Не распознано");
const QString kNone = QStringLiteral("нет");
const QString kOr = QStringLiteral(" или ");

QString MarkingText(const std::optional<std::u16string>& marking) {
  return marking ? QString::fromStdU16String(*marking) : kNone;
}

template <std::size_t N>
void FillUnits(QComboBox* selector, const Unit<int> (&units)[N]) {
  const QSignalBlocker quiet(selector);
  selector->clear();
  for (const Unit<int>& unit : units) selector->addItem(QString::fromUtf16(unit.name));
  selector->setCurrentIndex(0);
}

}  // namespace

SmdWindow::SmdWindow(QWidget* parent) : FormWindow(parent) {
  ui.setupUi(this);
  UnitSelector::Install(ui.ComboBox1);
  FillUnits(ui.ComboBox1, kResistanceUnits);
  connect(ui.RadioButton1, &QRadioButton::toggled, this, &SmdWindow::SwitchPart);
  connect(ui.Edit1, &QLineEdit::textChanged, this, &SmdWindow::ShowReading);
  // The value field takes plain decimal numbers as the numeric fields do; the markings follow the
  // filtered text through textChanged.
  connect(ui.Edit2, &QLineEdit::textEdited, this, [this] { NumberInput::FilterFieldEdit(ui.Edit2); });
  connect(ui.Edit2, &QLineEdit::textChanged, this, &SmdWindow::ShowMarkings);
  connect(ui.ComboBox1, &QComboBox::currentTextChanged, this, &SmdWindow::ShowMarkings);
  FinishForm();
  ui.Edit1->setFocus();
}

SmdCode::Part SmdWindow::ChosenPart() const {
  return ui.RadioButton2->isChecked() ? SmdCode::Part::Capacitor : SmdCode::Part::Resistor;
}

// The digits alone cannot tell a resistor from a capacitor: the switch decides how both fields read.
void SmdWindow::SwitchPart() {
  const bool capacitor = ChosenPart() == SmdCode::Part::Capacitor;
  ui.Label4->setText(capacitor ? QStringLiteral("Ёмкость") : QStringLiteral("Сопротивление"));
  if (capacitor)
    FillUnits(ui.ComboBox1, kCapacitanceUnits);
  else
    FillUnits(ui.ComboBox1, kResistanceUnits);
  ShowReading();
  ShowMarkings();
}

void SmdWindow::ShowReading() {
  const std::u16string code = ui.Edit1->text().trimmed().toStdU16String();
  if (code.empty()) {
    ui.Label2->clear();
    ui.Label3->clear();
    return;
  }
  const std::vector<SmdCode::Reading> readings = SmdCode::Decode(code, ChosenPart());
  if (readings.empty()) {
    ui.Label2->setText(kNotRecognised);
    ui.Label3->clear();
    return;
  }
  // A code that two schemes read differently shows both readings, the schemes in the same order.
  QStringList values, schemes;
  for (const SmdCode::Reading& reading : readings) {
    const std::u16string value = SmdCode::ValueText(reading.value, ChosenPart(), NumberInput::DecimalSeparator());
    values << QString::fromStdU16String(value);
    const std::u16string_view scheme = SmdCode::SchemeName(reading.scheme);
    schemes << QString::fromUtf16(scheme.data(), qsizetype(scheme.size()));
  }
  ui.Label2->setText(values.join(kOr));
  ui.Label3->setText(QStringLiteral("Схема: ") + schemes.join(kOr));
}

void SmdWindow::ShowMarkings() {
  QLabel* const lines[] = {ui.Label6, ui.Label8, ui.Label10, ui.Label12};
  if (ui.Edit2->text().isEmpty()) {
    for (QLabel* line : lines) line->clear();
    return;
  }
  const std::optional<SmdCode::Decimal> typed = SmdCode::ReadDecimal(ui.Edit2->text().toStdU16String());
  if (!typed) {  // more significant digits than any code holds
    for (QLabel* line : lines) line->setText(kNone);
    return;
  }
  int power = 0;
  if (ChosenPart() == SmdCode::Part::Capacitor)
    UnitSelector::Read(ui.ComboBox1, kCapacitanceUnits, power);
  else
    UnitSelector::Read(ui.ComboBox1, kResistanceUnits, power);
  const SmdCode::Markings markings = SmdCode::Encode(SmdCode::Scaled(*typed, power), ChosenPart());
  ui.Label6->setText(MarkingText(markings.threeDigits));
  ui.Label8->setText(MarkingText(markings.fourDigits));
  ui.Label10->setText(MarkingText(markings.rNotation));
  ui.Label12->setText(MarkingText(markings.eia96));
}

#include "moc_SmdWindow.cpp"
