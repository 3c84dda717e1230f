#include "app/Program.h"
#include "app/QtTranslations.h"
#include "platform/ui/SingleInstanceGuard.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hoshifudekan"));
    QApplication::setOrganizationName(QStringLiteral("Hoshifude"));
    // Before any window exists, so that every standard dialog speaks Japanese.
    installJapaneseQtTranslations(app);
    return runProgram(SingleInstanceGuard::defaultServerName(QApplication::applicationName()));
}
