#include "platform/ui/WindowRegistry.h"

#include "platform/ui/AccessibleNames.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMetaClassInfo>

namespace platform {

namespace {

// Marks a window class as being made while its load step runs, so that a
// touch from inside that load step cannot make a second one.
class MakingMark
{
public:
    MakingMark(QSet<QString> &making, const QString &name)
        : m_making(making)
        , m_name(name)
    {
        m_making.insert(m_name);
    }
    ~MakingMark() { m_making.remove(m_name); }
    MakingMark(const MakingMark &) = delete;
    MakingMark &operator=(const MakingMark &) = delete;

private:
    QSet<QString> &m_making;
    QString m_name;
};

} // namespace

WindowRegistry::WindowRegistry(QObject *parent)
    : QObject(parent)
{
}

WindowRegistry::~WindowRegistry()
{
    reset();
}

void WindowRegistry::define(const QString &name, Factory make)
{
    m_factories.insert(name, std::move(make));
}

QWidget *WindowRegistry::touch(const QString &name)
{
    if (QWidget *window = loaded(name))
        return window;
    const Factory make = m_factories.value(name);
    if (!make || m_making.contains(name))
        return nullptr;

    QWidget *window = nullptr;
    {
        MakingMark mark(m_making, name);
        window = make();
    }
    if (!window)
        return nullptr;
    if (window->objectName().isEmpty())
        window->setObjectName(name);
    nameInputsByTheirLabels(window);
    window->installEventFilter(this);
    m_windows.insert(name, window);
    return window;
}

QWidget *WindowRegistry::loaded(const QString &name) const
{
    return m_windows.value(name).data();
}

bool WindowRegistry::unload(const QString &name)
{
    QWidget *window = loaded(name);
    if (!window)
        return true;
    if (window->isVisible()) {
        window->close();
    } else {
        // A hidden window gets the same close request its close box would
        // send; the toolkit's close() may skip it for a hidden window.
        QCloseEvent request;
        QCoreApplication::sendEvent(window, &request);
    }
    return loaded(name) != window;
}

QStringList WindowRegistry::unloadInOrder(const QStringList &names)
{
    QStringList stayed;
    for (const QString &name : names) {
        if (isLoaded(name) && !unload(name))
            stayed.append(name);
    }
    return stayed;
}

void WindowRegistry::reset()
{
    const auto windows = m_windows.values();
    m_windows.clear();
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    const auto dying = m_dying;
    m_dying.clear();
    for (const QPointer<QWidget> &window : dying)
        delete window.data();
}

bool WindowRegistry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Close)
        return false;
    const QString name = nameOfWindow(watched);
    if (name.isEmpty())
        return false;
    // The window decides first; only a close it accepts unloads it, and it
    // is forgotten at once so that the next touch makes a new one even
    // before the old one is deleted.
    watched->event(event);
    if (event->isAccepted())
        forget(name);
    return true;
}

QString WindowRegistry::nameOf(const QMetaObject &windowClass)
{
    const int info = windowClass.indexOfClassInfo("WindowName");
    if (info >= 0)
        return QString::fromLatin1(windowClass.classInfo(info).value());
    const QString qualified = QString::fromLatin1(windowClass.className());
    return qualified.mid(qualified.lastIndexOf(u':') + 1);
}

QString WindowRegistry::nameOfWindow(const QObject *window) const
{
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it) {
        if (it.value() == window)
            return it.key();
    }
    return {};
}

void WindowRegistry::forget(const QString &name)
{
    QPointer<QWidget> window = m_windows.take(name);
    if (!window)
        return;
    window->removeEventFilter(this);
    // Deferred: the close may come from one of the window's own handlers.
    window->deleteLater();
    m_dying.removeIf([](const QPointer<QWidget> &gone) { return gone.isNull(); });
    m_dying.append(window);
}

} // namespace platform
