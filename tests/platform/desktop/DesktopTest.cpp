#include "platform/desktop/DesktopFolder.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/ProgramStarter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The Exec value as it stands in the file: quoting first, then the escapes
// of every text value (so a literal backslash in a path is four).
TEST(DesktopLauncher, ExecKeepsAnyPathOneArgument)
{
    const struct
    {
        const char *path;
        const char *exec;
    } cases[] = {
        {"/usr/bin/hoshifudekan", R"("/usr/bin/hoshifudekan")"},
        {"/home/山田 花子/bin/hoshifudekan", R"("/home/山田 花子/bin/hoshifudekan")"},
        {R"(/opt/"x"/p)", R"("/opt/\\"x\\"/p")"},
        {"/opt/$HOME/`id`", R"("/opt/\\$HOME/\\`id\\`")"},
        {R"(/opt/a\b)", R"("/opt/a\\\\b")"},
        {"/opt/100%/p", R"("/opt/100%%/p")"},
        {"/opt/a\nb", R"("/opt/a\nb")"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(quoteExecArgument(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec));
    }
}

TEST(DesktopLauncher, WrittenWholeAndReplacedOnTheSecondWrite)
{
    QTemporaryDir dir;
    LauncherEntry entry{QStringLiteral("Hoshifude Brushworks.desktop"), QStringLiteral("Hoshifude Brushworks"),
                        QStringLiteral("/opt/a b/hoshifudekan")};
    const QString path = dir.filePath(entry.fileName);
    ASSERT_TRUE(writeDesktopLauncher(dir.path(), entry));
    EXPECT_EQ(readAll(path), QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=Hoshifude Brushworks\n"
                                            "Exec=\"/opt/a b/hoshifudekan\"\nTerminal=false\n"));
    EXPECT_TRUE(QFileInfo(path).isExecutable());

    entry.executablePath = QStringLiteral("/usr/bin/hoshifudekan");
    ASSERT_TRUE(writeDesktopLauncher(dir.path(), entry));
    EXPECT_TRUE(readAll(path).contains(QStringLiteral("Exec=\"/usr/bin/hoshifudekan\"\n")));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{entry.fileName});
}

// A missing desktop folder is made; one that cannot be made (its place
// taken by a file) or no folder at all fails and leaves nothing.
TEST(DesktopLauncher, AMissingFolderIsMadeAndOneThatCannotBeFails)
{
    QTemporaryDir dir;
    const LauncherEntry entry{QStringLiteral("L.desktop"), QStringLiteral("L"), QStringLiteral("/usr/bin/l")};
    const QString desktop = dir.filePath(QStringLiteral("Desktop"));
    EXPECT_TRUE(writeDesktopLauncher(desktop, entry));
    EXPECT_TRUE(QFileInfo(QDir(desktop).filePath(entry.fileName)).isExecutable());

    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(writeDesktopLauncher(dir.filePath(QStringLiteral("file/Desktop")), entry));
    EXPECT_FALSE(writeDesktopLauncher(QString(), entry));
}

// The desktop folder the user's XDG settings name, "Desktop" at home
// without them.
TEST(DesktopFolder, TheUsersXdgSettingNamesIt)
{
    const struct
    {
        const char *settings; // user-dirs.dirs; nullptr for no file
        const char *folder;
    } cases[] = {
        {nullptr, "/home/u/Desktop"},
        {"XDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n", "/home/u/デスクトップ"},
        {"# comment\nXDG_DOWNLOAD_DIR=\"$HOME/dl\"\nXDG_DESKTOP_DIR=\"/srv/desk\"\n", "/srv/desk"},
        {"XDG_DESKTOP_DIR=\"$HOME/\"\n", "/home/u"},
        {"XDG_DESKTOP_DIR=\"$HOME/My \\\"Desk\\\"\"\n", "/home/u/My \"Desk\""},
        {"XDG_DESKTOP_DIR=\"relative/desk\"\n", "/home/u/Desktop"},
        {"XDG_DESKTOP_DIR=$HOME/unquoted\n", "/home/u/Desktop"},
        {"XDG_MUSIC_DIR=\"$HOME/m\"\n", "/home/u/Desktop"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.settings ? c.settings : "no file");
        QTemporaryDir config;
        if (c.settings) {
            QFile file(config.filePath(QStringLiteral("user-dirs.dirs")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.settings);
        }
        EXPECT_EQ(userDesktopFolder(QStringLiteral("/home/u"), config.path()), QString::fromUtf8(c.folder));
    }
}

TEST(ProgramStarter, TheFirstInstalledHelperOfTheListStarts)
{
    RecordingProgramStarter starter;
    // Nothing installed: nothing starts, and that is no error to report.
    EXPECT_FALSE(startFirstInstalled(starter, HelperPrograms::textEditors()));
    EXPECT_FALSE(startFirstInstalled(starter, HelperPrograms::calculators()));
    EXPECT_FALSE(startFirstInstalled(starter, HelperPrograms::systemInformation()));
    EXPECT_TRUE(starter.started.isEmpty());

    starter.installed = {{QStringLiteral("kcalc"), QStringLiteral("/usr/bin/kcalc")},
                         {QStringLiteral("xcalc"), QStringLiteral("/usr/bin/xcalc")}};
    EXPECT_TRUE(startFirstInstalled(starter, HelperPrograms::calculators()));
    EXPECT_EQ(starter.started, QStringList{QStringLiteral("/usr/bin/kcalc")});

    // One that is there but fails is not replaced by the next.
    starter.startResult = false;
    starter.started.clear();
    EXPECT_FALSE(startFirstInstalled(starter, HelperPrograms::calculators()));
    EXPECT_EQ(starter.started, QStringList{QStringLiteral("/usr/bin/kcalc")});
}
