/*
 * Runs the first row that matches the clicked field; later rows for it are never reached.
 */
#include "framework/ClickRule.h"

#include <QLineEdit>

#include "framework/NumberInput.h"

namespace ClickRule {

void Apply(const QList<Row>& rule, int clicked, const std::function<QLineEdit*(int)>& field) {
  for (const Row& row : rule) {
    if (row.clicked != clicked) continue;
    const int marker = *row.marker;
    if (row.quietWhen.contains(marker)) return;
    if (NumberInput::AutoErase) field(clicked)->setText(QString());
    // Resets follow the erase, so a clicked field that is also listed here ends as "0", not empty.
    for (const auto& [value, reset] : row.resets)
      if (value == marker) field(reset)->setText(QStringLiteral("0"));
    return;
  }
}

}  // namespace ClickRule
