// The program's binary as it starts: what its main window's first drawing
// does not show waits until that drawing is done, and then comes all the
// same. Watched from inside by a Qt plugin (StartWatchPlugin.cpp).

#include "tests/support/ProgramHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString DataFixture = QStringLiteral(HF_FIXTURES_DIR "/VozovevData.LOG");

// The start watch's report lines ("drawn: ...", "later: ...").
QStringList watchedStart(const QTemporaryDir &home)
{
    QProcessEnvironment env = testsupport::programHomeEnvironment(home.path());
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(HF_START_WATCH_PLUGINS));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("hfstartwatch"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(HF_PROGRAM), {});
    if (!program.waitForFinished(120000)) {
        ADD_FAILURE() << "the program did not end";
        program.kill();
        program.waitForFinished();
        return {};
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    QStringList lines;
    for (const QString &line : QString::fromUtf8(program.readAllStandardError()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("drawn: ")) || line.startsWith(QStringLiteral("later: ")))
            lines << line;
    }
    return lines;
}

} // namespace

// Looking the window icon up in the desktop's icon theme, and on X11 handing
// the window manager every size of it, would hold up the main window's first
// drawing, which shows no icon: the icon comes once the window is drawn.
TEST(ProgramStart, TheWindowIconComesOnceTheMainWindowIsDrawn)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("data/Hoshifude/hoshifudekan"))));
    ASSERT_TRUE(QFile::copy(DataFixture,
                            home.filePath(QStringLiteral("data/Hoshifude/hoshifudekan/VozovevData.LOG"))));

    EXPECT_EQ(watchedStart(home).join(u'\n').toStdString(), "drawn: no icon\nlater: icon set");
}
