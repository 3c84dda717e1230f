// The main window's exit, and start-up with bad input: what the user has
// registered or set is never lost.

#include "MainWindowRig.h"
#include "tests/main_window/drivers/MainWindowDriver.h"

#include "core/SetupDataFile.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <sys/stat.h>

using platform::MessageBoxRequest;
using platform::MsgButtons;
using platform::MsgIcon;
using core::ProgramState;
using core::readSetupDataFile;
using core::RegisteredSize;
using core::SetupDataLoad;

using namespace mainwindow;
using testsupport::controlsOf;
using testsupport::MainWindowDriver;

namespace {

// Another window of the program, as the registry makes it: it notes its
// close, may refuse it, and may write into the main window as it closes.
class StandInWindow : public QWidget
{
public:
    // closes is held by reference, so the list must outlive the window. refuses and onClose may be
    // empty; an empty refuses counts as never refusing.
    StandInWindow(QString name, QStringList &closes, std::function<bool()> refuses,
                  std::function<void()> onClose)
        : m_name(std::move(name))
        , m_closes(closes)
        , m_refuses(std::move(refuses))
        , m_onClose(std::move(onClose))
    {
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // The name is recorded before refuses is asked, so a refused close still shows in the
        // close order.
        m_closes << m_name;
        if (m_refuses && m_refuses()) {
            event->ignore();
            return;
        }
        // onClose runs only on an accepted close, before the event is accepted. A test can use it
        // to change the main window while the exit is still running.
        if (m_onClose)
            m_onClose();
        event->accept();
    }

private:
    QString m_name;
    QStringList &m_closes;
    std::function<bool()> m_refuses;
    std::function<void()> m_onClose;
};

// Returns an empty array when the file can't be opened, so "missing" and "unreadable" both compare
// as empty.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Collects the object names of every checked checkable button in the window. The names are sorted
// so that comparisons don't depend on child order.
QStringList checkedOf(const MainWindow *window)
{
    QStringList names;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isCheckable() && button->isChecked())
            names << button->objectName();
    }
    names.sort();
    return names;
}

} // namespace

class MainWindowExitTest : public QObject
{
    Q_OBJECT

private slots:
    void exitClosesTheOtherWindowsFirst()
    {
        MainWindowRig rig;
        rig.copyFixtureDataFile();
        // Snapshot of the data file, used to show that a cancelled exit writes nothing.
        const QByteArray before = bytesOf(rig.dataFilePath());
        MainWindow *w = rig.open();
        QStringList closes;
        // Captured by reference in the editor's refuses function, so setting it to false later
        // changes the editor's answer without defining the editor again.
        bool editorRefuses = true;
        const auto define = [&](const QString &name, std::function<bool()> refuses = {},
                                std::function<void()> onClose = {}) {
            // The factory copies name, refuses and onClose, and shares only the close list with
            // the test.
            rig.windows.define(name, [=, &closes] { return new StandInWindow(name, closes, refuses, onClose); });
        };
        define("NoshiLike");
        define("frmNoshiPreView", [&] { return editorRefuses; });
        // The settings dialog writes its size classes back as it closes.
        define("Noshisettei", {}, [w] { controlsOf(w).nameLargerOption().setChecked(true); });
        define("frmTextSub0");
        for (const char *name : {"NoshiLike", "frmNoshiPreView", "Noshisettei", "frmTextSub0"})
            rig.windows.touch(name)->show();

        // The editor's user cancels: the main window stays, nothing is saved yet.
        QVERIFY(!w->close());
        // Every shown window is asked in reverse order of showing, including NoshiLike, which is
        // asked after the editor has refused.
        QCOMPARE(closes, QStringList({"frmTextSub0", "Noshisettei", "frmNoshiPreView", "NoshiLike"}));
        QCOMPARE(rig.main(), w);
        QVERIFY(w->isVisible());
        // A refused window stays loaded and is asked again on the next exit.
        QVERIFY(rig.windows.isLoaded("frmNoshiPreView"));
        QCOMPARE(rig.storedSetting("Font"), QStringLiteral("<none>"));
        QCOMPARE(bytesOf(rig.dataFilePath()), before);

        // Through the menu, with the settings dialog open again: this time
        // its write-back is saved with the rest.
        closes.clear();
        editorRefuses = false;
        rig.windows.touch("Noshisettei")->show();
        // The user picks the smaller option; the settings dialog then checks the larger one as it
        // closes. The stored NFontSize must follow the larger option, so the write-back has to
        // land before the settings are saved.
        controlsOf(w).nameSmallerOption().setChecked(true);
        controlsOf(w).exitItem().trigger();
        // Only windows still loaded are asked: the two that accepted the first exit are gone. The
        // re-shown dialog comes first.
        QCOMPARE(closes, QStringList({"Noshisettei", "frmNoshiPreView"}));
        // rig.main() is null once the main window is gone.
        QCOMPARE(rig.main(), nullptr);
        QCOMPARE(rig.storedSetting("NFontSize"), QStringLiteral("2"));
        QCOMPARE(rig.storedSetting("Font"), QStringLiteral("ＭＳ 明朝"));
        QVERIFY(rig.messages.asked().isEmpty());

        // The written file is read into a fresh state to check that sizes, their style fields and
        // inscriptions all survived the exit.
        ProgramState again;
        readSetupDataFile(again, rig.dataFilePath());
        QCOMPARE(again.setupDataLoad, SetupDataLoad::Read);
        QCOMPARE(again.sizes.count(), 2);
        QCOMPARE(again.sizes.at(0).style(1).headingDownShift, int16_t(-2));
        QCOMPARE(again.sizes.at(1).widthMm, int16_t(60));
        QCOMPARE(again.inscriptions.count(), 3);
    }

