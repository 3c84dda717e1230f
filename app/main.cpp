#include "app/Program.h"
#include "platform/ui/SingleInstanceGuard.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hoshifudekan"));
    QApplication::setOrganizationName(QStringLiteral("Hoshifude"));
    return runProgram(SingleInstanceGuard::defaultServerName(QApplication::applicationName()));
}
