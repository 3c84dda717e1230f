/*
 * Tests for WindowRegistry, which makes a window only when a defined name is first touched and
 * then hands back that same window until it is unloaded. A close that the window accepts unloads
 * it, so the next touch builds a fresh one from the factory. Each test starts from init, which
 * resets the registry and defines four LoggingWindow factories, and the shared log records every
 * load and every close the windows were asked for, in order.
 */
#include "platform/ui/WindowRegistry.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>

using namespace platform;

namespace {

// A window with one box holding its design-time text; it logs its load
// and close steps and refuses to close while told to.
class LoggingWindow : public QWidget
{
public:
    // Runs once for each window the factory makes, so each "load" entry in the log counts one
    // construction.
    LoggingWindow(const QString &name, QStringList &log)
        : m_name(name)
        , m_log(log)
    {
        box = new QLineEdit(QStringLiteral("design"), this);
        box->setObjectName(QStringLiteral("Text1"));
        (new QVBoxLayout(this))->addWidget(box);
        m_log.append(QStringLiteral("load ") + name);
    }

    QLineEdit *box;
    bool refuseClose = false;

protected:
    // Every close request is logged, whether it is accepted or refused, so the log shows which
    // windows were asked to close.
    void closeEvent(QCloseEvent *event) override
    {
        m_log.append(QStringLiteral("close ") + m_name);
        if (refuseClose)
            event->ignore();
        else
            event->accept();
    }

private:
    QString m_name;
    // Held by reference to the test's m_log. Because m_windows is declared after m_log, it is
    // destroyed first, before the log its windows write to.
    QStringList &m_log;
};

// A window class named for what it is, going by its design name.
class SettingsWindow : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "Noshisettei")
};

} // namespace

class WindowRegistryTest : public QObject
{
    Q_OBJECT

private:
    QStringList m_log;
    WindowRegistry m_windows;

    // The cast holds only for the four names that init defines, since those factories all make a
    // LoggingWindow.
    LoggingWindow *touch(const QString &name)
    {
        return static_cast<LoggingWindow *>(m_windows.touch(name));
    }

private slots:
    // Runs before each test. The reset must come first, so that windows left by the previous test
    // are destroyed before the log is cleared and the names are defined again.
    void init()
    {
        m_windows.reset();
        m_log.clear();
        for (const char *name : {"frmTextSub0", "frmTextSub1", "Noshisettei", "frmNoshiPreView"}) {
            const QString n = QString::fromLatin1(name);
            m_windows.define(n, [this, n] { return new LoggingWindow(n, m_log); });
        }
    }

    void firstTouchLoadsOnceAndHideKeepsTheWindow()
    {
        QVERIFY(!m_windows.isLoaded("frmTextSub0"));
        QCOMPARE(m_windows.loaded("frmTextSub0"), nullptr);
        LoggingWindow *form = touch("frmTextSub0");
        QVERIFY(form);
        // The registry names the window after its key.
        QCOMPARE(form->objectName(), QStringLiteral("frmTextSub0"));
        form->box->setText(QStringLiteral("typed"));
        form->show();
        form->hide();
        // A touch after hiding returns the same object, keeps its typed text, and adds no second
        // "load".
        QCOMPARE(touch("frmTextSub0"), form);
        QCOMPARE(form->box->text(), QStringLiteral("typed"));
        QCOMPARE(m_log, QStringList{"load frmTextSub0"});
        // A name that was never defined yields null and makes nothing.
        QCOMPARE(m_windows.touch("unknown"), nullptr);
    }

