// The settings file is always the old one or the new one: a save that
// cannot be completed leaves it whole and says why, and a settings path
// that is a device node or FIFO is neither read from nor replaced.
#include "platform/base/AtomicFile.h"
#include "platform/base/SettingsStore.h"
#include "tests/support/FileSizeLimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace platform;
using testsupport::Outcome;

namespace {

const QString App = QStringLiteral("Hoshifude Brushworks");
const QString Section = QStringLiteral("Settings");

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Outcome saveMany(const QString &folder)
{
    SettingsStore store(folder);
    for (int i = 0; i < 40; ++i)
        store.saveSetting(App, Section, QStringLiteral("Key%1").arg(i), QStringLiteral("御祝 %1").arg(i));
    const bool saved = store.sync();
    return {saved, store.failure()};
}

} // namespace

TEST(SettingsSave, AFullDiskLeavesTheOldFileWholeAndSaysWhy)
{
    QTemporaryDir dir;
    {
        SettingsStore store(dir.path());
        store.saveSetting(App, Section, QStringLiteral("Font"), QStringLiteral("ＭＳ 明朝"));
        ASSERT_TRUE(store.sync());
    }
    const QString path = SettingsStore(dir.path()).filePath(App);
    const QByteArray old = bytesOf(path);
    ASSERT_FALSE(old.isEmpty());

    // Small enough that nothing of the new file fits.
    const std::optional<Outcome> outcome
        = testsupport::runWithFileSizeLimit(16, [&] { return saveMany(dir.path()); });
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->done);
    EXPECT_TRUE(outcome->message.contains(QStringLiteral("設定ファイル"))) << outcome->message.toStdString();
    EXPECT_TRUE(outcome->message.contains(AtomicSave::causeOf(EFBIG))) << outcome->message.toStdString();
    EXPECT_EQ(bytesOf(path), old);

    // Room enough for the copy, not for the whole file: still the old one.
    const std::optional<Outcome> partly
        = testsupport::runWithFileSizeLimit(old.size() + 40, [&] { return saveMany(dir.path()); });
    ASSERT_TRUE(partly);
    EXPECT_FALSE(partly->done);
    EXPECT_EQ(bytesOf(path), old);

    const Outcome sound = saveMany(dir.path());
    EXPECT_TRUE(sound.done);
    EXPECT_EQ(sound.message, QString());
    EXPECT_EQ(SettingsStore(dir.path()).getSetting(App, Section, QStringLiteral("Key39")),
              QStringLiteral("御祝 39"));
    EXPECT_EQ(SettingsStore(dir.path()).getSetting(App, Section, QStringLiteral("Font")),
              QStringLiteral("ＭＳ 明朝"));
}

TEST(SettingsSave, ChangesStayPendingUntilASaveSucceeds)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("config"));
    SettingsStore store(folder);
    // A file where the folder belongs: the save fails.
    ASSERT_TRUE(QFile(folder).open(QIODevice::WriteOnly));
    store.saveSetting(App, Section, QStringLiteral("Printer"), QStringLiteral("PDF"));
    EXPECT_FALSE(store.sync());
    EXPECT_FALSE(store.failure().isEmpty());

    ASSERT_TRUE(QFile::remove(folder));
    EXPECT_TRUE(store.sync());
    EXPECT_EQ(store.failure(), QString());
    EXPECT_EQ(SettingsStore(folder).getSetting(App, Section, QStringLiteral("Printer")),
              QStringLiteral("PDF"));
}

TEST(SettingsSave, ASettingsPathThatIsADeviceOrFifoIsLeftAlone)
{
    for (const bool device : {false, true}) {
        SCOPED_TRACE(device ? "device" : "FIFO");
        QTemporaryDir dir;
        const QString node = dir.filePath(QStringLiteral("node"));
        const QByteArray name = QFile::encodeName(node);
        const bool made = device ? ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
                                 : ::mkfifo(name.constData(), 0600) == 0;
        if (!made) {
            std::cout << "skipped: cannot make the node here (a device needs root)\n";
            continue;
        }
        SettingsStore store(dir.path());
        ASSERT_TRUE(QFile::link(node, store.filePath(App)));

        // Reading a FIFO would wait for a writer for ever; nothing is read.
        EXPECT_EQ(store.getSetting(App, Section, QStringLiteral("Font"), QStringLiteral("none")),
                  QStringLiteral("none"));
        store.saveSetting(App, Section, QStringLiteral("Font"), QStringLiteral("ＭＳ 明朝"));
        EXPECT_FALSE(store.sync());
        EXPECT_FALSE(store.failure().isEmpty());
        struct stat status
        { };
        ASSERT_EQ(::stat(name.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & S_IFMT, mode_t(device ? S_IFCHR : S_IFIFO));
    }
}

// Texts that an INI file treats specially are saved and come back as typed.
TEST(SettingsSave, TextsTheIniFileTreatsSpeciallyAreSaved)
{
    QTemporaryDir dir;
    const QStringList values{QStringLiteral("a, b"),       QStringLiteral("a,b"),
                             QStringLiteral(" 5 "),        QStringLiteral("C:\\temp\\x"),
                             QStringLiteral("@ＭＳ 明朝"), QStringLiteral("x=y; z"),
                             QStringLiteral("\"quoted\""), QString()};
    {
        SettingsStore store(dir.path());
        for (int i = 0; i < values.size(); ++i)
            store.saveSetting(App, Section, QStringLiteral("Value%1").arg(i), values.at(i));
        ASSERT_TRUE(store.sync()) << store.failure().toStdString();
    }
    SettingsStore reopened(dir.path());
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(reopened.getSetting(App, Section, QStringLiteral("Value%1").arg(i), QStringLiteral("none")),
                  values.at(i));
}
