/*
 * Installs Qt's Japanese catalogues from the given folder, or from Qt's translations folder when
 * none is given, and counts those installed.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

int installJapaneseQtTranslations(QCoreApplication &app, const QString &translationsFolder)
{
    const QString folder = translationsFolder.isEmpty()
        ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
        : translationsFolder;
    int installed = 0;
    // qtbase holds the widgets' texts; qt_ja, where present, adds the rest.
    for (const auto *catalogue : {"qtbase_ja", "qt_ja"}) {
        // Parented to the application, so an installed translator lives as long as it does; one
        // that fails to load or install is deleted at once.
        auto *translator = new QTranslator(&app);
        if (translator->load(QString::fromLatin1(catalogue), folder) && QCoreApplication::installTranslator(translator)) {
            ++installed;
        } else {
            delete translator;
        }
    }
    return installed;
}

} // namespace app
