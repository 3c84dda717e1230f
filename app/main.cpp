#include "core/ProgramState.h"
#include "main_window/NoshiMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hoshifudekan"));
    QApplication::setOrganizationName(QStringLiteral("Hoshifude"));

    ProgramState state;
    NoshiMain window(state);
    window.show();
    return QApplication::exec();
}
