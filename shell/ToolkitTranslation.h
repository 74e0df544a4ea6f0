#pragma once
// Qt's own texts (a field's context menu, standard buttons) in the user's language: Qt's translation
// for the locale is loaded when the system has it, so a Russian desktop reads "Копировать", not "Copy".

class QLocale;

namespace ToolkitTranslation {

// Installs Qt's translation for `locale` once; false when none is installed for that language.
bool Install(const QLocale& locale);

}  // namespace ToolkitTranslation
