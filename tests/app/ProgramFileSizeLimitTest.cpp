// The program's binary under a file-size limit, as `ulimit -f` in a shell
// sets it, with the signal the limit sends left at its default: a save that
// passes the limit is told as a full disk is, and what fits is saved all the
// same.

#include "platform/base/AtomicFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgramHome.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

using platform::AtomicSave;

namespace {

const QString SettingsFixture = QStringLiteral(HF_FIXTURES_DIR "/settings-258-papers.ini");
const QString DataFixture = QStringLiteral(HF_FIXTURES_DIR "/VozovevData.LOG");
const QDateTime LongAgo(QDate(2001, 1, 1), QTime(0, 0));

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ProgramExit
{
    bool ended = false; // by itself, not by a signal
    int exitCode = -1;
    QStringList told; // the message boxes' texts
};

// Starts the program in the home, with its files limited to `limit` bytes,
// and lets the exit driver cancel its dialogs, answer its boxes and close
// its main window.
ProgramExit runProgram(const QTemporaryDir &home, rlim_t limit)
{
    QProcessEnvironment env = testsupport::programHomeEnvironment(home.path());
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(HF_EXIT_DRIVER_PLUGINS));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("hfexitdriver"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setChildProcessModifier([limit] {
        // As a shell leaves it: whatever this test ignores, the program
        // starts with the signal at its default, which ends a process.
        std::signal(SIGXFSZ, SIG_DFL);
        testsupport::limitFileSize(limit);
    });
    program.start(QStringLiteral(HF_PROGRAM), {});
    ProgramExit run;
    if (!program.waitForFinished(120000)) {
        ADD_FAILURE() << "the program did not end";
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.ended = program.exitStatus() == QProcess::NormalExit;
    run.exitCode = program.exitCode();
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    for (const QString &line : errors.split(u'\n')) {
        if (line.startsWith(QStringLiteral("told: ")))
            run.told << line.mid(6);
    }
    return run;
}

} // namespace

// The settings (35 KB) pass an 8 KB limit and the data file (392 bytes)
// fits; at 100 bytes neither fits. Each failed save is told with its cause
// and leaves its old file; a failed settings save does not keep the data
// file from being saved.
TEST(ProgramFileSizeLimit, ASavePastTheLimitIsToldAndTheDataFileIsStillSaved)
{
    const struct
    {
        const char *name;
        rlim_t limit;
        bool dataFileFits;
    } cases[] = {
        {"8 KB, as ulimit -f 8", 8 * 1024, true},
        {"100 bytes", 100, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString settingsFile = home.filePath(QStringLiteral("config/Hoshifude Brushworks.ini"));
        const QString dataFile = home.filePath(QStringLiteral("data/Hoshifude/hoshifudekan/VozovevData.LOG"));
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("config"))));
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data/Hoshifude/hoshifudekan"))));
        ASSERT_TRUE(QFile::copy(SettingsFixture, settingsFile));
        ASSERT_TRUE(QFile::copy(DataFixture, dataFile));
        {
            QFile data(dataFile);
            ASSERT_TRUE(data.open(QIODevice::ReadWrite));
            ASSERT_TRUE(data.setFileTime(LongAgo, QFileDevice::FileModificationTime));
        }

        const ProgramExit run = runProgram(home, c.limit);
        ASSERT_TRUE(run.ended) << "the program was ended by a signal";
        EXPECT_EQ(run.exitCode, 0);
        const QString tooLarge = AtomicSave::causeOf(EFBIG);
        const QStringList settingsTold = run.told.filter(QStringLiteral("設定ファイル「"));
        ASSERT_EQ(settingsTold.size(), 1) << run.told.join(u'\n').toStdString();
        EXPECT_TRUE(settingsTold.first().contains(tooLarge)) << settingsTold.first().toStdString();
        EXPECT_EQ(bytesOf(settingsFile), bytesOf(SettingsFixture));

        const QStringList dataTold = run.told.filter(QStringLiteral("初期設定データファイル"));
        const QDateTime dataWritten = QFileInfo(dataFile).lastModified();
        if (c.dataFileFits) {
            EXPECT_TRUE(dataTold.isEmpty()) << dataTold.join(u'\n').toStdString();
            EXPECT_GT(dataWritten, LongAgo);
        } else {
            ASSERT_EQ(dataTold.size(), 1) << run.told.join(u'\n').toStdString();
            EXPECT_TRUE(dataTold.first().contains(tooLarge)) << dataTold.first().toStdString();
            EXPECT_EQ(dataWritten, LongAgo);
            EXPECT_EQ(bytesOf(dataFile), bytesOf(DataFixture));
        }
    }
}
