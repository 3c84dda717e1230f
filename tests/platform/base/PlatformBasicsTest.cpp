/*
 * Tests four platform helpers through their public calls: a settings store keyed by application
 * title and section, folder-and-file joining, detection of the OS family and kernel version, and
 * the mapping of Windows Japanese font faces to IPA families. The settings test writes, syncs and
 * destroys one store, then opens a second store on the same folder to show the values reached
 * disk. The font test creates a QGuiApplication first, because QFontDatabase needs one.
 */
#include "platform/base/FontSubstitutes.h"
#include "platform/base/OsInfo.h"
#include "platform/base/ProgramFolders.h"
#include "platform/base/SettingsStore.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

TEST(SettingsStore, RoundTripsTextsAndDeletes)
{
    QTemporaryDir dir;
    const QString app = QStringLiteral("Hoshifude Brushworks");
    const QString section = QStringLiteral("Settings");
    {
        SettingsStore store(dir.path());
        // A key that was never saved returns the default passed in, here the font name itself.
        EXPECT_EQ(store.getSetting(app, section, "Font", "ＭＳ 明朝"), QStringLiteral("ＭＳ 明朝"));
        // Texts that an INI file treats specially come back as written.
        for (const QString &value : {QStringLiteral("@ＭＳ 明朝"), QStringLiteral("a, b"),
                                     QStringLiteral("C:\\temp\\x"), QStringLiteral(" 5 "),
                                     QStringLiteral("")})
        {
            store.saveSetting(app, section, "Value", value);
            EXPECT_EQ(store.getSetting(app, section, "Value", "default"), value);
        }
        store.saveSetting(app, section, "PrOffsetX", "5");
        store.saveSetting(app, section, "Kept", "x");
        EXPECT_TRUE(store.sync());
    }
    // This store is opened only after the first one was synced and went out of scope, so what it
    // reads came from the file; deleting then removes only the named key.
    SettingsStore reopened(dir.path());
    EXPECT_EQ(reopened.getSetting(app, section, "PrOffsetX"), QStringLiteral("5"));
    reopened.deleteSetting(app, section, "PrOffsetX");
    EXPECT_EQ(reopened.getSetting(app, section, "PrOffsetX", "none"), QStringLiteral("none"));
    EXPECT_EQ(reopened.getSetting(app, section, "Kept"), QStringLiteral("x"));
    // Another application title is another store.
    EXPECT_EQ(reopened.getSetting("unwanted instance", section, "Kept", "-"), QStringLiteral("-"));
}

TEST(ProgramFolders, JoinsWithOneSeparator)
{
    EXPECT_EQ(joinFolderFile("/opt/hf", "VozovevData.LOG"), QStringLiteral("/opt/hf/VozovevData.LOG"));
    EXPECT_EQ(joinFolderFile("/", "help.chm"), QStringLiteral("/help.chm"));
    // An empty folder still gets the separator, so "" and "a" give "/a", a rooted path.
    EXPECT_EQ(joinFolderFile("", "a"), QStringLiteral("/a"));
    // The trailing slash of "/data/" is not doubled when a file name is joined to it.
    const ProgramFolders folders("/res", "/data/");
    EXPECT_EQ(folders.programFolderFile("Sample1xp.nd2"), QStringLiteral("/res/Sample1xp.nd2"));
    EXPECT_EQ(folders.dataFolderFile("VozovevData.LOG"), QStringLiteral("/data/VozovevData.LOG"));
}

TEST(OsInfo, ReportsTheNtFamilyWithTheKernelVersion)
{
    const OsInfo os = OsInfo::detect();
    EXPECT_EQ(os.family, QStringLiteral("NT/XP"));
    EXPECT_TRUE(os.isNt());
    EXPECT_FALSE(OsInfo::win9x().isNt());
    // Only the first two dot-separated parts are kept: "6.1.0-18-amd64" gives "6.1", and text with
    // no dot comes back unchanged.
    EXPECT_EQ(kernelMajorMinor("6.1.0-18-amd64"), QStringLiteral("6.1"));
    EXPECT_EQ(kernelMajorMinor("10.0"), QStringLiteral("10.0"));
    EXPECT_EQ(kernelMajorMinor("odd"), QStringLiteral("odd"));
}

TEST(FontSubstitutes, WindowsFacesResolveToInstalledIpaFonts)
{
    int argc = 0;
    // The argument count is zero and argv is null; the application object must exist before
    // QFontDatabase::families is called.
    QGuiApplication app(argc, nullptr);
    const struct { const char *face; const char *family; } cases[] = {
        {"ＭＳ 明朝", "IPAMincho"}, {"@ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"}, {"ＭＳ ゴシック", "IPAGothic"},
        {"@ＭＳ Ｐゴシック", "IPAPGothic"}, {"@Other", "Other"},
    };
    const QStringList installed = QFontDatabase::families();
    for (const auto &c : cases) {
        const QString family = FontSubstitutes::resolveFamily(QString::fromUtf8(c.face));
        EXPECT_EQ(family, QString::fromUtf8(c.family)) << c.face;
        // Only IPA results are checked against installed families; a face with no mapping just
        // loses its leading "@", as "@Other" gives "Other".
        if (family.startsWith("IPA")) {
            EXPECT_TRUE(installed.contains(family)) << family.toStdString() << " is not installed";
        }
    }
    EXPECT_EQ(FontSubstitutes::withoutVerticalMark("@ＭＳ 明朝"), QStringLiteral("ＭＳ 明朝"));
}
