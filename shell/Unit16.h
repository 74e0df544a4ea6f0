#pragma once
// Settings: the auto-erase switch of the numeric fields.

#include "framework/FormWindow.h"

class TForm16 : public FormWindow {
  Q_OBJECT

 public:
  explicit TForm16(QWidget* parent = nullptr);
};