    // A window that asks the main window to close while the exit is closing
    // it (as the update dialog's OK does) starts no second exit.
    void aCloseRequestDuringTheExitStartsNoSecondExit()
    {
        MainWindowRig rig;
        MainWindow *w = rig.open();
        QStringList closes;
        rig.windows.define("DialogUpdate", [&] {
            // The close-time callback calls close() on the main window again, re-entering the
            // exit.
            return new StandInWindow("DialogUpdate", closes, {}, [w] { w->close(); });
        });
        rig.windows.touch("DialogUpdate")->show();
        QVERIFY(w->close());
        // The dialog is asked once: the nested close request does not start a second pass.
        QCOMPARE(closes, QStringList({"DialogUpdate"}));
        QCOMPARE(rig.main(), nullptr);
        QCOMPARE(rig.storedSetting("Font"), QStringLiteral("ＭＳ 明朝"));
    }

    void aFailedDataFileWriteIsReported()
    {
        MainWindowRig rig;
        // A file stands where the data folder belongs, so nothing can be written there.
        QFile blocker(rig.dataFolder);
        // Opening the folder's path for writing creates an empty plain file there.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MainWindow *w = rig.open();
        // Adds a registered size so the exit has data to write.
        rig.state.sizes.append(RegisteredSize::make("短冊（大）　　", "大", 0, 0));
        QVERIFY(w->close());
        // Exactly one message box: a critical one with OK only.
        QCOMPARE(rig.messages.asked().size(), 1);
        const MessageBoxRequest box = rig.messages.asked().first();
        QCOMPARE(box.icon, MsgIcon::Critical);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QVERIFY2(box.text.contains("書き込めませんでした"), qPrintable(box.text));
        // The blocking file is left as it was.
        QVERIFY(QFileInfo(rig.dataFolder).isFile());
        // The settings are saved all the same.
        QCOMPARE(rig.storedSetting("Font"), QStringLiteral("ＭＳ 明朝"));
    }

    void aFailedSettingsSaveIsReportedOnce()
    {
        MainWindowRig rig;
        rig.copyFixtureDataFile();
        MainWindow *w = rig.open();
        // A file stands where the settings folder belongs: no save can work.
        const QString folder = rig.dir.filePath(QStringLiteral("config"));
        // Clears whatever is at the settings folder's path so a plain file can take its place.
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The exit still succeeds when the settings save fails.
        QVERIFY(w->close());
        QCOMPARE(rig.messages.asked().size(), 1);
        const MessageBoxRequest box = rig.messages.asked().first();
        QCOMPARE(box.icon, MsgIcon::Critical);
        QVERIFY2(box.text.contains("設定ファイル") && box.text.contains("書き込めませんでした"),
                 qPrintable(box.text));
        QVERIFY(QFileInfo(folder).isFile());
        // The data file is written all the same.
        ProgramState again;
        // The data file is still written and reads back with ok set.
        QCOMPARE(readSetupDataFile(again, rig.dataFilePath()).ok, true);
    }

