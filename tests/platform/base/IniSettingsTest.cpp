// The settings held in memory read and write INI files exactly as QSettings
// does, so a user's file written by either reads the same in the other, and
// one whose values did not change is written back byte for byte.
#include "platform/base/IniSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Gives empty bytes when the file cannot be opened, so a missing file compares equal to an empty
// one.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the open, a full-length write and the flush all succeed.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A value as the program reads it from QSettings: a list is rejoined.
QString qtText(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    // QSettings reads an unquoted value with commas as a list. Joining it with ", " lets it be
    // compared as the single text it was written as.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

IniSettings parsed(const QByteArray &bytes)
{
    int badLine = -1;
    IniSettings settings = IniSettings::parse(bytes, badLine);
    // Zero means no line was misread; bad lines are counted from 1.
    EXPECT_EQ(badLine, 0);
    return settings;
}

// Texts and keys an INI file treats specially, in the program's sections.
const QList<std::pair<QString, QString>> &trickyValues()
{
    // The values include commas, leading spaces, backslashes, @-prefixes, quotes, control
    // characters, a NUL and a surrogate pair. The keys cover a percent-escaped key, a non-ASCII
    // key, General, a top-level key and a nested key.
    static const QList<std::pair<QString, QString>> values{
        {QStringLiteral("Settings/Font"), QStringLiteral("ＭＳ 明朝")},
        {QStringLiteral("Settings/List"), QStringLiteral("a, b")},
        {QStringLiteral("Settings/Comma"), QStringLiteral("a,b")},
        {QStringLiteral("Settings/Spaces"), QStringLiteral(" 5 ")},
        {QStringLiteral("Settings/Path"), QStringLiteral("C:\\temp\\会社名.rtf")},
        {QStringLiteral("Settings/At"), QStringLiteral("@ＭＳ 明朝")},
        {QStringLiteral("Settings/AtAt"), QStringLiteral("@@")},
        {QStringLiteral("Settings/Invalid"), QStringLiteral("@Invalid()")},
        {QStringLiteral("Settings/Special"), QStringLiteral("x=y; z")},
        {QStringLiteral("Settings/Quotes"), QStringLiteral("\"quoted\"")},
        {QStringLiteral("Settings/Empty"), QString()},
        {QStringLiteral("Settings/Controls"), QStringLiteral("tab\tline\nend\r\x01\x7f")},
        {QStringLiteral("Settings/Nul"), QString(QStringLiteral("0")) + QChar(0) + QStringLiteral("1a")},
        {QStringLiteral("Settings/Hex"), QString(QChar(0x1f)) + QStringLiteral("beef")},
        {QStringLiteral("Settings/Surrogates"), QStringLiteral("𠮷野家")},
        {QStringLiteral("PrinterPaper/HP%20LaserJet%2Fa"), QStringLiteral("9")},
        {QStringLiteral("PrinterPaper/キヤノン 1"), QStringLiteral("-3")},
        {QStringLiteral("General/x"), QStringLiteral("1")},
        {QStringLiteral("TopLevel"), QStringLiteral("3")},
        {QStringLiteral("Deep/a/b"), QStringLiteral("4")},
    };
    return values;
}

} // namespace

TEST(IniSettings, WritesWhatQSettingsWritesAndReadsItBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qt.ini"));
    IniSettings ours;
    {
        QSettings qt(path, QSettings::IniFormat);
        for (const auto &[key, value] : trickyValues()) {
            qt.setValue(key, value);
            // Each key is new, so setValue reports a change every time.
            EXPECT_TRUE(ours.setValue(key, value));
        }
        // sync writes the file, so the bytes compared below are the ones QSettings wrote.
        qt.sync();
        ASSERT_EQ(qt.status(), QSettings::NoError);
    }
    const QByteArray written = bytesOf(path);
    // Both sides must produce exactly the same bytes, not merely equal values.
    EXPECT_EQ(ours.toBytes(), written);

    const IniSettings reread = parsed(written);
    // Under a new name: QSettings would answer from what it holds for path.
    const QString copy = dir.filePath(QStringLiteral("copy.ini"));
    ASSERT_TRUE(QFile::copy(path, copy));
    const QSettings qt(copy, QSettings::IniFormat);
    QStringList qtKeys = qt.allKeys();
    // Sorted because the comparison below assumes reread.keys() comes back in sorted order.
    qtKeys.sort();
    EXPECT_EQ(reread.keys(), qtKeys);
    for (const auto &[key, value] : trickyValues()) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(reread.value(key), value);
        EXPECT_EQ(qtText(qt, key), value);
    }
}

