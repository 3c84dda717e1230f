// The settings file is always the old one or the new one: a save that
// cannot be completed leaves it whole and says why, and a settings path
// that is a device node or FIFO is neither read from nor replaced.
#include "platform/base/AtomicFile.h"
#include "platform/base/SettingsStore.h"
#include "tests/support/FileSizeLimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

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

namespace {

const QString Fixture = QStringLiteral(HF_FIXTURES_DIR "/settings-258-papers.ini");

// Every value of the fixture as QSettings reads it.
QList<std::pair<QString, QString>> fixtureValues()
{
    QList<std::pair<QString, QString>> values;
    const QSettings qt(Fixture, QSettings::IniFormat);
    for (const QString &key : qt.allKeys())
        values.append({key, qt.value(key).toString()});
    return values;
}

// A start and an exit of the store: every value read, every value saved back
// as it was, then the process ends at once, as a killed copy would.
Outcome startAndExit(const QString &folder, const QList<std::pair<QString, QString>> &values)
{
    auto *store = new SettingsStore(folder); // never deleted: nothing tidies up
    for (const auto &[key, value] : values) {
        const QString section = key.section(u'/', 0, 0);
        const QString name = key.section(u'/', 1);
        const QString read = store->getSetting(App, section, name, QStringLiteral("<missing>"));
        if (read != value)
            return {false, QStringLiteral("%1 read as %2").arg(key, read)};
        store->saveSetting(App, section, name, value);
    }
    if (!store->readFailure().isEmpty())
        return {false, store->readFailure()};
    return {store->sync(), store->failure()};
}

} // namespace

// A temporary folder that is full, cut short or missing changes nothing: the
// store works in memory, reads the file whole, writes back the same bytes
// and leaves nothing behind in the temporary folder.
TEST(SettingsSave, ABrokenTemporaryFolderNeitherResetsNorLeavesAnything)
{
    const QList<std::pair<QString, QString>> values = fixtureValues();
    ASSERT_EQ(values.size(), 258 + 29);
    const QByteArray original = bytesOf(Fixture);
    ASSERT_GT(original.size(), 4096);

    const struct
    {
        const char *name;
        bool missingFolder;
        rlim_t fileSizeLimit;
    } cases[] = {
        {"usable", false, RLIM_INFINITY},
        {"cannot be made (its parent is a file)", true, RLIM_INFINITY},
        {"no room for anything", false, 0},
        {"room for one page", false, 4096},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("config"));
        ASSERT_TRUE(QDir().mkpath(config));
        const QString path = SettingsStore(config).filePath(App);
        ASSERT_TRUE(QFile::copy(Fixture, path));
        const QString temp = c.missingFolder ? dir.filePath(QStringLiteral("config/") + App + QStringLiteral(".ini/tmp"))
                                             : dir.filePath(QStringLiteral("tmp"));
        ASSERT_TRUE(c.missingFolder || QDir().mkpath(temp));

        const QByteArray oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp));
        const std::optional<Outcome> run
            = testsupport::runWithFileSizeLimit(c.fileSizeLimit, [&] { return startAndExit(config, values); });
        qputenv("TMPDIR", oldTemp);
        ASSERT_TRUE(run);
        EXPECT_TRUE(run->done) << run->message.toStdString();
        EXPECT_EQ(bytesOf(path), original);
        if (!c.missingFolder) {
            EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        }
    }
}

// A file that cannot be read whole is said to be so, at once, and is never
// written over: the values saved during the run are not written anywhere.
TEST(SettingsSave, AFileThatCannotBeReadWholeIsToldAndLeftAsItIs)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *cause;
        bool unreadable;
    } cases[] = {
        {"a line that is no setting", "[Settings]\nFont=ＭＳ 明朝\nthis is not a setting\n", "3 行目", false},
        {"larger than any settings file", QByteArray(5 * 1024 * 1024, ';'), "大きすぎ", false},
        {"not readable", "[Settings]\nFont=ＭＳ 明朝\n", "読み取りの権限がありません", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.unreadable && ::geteuid() == 0) {
            std::cout << "skipped: root reads a file whatever its permissions\n";
            continue;
        }
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        const QString path = store.filePath(App);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        }
        if (c.unreadable) {
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
        EXPECT_EQ(store.getSetting(App, Section, QStringLiteral("Font"), QStringLiteral("none")),
                  QStringLiteral("none"));
        EXPECT_TRUE(store.readFailure().contains(QStringLiteral("読み込めませんでした")))
            << store.readFailure().toStdString();
        EXPECT_TRUE(store.readFailure().contains(QDir::toNativeSeparators(path)));
        EXPECT_TRUE(store.readFailure().contains(QString::fromUtf8(c.cause))) << store.readFailure().toStdString();

        store.saveSetting(App, Section, QStringLiteral("Font"), QStringLiteral("ＭＳ ゴシック"));
        EXPECT_FALSE(store.sync());
        EXPECT_TRUE(store.failure().contains(QStringLiteral("起動時に読み込めなかった")))
            << store.failure().toStdString();
        EXPECT_FALSE(store.failure().contains(AtomicSave::causeOf(ENOSPC)));
        if (c.unreadable) {
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        EXPECT_EQ(bytesOf(path), c.bytes);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{App + QStringLiteral(".ini")});
    }
}
