/*
 * Fills the shared filter section with this form's controls, captions and pictures; mode, shape
 * and click handling stay in the base.
 */
#include "circuits/LowPassFilterWindow.h"

LowPassFilterWindow::LowPassFilterWindow(QWidget* parent) : FilterSectionWindow(calculator, parent) {
  ui.setupUi(this);
  // Must follow setupUi, which creates the controls. Both lists are matched by position, so their
  // order is fixed.
  BuildSection({ui.Edit1,
                ui.Edit2,
                ui.Edit3,
                ui.Edit4,
                ui.ComboBox1,
                ui.ComboBox2,
                ui.ComboBox3,
                ui.ComboBox4,
                ui.Label4,
                ui.Label5,
                {ui.RadioButton1, ui.RadioButton2, ui.RadioButton3},
                ui.Image1,
                ui.Button1,
                ui.Button2},
               {{QStringLiteral("Фильтр НЧ (LC)."), QStringLiteral("Фильтр НЧ (RC).")},
                {"PIC1", "PIC2", "PIC3", "PIC4", "PIC5", "PIC6"}});
}

#include "moc_LowPassFilterWindow.cpp"
