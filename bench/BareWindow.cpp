// The yardstick for the program's start: a bare Qt window with one line
// edit, started the way the program starts (an application, one window
// shown). bench/window-start.sh times both to their first painted window.

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit);
    window.show();
    return QApplication::exec();
}
