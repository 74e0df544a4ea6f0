#pragma once
// Qt's own texts (a field's context menu, standard buttons) in the interface's language, Russian,
// whatever the system locale: a C or English desktop would read "Copy" beside Russian windows, and
// Qt's Arabic or Persian translation would mirror every window right to left. The decimal separator
// still follows the regional settings (NumberInput).

namespace ToolkitTranslation {

// Installs Qt's Russian translation once and keeps the layout left to right; false when the
// translation is not installed on this system (Qt's texts stay English then).
bool InstallRussian();

}  // namespace ToolkitTranslation