    void closingUnloadsAndTheNextTouchMakesItAnew()
    {
        QFETCH(bool, shown);
        LoggingWindow *form = touch("frmTextSub1");
        QPointer<QWidget> old = form;
        form->box->setText(QStringLiteral("typed"));
        if (shown) {
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form));
            QVERIFY(form->close()); // as the close box does
        } else {
            // Unloading a hidden window asks it to close, just as the close box does for a shown
            // one, so both rows log one "close".
            QVERIFY(m_windows.unload("frmTextSub1"));
        }
        // Unloaded at once, destroyed once the event loop runs.
        QVERIFY(!m_windows.isLoaded("frmTextSub1"));
        LoggingWindow *fresh = touch("frmTextSub1");
        QVERIFY(fresh != old.data());
        QCOMPARE(fresh->box->text(), QStringLiteral("design"));
        // Deletion waits for the event loop, so the old pointer is polled until it becomes null.
        QTRY_VERIFY(old.isNull());
        QCOMPARE(m_log, (QStringList{"load frmTextSub1", "close frmTextSub1", "load frmTextSub1"}));
    }
    void closingUnloadsAndTheNextTouchMakesItAnew_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown window, close box") << true;
        QTest::newRow("hidden window, unload") << false;
    }

    void refusedCloseKeepsTheWindow()
    {
        LoggingWindow *editor = touch("frmNoshiPreView");
        editor->refuseClose = true;
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QVERIFY(!editor->close());
        // A refused close also makes unload fail, and the window stays registered and visible.
        QVERIFY(!m_windows.unload("frmNoshiPreView"));
        QCOMPARE(m_windows.loaded("frmNoshiPreView"), editor);
        QVERIFY(editor->isVisible());
    }

    void unloadInOrderAsksEachLoadedWindowAndReportsRefusals()
    {
        touch("frmTextSub1");
        touch("Noshisettei")->refuseClose = true;
        touch("frmNoshiPreView")->show();
        m_log.clear();
        const QStringList order{"frmTextSub0", "frmTextSub1", "Noshisettei", "frmNoshiPreView",
                                "NoshiLike"};
        // Only Noshisettei refuses, so it is the one name returned. frmTextSub0 was never touched
        // and NoshiLike was never defined, so neither is asked.
        QCOMPARE(m_windows.unloadInOrder(order), QStringList{"Noshisettei"});
        // Windows not loaded (or never defined) are left alone, not made.
        QCOMPARE(m_log, (QStringList{"close frmTextSub1", "close Noshisettei",
                                     "close frmNoshiPreView"}));
        QVERIFY(!m_windows.isLoaded("frmTextSub0"));
        QVERIFY(m_windows.isLoaded("Noshisettei"));
        QVERIFY(!m_windows.isLoaded("frmNoshiPreView"));
    }

    void resetDestroysWithoutAsking()
    {
        QPointer<QWidget> form = touch("Noshisettei");
        // Touching again returns the already-loaded window, so the flag lands on the same object
        // that form tracks.
        touch("Noshisettei")->refuseClose = true;
        m_log.clear();
        m_windows.reset();
        QVERIFY(form.isNull());
        QVERIFY(!m_windows.isLoaded("Noshisettei"));
        // Reset destroys the window even though it would refuse a close, and its closeEvent never
        // runs, so nothing is logged.
        QVERIFY(m_log.isEmpty());
    }

    void loadStepTouchingItselfMakesNoSecondWindow()
    {
        int made = 0;
        // Starts non-null, so the final check shows that the inner touch really returned null.
        QWidget *seenInside = reinterpret_cast<QWidget *>(1);
        m_windows.define("frmSelf", [&]() -> QWidget * {
            ++made;
            // The load step reads its own window before it exists.
            seenInside = m_windows.touch("frmSelf");
            return new QWidget;
        });
        QVERIFY(m_windows.touch("frmSelf"));
        QCOMPARE(made, 1);
        QCOMPARE(seenInside, nullptr);
    }

    void typedAccessUsesTheClassName()
    {
        // The template form keys the window by its class name, as the string lookup below
        // confirms.
        m_windows.define<QLineEdit>([] { return new QLineEdit(QStringLiteral("x")); });
        QLineEdit *edit = m_windows.touch<QLineEdit>();
        QVERIFY(edit);
        QCOMPARE(m_windows.loaded("QLineEdit"), edit);
        QCOMPARE(m_windows.loaded<QLineEdit>(), edit);
    }

    void typedAccessUsesTheDesignNameWhereTheClassGivesOne()
    {
        // A WindowName class-info entry takes the place of the class name as the key.
        QCOMPARE(WindowRegistry::nameOf<SettingsWindow>(), QStringLiteral("Noshisettei"));
        m_windows.define<SettingsWindow>([] { return new SettingsWindow; });
        SettingsWindow *window = m_windows.touch<SettingsWindow>();
        QVERIFY(window);
        QCOMPARE(m_windows.loaded("Noshisettei"), window);
    }
};

QTEST_MAIN(WindowRegistryTest)
#include "WindowRegistryTest.moc"