    // dataFile picks the broken case. told is text the single start-up message must contain; empty
    // means no message. sizesListed is the expected size-box count: the cut-short file keeps only
    // its first size.
    void badInputOpensWithDefaultsAndLosesNothing_data()
    {
        QTest::addColumn<QString>("dataFile");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("sizesListed");
        QTest::newRow("no data file") << "missing" << "" << 0;
        QTest::newRow("data file unreadable") << "unreadable" << "読み込めませんでした" << 0;
        QTest::newRow("data file cut short") << "damaged" << "一部が壊れていた" << 1;
    }

    void badInputOpensWithDefaultsAndLosesNothing()
    {
        QFETCH(QString, dataFile);
        QFETCH(QString, told);
        MainWindowRig rig;
        rig.printers.names = {"Ink", "Laser"};
        // Every stored value is malformed or names a printer that isn't installed.
        rig.storeSettings({{"MainLeft", "abc"},
                           {"WindowState", "x"},
                           {"rtfColor", "blue"},
                           {"NFontSize", "x"},
                           {"OFontSize", "9"},
                           {"Printset", "maybe"},
                           {"Toffset5", "perhaps"},
                           {"PrOffsetX", "far"},
                           {"PrinterName", "Gone"}});
        if (dataFile == "unreadable") {
            // mkpath at the file's path puts a directory there, so reading the data file fails.
            QVERIFY(QDir().mkpath(rig.dataFilePath()));
        } else if (dataFile == "damaged") {
            // The second size breaks off after its first three lines.
            rig.copyFixtureDataFile();
            // The file uses CRLF endings, so splitting on '\n' leaves each '\r' on its line. The
            // rejoin at the next write keeps those endings.
            const QList<QByteArray> lines = bytesOf(rig.dataFilePath()).split('\n');
            QFile file(rig.dataFilePath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(lines.mid(0, 20).join('\n') + '\n');
        }
        const QByteArray before = bytesOf(rig.dataFilePath());
        int offers = 0;
        // Counts how often the setup wizard is offered.
        rig.hooks.offerSetupWizard = [&](MainWindow &) { ++offers; };

        MainWindow *w = rig.open();
        QVERIFY(w->isVisible());
        // The malformed MainLeft gives position (0,0).
        QCOMPARE(w->pos(), QPoint(0, 0));
        QVERIFY(!w->isMaximized());
        // Malformed option settings fall back to these two default option buttons.
        QCOMPARE(checkedOf(w), QStringList({"Option11", "Option5"}));
        QCOMPARE(rig.state.grayInkColor, ProgramState::DefaultGrayInkColor);
        QCOMPARE(rig.state.printerOffsetXMm, int16_t(5));
        // "Gone" isn't installed, so the first installed printer is used.
        QCOMPARE(rig.printer->deviceName(), QStringLiteral("Ink"));
        QTEST(controlsOf(w).sizeBox().count(), "sizesListed");
        // The wizard is offered exactly when no size is listed: the "missing" and "unreadable"
        // rows.
        QCOMPARE(offers, controlsOf(w).sizeBox().count() == 0 ? 1 : 0);
        if (told.isEmpty()) {
            QVERIFY(rig.messages.asked().isEmpty());
        } else {
            QCOMPARE(rig.messages.asked().size(), 1);
            QVERIFY2(rig.messages.asked().first().text.contains(told),
                     qPrintable(rig.messages.asked().first().text));
        }

        // Clears the start-up message so that only the exit's messages are checked.
        rig.messages.clear();
        QVERIFY(w->close());
        QVERIFY(rig.messages.asked().isEmpty());
        // The exit leaves the data file byte for byte as it was; for a missing file both sides are
        // empty.
        QCOMPARE(bytesOf(rig.dataFilePath()), before);
        QCOMPARE(QFileInfo(rig.dataFilePath()).isDir(), dataFile == "unreadable");
        QCOMPARE(QFileInfo::exists(rig.dataFilePath()), dataFile != "missing");
        // The saved printer name survives even though "Ink" was in use.
        QCOMPARE(rig.storedSetting("PrinterName"), QStringLiteral("Gone"));
        // No name size class was chosen: the stored text goes back as it was.
        QCOMPARE(rig.storedSetting("NFontSize"), QStringLiteral("x"));
        // Malformed values are replaced on save by what the window held: "9" comes back as "1",
        // and "blue" as a number.
        QCOMPARE(rig.storedSetting("OFontSize"), QStringLiteral("1"));
        QCOMPARE(rig.storedSetting("rtfColor"), QStringLiteral("12632256"));
    }

    // Absurd places and a picture path that names a FIFO (which would block
    // in open()) still give a window, on the screen.
    void hostileWindowSettingsStillOpen_data()
    {
        // Values that won't parse to usable coordinates: overflowing, hugely negative, and
        // non-finite.
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::newRow("huge") << "1e300" << "1e300";
        QTest::newRow("hugely negative") << "-1e300" << "-1e300";
        QTest::newRow("not a number") << "nan" << "inf";
    }

    void hostileWindowSettingsStillOpen()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        MainWindowRig rig;
        const QString fifo = rig.dir.filePath("picture.fifo");
        // mkfifo returns 0 on success; 0600 gives the owner read and write.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        rig.storeSettings({{"MainLeft", left}, {"MainTop", top}, {"PictureFile", fifo}});
        MainWindow *w = rig.open();
        QVERIFY(w->isVisible());
        // The window's top-left corner lies inside the screen's available area.
        QVERIFY(w->screen()->availableGeometry().contains(w->pos()));
    }

