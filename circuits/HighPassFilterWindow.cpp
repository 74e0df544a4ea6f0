/*
 * Passes the form's controls, captions and picture names to the shared filter section, which does
 * the wiring and mode switching.
 */
#include "circuits/HighPassFilterWindow.h"

HighPassFilterWindow::HighPassFilterWindow(QWidget* parent) : FilterSectionWindow(calculator, parent) {
  ui.setupUi(this);
  // Pictures run LC Г, Т, П, then RC: RC with Т takes index 3 + 1 = 4, PIC12.
  BuildSection({ui.Edit1,
                ui.Edit2,
                ui.Edit3,
                ui.Edit4,
                ui.ComboBox1,
                ui.ComboBox2,
                ui.ComboBox3,
                ui.ComboBox4,
                ui.Label5,
                ui.Label6,
                {ui.RadioButton1, ui.RadioButton2, ui.RadioButton3},
                ui.Image1,
                ui.Button1,
                ui.Button2},
               {{QStringLiteral("Фильтр ВЧ (LC)."), QStringLiteral("Фильтр ВЧ (RC).")},
                {"PIC7", "PIC9", "PIC8", "PIC10", "PIC12", "PIC11"}});
}

#include "moc_HighPassFilterWindow.cpp"
