#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool installToolkitTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // "qt" is the catalogue that gathers qtbase and the other modules' texts.
    if (!translator->load(brazil, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace platform
