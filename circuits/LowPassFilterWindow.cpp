#include "circuits/LowPassFilterWindow.h"

#include <numbers>

#include "core/CheckedMath.h"

LowPassFilterWindow::State LowPassFilterWindow::state;

namespace {

// "мГц" and "гГц" are megahertz and gigahertz.
constexpr UnitSelector::Unit<double> kFrequencyUnits[] = {{u"кГц", 1000}, {u"мГц", 1e6}, {u"гГц", 1e9}};

}  // namespace

LowPassFilterWindow::LowPassFilterWindow(QWidget* parent) : FilterSectionWindow(state, parent) {
  ui.setupUi(this);
  BuildSection({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.ComboBox1, ui.ComboBox2, ui.ComboBox3, ui.ComboBox4,
                ui.Label4, ui.Label5, {ui.RadioButton1, ui.RadioButton2, ui.RadioButton3}, ui.Image1, ui.Button1,
                ui.Button2},
               {{QStringLiteral("Фильтр НЧ (LC)."), QStringLiteral("Фильтр НЧ (RC).")},
                {"PIC1", "PIC2", "PIC3", "PIC4", "PIC5", "PIC6"},
                kFrequencyUnits});
}

// The whole LC section cuts off at f = 1 / (pi sqrt(L C)) (SI units); A carries the units of the
// fields.
long double LowPassFilterWindow::LcFormula(int test, const State& s, long double k) const {
  constexpr long double pi = std::numbers::pi_v<long double>;
  const long double kC = s.kC, kL = s.kL, kF = s.kF;
  const long double C = s.C, L = s.L, F = s.F;
  const long double A = Checked::Div(kC * kL, (pi * pi) * (kF * kF));
  switch (test) {
    case 1: return Checked::Div(A, F * F * L * k);
    case 2: return Checked::Div(A, F * F * C * k);
    case 3: return Checked::Sqrt(Checked::Div(A, C * L * k));
  }
  return 0;
}
