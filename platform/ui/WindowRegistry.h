#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace platform {

// One object per window class, as the program's windows expect: the first
// touch makes the window (its constructor is its load step), closing it
// unloads and destroys it, and the next touch makes it anew with its
// design-time contents. Hiding a window keeps it loaded.
//
// The registry is owned by the application and handed to the windows that
// open other windows; it owns every window it made.
class WindowRegistry : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *()>;

    explicit WindowRegistry(QObject *parent = nullptr);
    ~WindowRegistry() override;

    // How a window class is made. Defining a name again replaces the
    // factory; a window already loaded stays as it is.
    void define(const QString &name, Factory make);

    // The name a window class goes by: its design name, given as
    //   Q_CLASSINFO("WindowName", "frmSetupWiz7")
    // so that a class named for what it is keeps the name the program stores
    // and shows; without one, the class name without its namespace.
    template <class W>
    static QString nameOf()
    {
        return nameOf(W::staticMetaObject);
    }
    static QString nameOf(const QMetaObject &windowClass);

    template <class W, class MakeW>
    void define(MakeW make)
    {
        define(nameOf<W>(), [make]() -> QWidget * { return make(); });
    }

    // The loaded window, made first when it is not loaded. Null when the
    // name is not defined, when the factory makes nothing, or when the
    // window's own load step touches it before it exists.
    QWidget *touch(const QString &name);

    template <class W>
    W *touch()
    {
        return qobject_cast<W *>(touch(nameOf<W>()));
    }

    // The loaded window or null; never makes one.
    QWidget *loaded(const QString &name) const;

    template <class W>
    W *loaded() const
    {
        return qobject_cast<W *>(loaded(nameOf<W>()));
    }

    bool isLoaded(const QString &name) const { return loaded(name) != nullptr; }

    // Asks a loaded window to close, as its close box would. The window may
    // refuse (its close event ignored). True when it is no longer loaded.
    bool unload(const QString &name);

    // Unloads the named windows one after another; a window that is not
    // loaded is left alone, and a refusal does not stop the others.
    // Returns the names of the windows that stayed open, in order.
    QStringList unloadInOrder(const QStringList &names);

    // Destroys every window at once without asking them (for tests).
    void reset();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString nameOfWindow(const QObject *window) const;
    void forget(const QString &name);

    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_windows;
    QSet<QString> m_making;
    // Unloaded windows waiting for their deferred deletion.
    QList<QPointer<QWidget>> m_dying;
};

} // namespace platform
