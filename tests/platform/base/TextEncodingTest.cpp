#include "platform/base/Cp932.h"
#include "platform/base/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

// The characters where CP932 and plain Shift_JIS part ways.
TEST(Cp932, MapsTheWindowsRows)
{
    const struct { char16_t ch; const char *bytes; } cases[] = {
        {u'～', "\x81\x60"}, {u'∥', "\x81\x61"}, {u'－', "\x81\x7c"}, {u'￢', "\x81\xca"},
        {u'①', "\x87\x40"}, {u'㎜', "\x87\x6f"}, {u'﨑', "\xfa\xb1"}, {u'御', "\x8c\xe4"},
        {u'A', "A"}, {u'ｱ', "\xb1"},
    };
    for (const auto &c : cases) {
        const QString text(QChar(c.ch));
        const QByteArray bytes(c.bytes);
        EXPECT_EQ(Cp932::encode(text), bytes) << text.toStdString();
        EXPECT_EQ(Cp932::decode(bytes), text) << text.toStdString();
    }
}

// Characters other converters treat differently: typed or pasted, they are
// written as their look-alikes in code page 932 (and read back as those),
// never as "?".
TEST(Cp932, WritesTheLookAlikesOfOtherConverters)
{
    const struct { char16_t ch; const char *bytes; char16_t readBack; } cases[] = {
        {u'\u301C', "\x81\x60", u'～'}, {u'\u2212', "\x81\x7c", u'－'}, {u'\u2016', "\x81\x61", u'∥'},
        {u'\u00A2', "\x81\x91", u'￠'}, {u'\u00AC', "\x81\xca", u'￢'},
    };
    for (const auto &c : cases) {
        const QString text(QChar(c.ch));
        EXPECT_TRUE(Cp932::canEncode(text)) << text.toStdString();
        EXPECT_EQ(Cp932::encode(text), QByteArray(c.bytes)) << text.toStdString();
        EXPECT_EQ(Cp932::decode(QByteArray(c.bytes)), QString(QChar(c.readBack))) << text.toStdString();
    }
}

TEST(Cp932, UnmappableAndInvalidInput)
{
    // 𠮷 is outside CP932: one "?" for the whole surrogate pair.
    EXPECT_EQ(Cp932::encode(QStringLiteral("a𠮷b€")), QByteArray("a?b?"));
    EXPECT_FALSE(Cp932::canEncode(QStringLiteral("𠮷")));
    EXPECT_TRUE(Cp932::canEncode(QStringLiteral("御祝　～")));
    // A lone lead byte at the end and an undefined byte decode to U+FFFD.
    EXPECT_EQ(Cp932::decode(QByteArray("A\x81", 2)), QStringLiteral("A\uFFFD"));
    EXPECT_EQ(Cp932::decode(QByteArray("\xa0", 1)).size(), 1);
}

TEST(TextFile, SplitsLinesAtEveryEnding)
{
    EXPECT_EQ(TextFile::splitLines(QStringLiteral("a\r\nb\nc\rd\r\n")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(TextFile::splitLines(QStringLiteral("a\r\n\r\nb")), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(TextFile::splitLines(QString()).isEmpty());
}

TEST(TextFile, AtomicWriteRoundTripsAndKeepsTheOldFileOnFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.LOG"));
    const QString text = TextFile::joinCrLf({QStringLiteral("御祝"), QStringLiteral("～")});
    ASSERT_EQ(TextFile::writeCp932Atomic(path, text), QString());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\x8c\xe4\x8f\x6a\r\n\x81\x60\r\n"));
    file.close();
    EXPECT_EQ(TextFile::readCp932(path).text, text);

    // The folder becomes unwritable: the write fails, is reported, and the
    // old file stays whole.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool unwritable = !QFile(dir.filePath("probe")).open(QIODevice::WriteOnly);
    if (unwritable) {
        EXPECT_NE(TextFile::writeCp932Atomic(path, QStringLiteral("new")), QString());
        EXPECT_EQ(TextFile::readCp932(path).text, text);
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Writing into a folder that does not exist is reported, never silent.
    EXPECT_NE(TextFile::writeCp932Atomic(dir.filePath("missing/x.LOG"), text), QString());
    EXPECT_FALSE(TextFile::readCp932(dir.filePath("none.LOG")).text.has_value());
}
