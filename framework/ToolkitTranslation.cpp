#include "framework/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ToolkitTranslation {

bool InstallRussian() {
  // Set, not derived from the translations or the locale: nothing can mirror the windows then.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  QCoreApplication* application = QCoreApplication::instance();
  const QString name = QStringLiteral("qtbase_ru");
  if (application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) return true;
  auto* translator = new QTranslator(application);
  translator->setObjectName(name);
  if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace ToolkitTranslation
