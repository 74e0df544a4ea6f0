#include "shell/Unit16.h"

#include "framework/ProFun.h"

TForm16::TForm16(QWidget* parent) : FormWindow(parent) {
  ui.setupUi(this);
  // Any change of the box, by the user or by FormCreate, is the setting at once.
  connect(ui.CheckBox1, &QCheckBox::toggled, this, &TForm16::CheckBox1Click);
  FormCreate();
  FinishForm();
}

void TForm16::FormCreate() { ui.CheckBox1->setChecked(ProFun::AutoErase); }

void TForm16::CheckBox1Click() { ProFun::AutoErase = ui.CheckBox1->isChecked(); }
