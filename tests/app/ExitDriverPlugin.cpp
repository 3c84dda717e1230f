// Drives the real program from inside, for tests that start its binary: Qt
// loads this as a plugin (QT_QPA_GENERIC_PLUGINS=hfexitdriver) as the
// program starts. It cancels every dialog, answers every message box,
// writing its text to stderr on a line "told: ..." of its own, and closes
// the main window once nothing is asked.

#include <QApplication>
#include <QDialog>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace app {

namespace {

class ExitDriver : public QObject
{
public:
    ExitDriver()
    {
        connect(&m_timer, &QTimer::timeout, this, &ExitDriver::step);
        m_timer.start(20);
    }

private:
    void step()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                const QString text = box->text().replace(u'\n', u' ');
                std::fprintf(stderr, "told: %s\n", qUtf8Printable(text));
                std::fflush(stderr);
                box->accept();
            } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                dialog->reject();
            }
            return;
        }
        if (m_closed)
            return;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("NoshiMain") && window->isVisible()) {
                m_closed = true;
                // Apart from this step: the exit's message boxes wait in
                // loops of their own, in which this timer, still busy, would
                // not fire.
                QTimer::singleShot(0, window, &QWidget::close);
                return;
            }
        }
    }

    QTimer m_timer;
    bool m_closed = false;
};

} // namespace

class ExitDriverPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ExitDriverPlugin.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        // Deleted by the application, with the other plugins' objects.
        return new ExitDriver;
    }
};

} // namespace app

#include "ExitDriverPlugin.moc"
