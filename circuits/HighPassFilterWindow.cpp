#include "circuits/HighPassFilterWindow.h"

#include <numbers>

#include "core/CheckedMath.h"

HighPassFilterWindow::State HighPassFilterWindow::state;

namespace {

// "мГц" and "гГц" are megahertz and gigahertz.
constexpr UnitSelector::Unit<double> kFrequencyUnits[] = {{u"мГц", 1e6}, {u"кГц", 1000}, {u"гГц", 1e9}};

}  // namespace

HighPassFilterWindow::HighPassFilterWindow(QWidget* parent) : FilterSectionWindow(state, parent) {
  ui.setupUi(this);
  BuildSection({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.ComboBox1, ui.ComboBox2, ui.ComboBox3, ui.ComboBox4,
                ui.Label5, ui.Label6, {ui.RadioButton1, ui.RadioButton2, ui.RadioButton3}, ui.Image1, ui.Button1,
                ui.Button2},
               {{QStringLiteral("Фильтр ВЧ (LC)."), QStringLiteral("Фильтр ВЧ (RC).")},
                {"PIC7", "PIC9", "PIC8", "PIC10", "PIC12", "PIC11"},
                kFrequencyUnits});
}

// The whole LC section cuts off at f = 1 / (4 pi sqrt(L C)) (SI units); A' carries the units of the
// fields.
long double HighPassFilterWindow::LcFormula(int test, const State& s, long double k) const {
  constexpr long double pi = std::numbers::pi_v<long double>;
  const long double kC = s.kC, kL = s.kL, kF = s.kF;
  const long double C = s.C, L = s.L, F = s.F;
  const long double A = Checked::Div(kC * kL, 16 * (pi * pi) * (kF * kF));
  switch (test) {
    case 1: return Checked::Div(A * k, F * F * L);
    case 2: return Checked::Div(A * k, F * F * C);
    case 3: return Checked::Sqrt(Checked::Div(A * k, C * L));
  }
  return 0;
}
