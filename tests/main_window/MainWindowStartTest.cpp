#include "MainWindowRig.h"

#include "app/Program.h"
#include "core/SetupDataFile.h"
#include "platform/base/ProgramFolders.h"
#include "platform/ui/SingleInstanceGuard.h"
#include "tests/support/HangWatch.h"
#include "tests/support/ProgramHome.h"
#include "tests/support/SilentPrintServer.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using namespace mainwindow;

namespace {

QList<QWidget *> shownMainWindows()
{
    QList<QWidget *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("NoshiMain") && window->isVisible())
            found.append(window);
    }
    return found;
}

// A message box on screen is accepted, its text kept.
bool answerMessageBox(QWidget *modal, QStringList &told)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box)
        return false;
    told << box->text();
    box->accept();
    return true;
}

// Keeps a run from hanging the test when the program does not end.
class Watchdog
{
public:
    Watchdog()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] { QApplication::exit(99); });
        m_timer.start(60000);
    }

private:
    QTimer m_timer;
};

} // namespace

class MainWindowStartTest : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowHasItsNameAndCaption()
    {
        MainWindowRig rig;
        MainWindow *window = rig.load();
        QCOMPARE(window->objectName(), QStringLiteral("NoshiMain"));
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("ほしふで筆しごと　Hoshifude Brushworks Ver.1.0"));
    }

    // The whole run in this process: a second start hands over to the
    // running copy, and closing the main window ends the run with 0.
    void runEndsWithZeroWhenTheMainWindowCloses()
    {
        QTemporaryDir dir;
        const QString channel = dir.filePath(QStringLiteral("channel"));
        // The run keeps its settings and data in the temporary folder.
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        int secondRun = -1;
        int windowsDuringSecondRun = -1;
        QString caption;
        // A clean start offers the set-up wizard modal; the user cancels it.
        QTimer cancelWizard;
        QObject::connect(&cancelWizard, &QTimer::timeout, [] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->objectName() == QLatin1String("frmSplash"))
                QTest::keyClick(modal, Qt::Key_Escape);
        });
        cancelWizard.start(20);
        QTimer::singleShot(0, [&] {
            secondRun = app::runProgram(channel);
            windowsDuringSecondRun = int(shownMainWindows().size());
            const QList<QWidget *> windows = shownMainWindows();
            if (!windows.isEmpty()) {
                caption = windows.first()->windowTitle();
                windows.first()->close();
            }
        });
        Watchdog watchdog;
        QCOMPARE(app::runProgram(channel), 0);
        QCOMPARE(secondRun, 0);
        QCOMPARE(windowsDuringSecondRun, 1);
        QCOMPARE(caption, MainWindow::Caption);
        QVERIFY(shownMainWindows().isEmpty());
    }

    // A print system that takes the connection and never answers holds up
    // neither the window nor the end of the run: closing the main window
    // ends it with the settings and the data file written, and a copy
    // started next runs as the first.
    void runEndsWhileThePrintSystemNeverAnswers()
    {
        QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        const QString channel = dir.filePath(QStringLiteral("channel"));
        const platform::ProgramFolders folders = platform::ProgramFolders::standard();
        QVERIFY(QDir().mkpath(folders.dataFolder()));
        const QString dataFile = core::SetupDataFile::filePath(folders);
        QVERIFY(QFile::copy(QStringLiteral(HF_FIXTURES_DIR "/VozovevData.LOG"), dataFile));
        QVERIFY(QFile::setPermissions(dataFile, QFile::ReadOwner | QFile::WriteOwner));
        const QDateTime before(QDate(2001, 1, 1), QTime(0, 0));
        {
            QFile file(dataFile);
            QVERIFY(file.open(QIODevice::ReadWrite)
                    && file.setFileTime(before, QFileDevice::FileModificationTime));
        }
        testsupport::SilentPrintServer printSystem;
        QVERIFY(printSystem.listening());

        // Once the printers have been asked for, the main window is closed;
        // any box is answered and kept.
        QStringList told;
        bool closed = false;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (answerMessageBox(modal, told))
                return;
            if (!modal && !closed && printSystem.asked() && !shownMainWindows().isEmpty()) {
                closed = true;
                shownMainWindows().first()->close();
            }
        });
        user.start(20);
        Watchdog watchdog;
        {
            const testsupport::HangWatch watch(std::chrono::seconds(60),
                                               "the run with the print system silent");
            QCOMPARE(app::runProgram(channel), 0);
        }
        QVERIFY(closed);
        QVERIFY2(told.isEmpty(), qPrintable(told.value(0)));
        QVERIFY(QFileInfo(dataFile).lastModified() > before);
        QDirIterator settingsFiles(dir.filePath(QStringLiteral("config")), {QStringLiteral("*.ini")},
                                   QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(settingsFiles.hasNext());
        platform::SingleInstanceGuard next(channel, folders.dataFolder());
        QCOMPARE(next.claim(), platform::SingleInstanceGuard::Claim::FirstCopy);
    }

    // A channel in a folder open to others holds no lock: the lock in the
    // data folder keeps a second copy out and nothing is told. Only with the
    // data folder unusable too does the copy run unguarded, and it says so
    // once, in Japanese, with the risk to the registrations.
    void aCopyWithoutALockBesideItsChannel_data()
    {
        QTest::addColumn<bool>("dataFolderUsable");
        QTest::newRow("data folder holds the lock") << true;
        QTest::newRow("no lock anywhere") << false;
    }
    void aCopyWithoutALockBesideItsChannel()
    {
        QFETCH(bool, dataFolderUsable);
        QTemporaryDir dir;
        const QString open = dir.filePath(QStringLiteral("open"));
        QVERIFY(QDir().mkdir(open));
        QVERIFY(QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                | QFileDevice::ExeOther));
        const QString blocker = dir.filePath(QStringLiteral("file"));
        QVERIFY(QFile(blocker).open(QIODevice::WriteOnly));
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME",
                (dataFolderUsable ? dir.filePath(QStringLiteral("data")) : blocker + QStringLiteral("/data")).toLocal8Bit());
        const QString channel = open + QStringLiteral("/channel");
        // Every box is answered and counted; the wizard of a clean start is
        // cancelled; once the main window shows, a second copy is started,
        // then the main window is closed.
        QStringList told;
        int mainWindowsShown = 0;
        int secondRun = -1;
        int windowsDuringSecondRun = -1;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (answerMessageBox(modal, told))
                return;
            if (modal && modal->objectName() == QLatin1String("frmSplash")) {
                QTest::keyClick(modal, Qt::Key_Escape);
            } else if (!modal && !shownMainWindows().isEmpty()) {
                if (dataFolderUsable && secondRun < 0) {
                    // Started apart, so that this timer answers its boxes.
                    if (secondRun == -1) {
                        secondRun = -2;
                        QTimer::singleShot(0, [&] {
                            secondRun = app::runProgram(channel);
                            windowsDuringSecondRun = int(shownMainWindows().size());
                        });
                    }
                    return;
                }
                ++mainWindowsShown;
                shownMainWindows().first()->close();
            }
        });
        user.start(20);
        Watchdog watchdog;
        QCOMPARE(app::runProgram(channel), 0);
        QCOMPARE(mainWindowsShown, 1);
        const QString unguarded = QStringLiteral("二重起動を確かめる仕組みを用意できませんでした。このまま起動します。");
        const QStringList warnings = told.filter(unguarded);
        if (dataFolderUsable) {
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0)));
            QCOMPARE(secondRun, 0);
            QCOMPARE(windowsDuringSecondRun, 1);
            QCOMPARE(told.filter(QStringLiteral("このプログラムはすでに起動中か")).size(), 1);
            return;
        }
        QCOMPARE(warnings.size(), 1);
        const QString warning = warnings.first();
        QVERIFY2(warning.contains(QStringLiteral("登録した内容が失われることがあります")), qPrintable(warning));
        QVERIFY2(warning.contains(QStringLiteral("このユーザー専用のフォルダーにありません")), qPrintable(warning));
        QVERIFY2(warning.contains(QStringLiteral("データファイルのフォルダーを作れません")), qPrintable(warning));
    }

    void programStartedTwiceLeavesTheFirstCopyRunning()
    {
        QTemporaryDir home;
        // Nothing of the user's own: settings, data and the guard's channel.
        const QProcessEnvironment env = testsupport::programHomeEnvironment(home.path());
        const QString channel = home.filePath(QStringLiteral("hoshifudekan-%1").arg(::getuid()));

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(HF_PROGRAM), {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(channel), 30000);

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(HF_PROGRAM), {});
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        first.waitForFinished();
    }
};

QTEST_MAIN(MainWindowStartTest)
#include "MainWindowStartTest.moc"