    void windowPlaceAndStateAcrossRuns()
    {
        MainWindowRig rig;
        rig.storeSettings({{"MainLeft", "1500"}, {"MainTop", "750"}});
        MainWindow *w = rig.open();
        // Stored values are in twips: 1500 / 15 = 100 and 750 / 15 = 50.
        QCOMPARE(w->pos(), QPoint(100, 50)); // 15 twips a pixel
        w->move(200, 100);
        QVERIFY(w->close());
        // Moving to (200,100) is saved as 200 × 15 = 3000 and 100 × 15 = 1500.
        QCOMPARE(rig.storedSetting("MainLeft"), QStringLiteral("3000"));
        QCOMPARE(rig.storedSetting("MainTop"), QStringLiteral("1500"));
        // "0" is stored for a normal window and "2" for a maximised one.
        QCOMPARE(rig.storedSetting("WindowState"), QStringLiteral("0"));

        w = rig.open();
        QCOMPARE(w->pos(), QPoint(200, 100));
        w->showMaximized();
        QVERIFY(w->close());
        QCOMPARE(rig.storedSetting("WindowState"), QStringLiteral("2"));
        const QString maximisedWidth = rig.storedSetting("MainWidth");

        // Closed while minimised: the place, size and state of the last save stay.
        w = rig.open();
        // The maximised state is restored on the next run.
        QVERIFY(w->isMaximized());
        w->showMinimized();
        QVERIFY(w->close());
        // Closing while minimised keeps the state and width from the maximised run.
        QCOMPARE(rig.storedSetting("WindowState"), QStringLiteral("2"));
        QCOMPARE(rig.storedSetting("MainWidth"), maximisedWidth);
    }

    void emptyFontBoxSavesNoSettings()
    {
        MainWindowRig rig;
        rig.copyFixtureDataFile();
        rig.storeSettings({{"Font", "ＭＳ Ｐ明朝"}, {"OFontSize", "4"}});
        MainWindow *w = rig.open();
        // With the font box emptied and the heading option changed, the test expects neither Font
        // nor OFontSize to be overwritten.
        controlsOf(w).fontBox().setEditText(QString());
        controlsOf(w).headingStandardOption().setChecked(true);
        rig.state.inscriptions.append("御礼");
        QVERIFY(w->close());
        QCOMPARE(rig.storedSetting("Font"), QStringLiteral("ＭＳ Ｐ明朝"));
        QCOMPARE(rig.storedSetting("OFontSize"), QStringLiteral("4"));
        // What the user registered is written whatever the font box holds.
        ProgramState again;
        readSetupDataFile(again, rig.dataFilePath());
        // The fixture's three inscriptions plus the one added makes four.
        QCOMPARE(again.inscriptions.count(), 4);
    }
};

// QTEST_MAIN supplies main() with the application object; the .moc include is needed because
// Q_OBJECT is declared in this .cpp.
QTEST_MAIN(MainWindowExitTest)
#include "MainWindowExitTest.moc"
