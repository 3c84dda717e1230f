// Watches the real program's start from inside, for the start test: Qt loads
// this as a plugin (QT_QPA_GENERIC_PLUGINS=hfstartwatch) as the program
// starts. It writes to stderr, each on a line of its own, whether the
// program's window icon was set when the main window was first drawn
// ("drawn: icon set" or "drawn: no icon"), and whether it is set once that
// drawing is done ("later: icon set" or "later: no icon"); then it closes the
// main window.

#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace app {

namespace {

// How long the icon may take to come after the first drawing.
constexpr int IconWaitMs = 10000;
constexpr int PollMs = 10;

void report(const char *when, bool iconSet)
{
    std::fprintf(stderr, "%s: %s\n", when, iconSet ? "icon set" : "no icon");
    std::fflush(stderr);
}

QWidget *mainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("NoshiMain"))
            return window;
    }
    return nullptr;
}

bool iconSet()
{
    return !QGuiApplication::windowIcon().isNull();
}

class StartWatch : public QObject
{
public:
    StartWatch() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose || !watched->isWindowType())
            return false;
        auto *window = static_cast<QWindow *>(watched);
        const QWidget *main = mainWindow();
        if (!window->isExposed() || !main || main->windowHandle() != window)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        report("drawn", iconSet());
        // Polled from here: whatever the drawing queued runs first.
        connect(&m_poll, &QTimer::timeout, this, &StartWatch::poll);
        m_poll.start(PollMs);
        return false;
    }

private:
    void poll()
    {
        m_waitedMs += PollMs;
        if (!iconSet() && m_waitedMs < IconWaitMs)
            return;
        m_poll.stop();
        report("later", iconSet());
        if (QWidget *main = mainWindow())
            QTimer::singleShot(0, main, &QWidget::close);
    }

    QTimer m_poll;
    int m_waitedMs = 0;
};

} // namespace

class StartWatchPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "StartWatchPlugin.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        // Deleted by the application, with the other plugins' objects.
        return new StartWatch;
    }
};

} // namespace app

#include "StartWatchPlugin.moc"