// A file as a user may have edited it: comments, spaces, quotes, a line
// continued, a list, a key given twice, a byte order mark, CR LF.
TEST(IniSettings, ReadsAnEditedFileAsQSettingsReadsIt)
{
    const QByteArray file = "\xEF\xBB\xBF; comment\r\n"
                            "[Settings]\r\n"
                            "  Font =  ＭＳ 明朝   \r\n"
                            "Quoted = \"  a; b \" ; trailing comment\r\n"
                            "List = one , \"two\" ,three\r\n"
                            "Joined = first \\\r\n second\r\n"
                            "Escapes = \\x41\\102\\t\\q end\\\r\n"
                            "Twice = 1\r\n"
                            "Twice = 2\r\n"
                            "Multi = \"line\r\nbreak\"\r\n"
                            "ByteArray = @ByteArray(abc)\r\n"
                            "Gone = @Invalid()\r\n"
                            "\r\n"
                            "[ %General ]\n"
                            "key%20with%U3042=x\n"
                            "[general]\n"
                            "top=1\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("edited.ini"));
    ASSERT_TRUE(writeBytes(path, file));
    const QSettings qt(path, QSettings::IniFormat);
    const IniSettings ours = parsed(file);
    ASSERT_EQ(ours.keys().size(), qt.allKeys().size());
    for (const QString &key : qt.allKeys()) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(ours.value(key).value_or(QStringLiteral("<none>")),
                  qt.value(key).isValid() ? qtText(qt, key) : QStringLiteral("<none>"));
    }
    // %20 and %U3042 in a key decode to a space and a character. Keys under the "%General" section
    // land in General, while those under [general] are top-level, as the next line shows.
    EXPECT_EQ(ours.value(QStringLiteral("General/key withあ")), QStringLiteral("x"));
    EXPECT_EQ(ours.value(QStringLiteral("top")), QStringLiteral("1"));
}

// Changes are written as QSettings writes them (sections and keys by name);
// values left alone keep their bytes, so an unchanged file comes back whole.
TEST(IniSettings, AChangeIsWrittenAsQSettingsWritesItAndTheRestIsKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("order.ini"));
    const QByteArray file = "[PrinterPaper]\n"
                            "A=6\n"
                            "B=5\n"
                            "\n"
                            "[Settings]\n"
                            "Alpha=two, three\n"
                            "Mid=x\n"
                            "Zeta=1\n";
    ASSERT_TRUE(writeBytes(path, file));
    IniSettings ours = parsed(file);
    // An unchanged parse writes back the exact bytes it read.
    EXPECT_EQ(ours.toBytes(), file);
    // Setting a key to the value it already holds reports no change and leaves the bytes
    // untouched.
    EXPECT_FALSE(ours.setValue(QStringLiteral("Settings/Alpha"), QStringLiteral("two, three")));
    EXPECT_EQ(ours.toBytes(), file);

    const QList<std::pair<QString, QString>> changes{
        {QStringLiteral("Settings/Zeta"), QStringLiteral("changed")},
        {QStringLiteral("Settings/New"), QStringLiteral("n")},
        {QStringLiteral("Added/Key"), QStringLiteral("k")},
        {QStringLiteral("PrinterPaper/A"), QStringLiteral("7")},
    };
    {
        QSettings qt(path, QSettings::IniFormat);
        for (const auto &[key, value] : changes) {
            qt.setValue(key, value);
            // Each of these is a changed value, a new key, a new section or a change in another
            // section, so each reports a change.
            EXPECT_TRUE(ours.setValue(key, value));
        }
        qt.remove(QStringLiteral("Settings/Mid"));
        // Removing succeeds once; a second remove of the same key reports nothing removed.
        EXPECT_TRUE(ours.remove(QStringLiteral("Settings/Mid")));
        EXPECT_FALSE(ours.remove(QStringLiteral("Settings/Mid")));
    }
    // The result must match QSettings rewriting the file after the same changes and removal.
    EXPECT_EQ(ours.toBytes(), bytesOf(path));

    // Removing a section name drops every key under it and leaves other sections alone.
    EXPECT_TRUE(ours.remove(QStringLiteral("PrinterPaper")));
    EXPECT_EQ(ours.value(QStringLiteral("PrinterPaper/B")), std::nullopt);
    EXPECT_EQ(ours.value(QStringLiteral("Settings/Zeta")), QStringLiteral("changed"));

    // A value typed by hand stays as it was typed while it is not changed.
    IniSettings edited = parsed("[Settings]\nFont = \"ＭＳ 明朝\" ; typed\n");
    edited.setValue(QStringLiteral("Settings/Font"), QStringLiteral("ＭＳ 明朝"));
    // The value's typed bytes before the comment are kept, quotes and spaces included. The spaces
    // before "=" and the comment are dropped.
    EXPECT_EQ(edited.toBytes(), QByteArray("[Settings]\nFont= \"ＭＳ 明朝\" \n"));
}

TEST(IniSettings, TellsTheFirstLineItDoesNotUnderstand)
{
    const struct
    {
        QByteArray file;
        int badLine;
    } cases[] = {
        {"[Settings]\nFont=a\n", 0},
        {"; only a comment\n\n", 0},
        {"[Settings]\nFont=a\nnot a setting\nother junk\n", 3},
        {"[Settings\nFont=a\n", 1},
        {"\xEF\xBB\xBF\r\n[S]\r\nx=1\r\n??\r\n", 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        int badLine = -1;
        // Only the reported line is checked here; the parsed settings are not used.
        IniSettings::parse(c.file, badLine);
        EXPECT_EQ(badLine, c.badLine);
    }
}
