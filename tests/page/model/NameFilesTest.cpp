#include "page/model/NameFiles.h"

#include "platform/richtext/RichEdit.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::FormattedRun;
using platform::RichEdit;

using namespace page;

namespace {

const QString Fixtures = QStringLiteral(HF_FIXTURES_DIR);

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(NameFiles, TheRecordReplacesTheExtensionOfTheFileNameOnly)
{
    const struct
    {
        const char *name;
        const char *record;
        bool isRecord;
    } cases[] = {
        {"a/NAME.nd2", "a/NAME.ndb", false},
        {"a/NAME", "a/NAME.ndb", false},
        {"a.b/NAME", "a.b/NAME.ndb", false}, // a dot in a folder is no extension
        {"NAME.x.nd2", "NAME.x.ndb", false},
        {"/home/u/名前.nd2", "/home/u/名前.ndb", false},
        {"a/NAME.ndb", "a/NAME.ndb", true},
        {"a/NAME.NDB", "a/NAME.ndb", true},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(NameFiles::nameSizeRecordPath(name), QString::fromUtf8(c.record)) << c.name;
        EXPECT_EQ(NameFiles::isRecordPath(name), c.isRecord) << c.name;
    }
}

TEST(NameFiles, TheRecordIsTwoCp932LinesEndedByCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("NAME.ndb"));
    const NameFiles::NameSizeRecord record{QStringLiteral("短冊（大）　　"), QStringLiteral("ふつうの短冊")};

    ASSERT_EQ(NameFiles::writeNameSizeRecord(path, record), QString());

    // Byte for byte what the program has always written.
    EXPECT_EQ(bytesOf(path), bytesOf(Fixtures + QStringLiteral("/name-richedit.ndb")));
    EXPECT_EQ(NameFiles::readNameSizeRecord(path), record);
    EXPECT_EQ(NameFiles::readNameSizeRecord(Fixtures + QStringLiteral("/name-richedit.ndb")), record);
}

TEST(NameFiles, ARecordReadsALineAnItem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.ndb"));
    const struct
    {
        QByteArray bytes;
        std::optional<NameFiles::NameSizeRecord> read;
    } cases[] = {
        // A comma or a leading quote is part of the name as written.
        {"A\r\nsmall, wide\r\n", NameFiles::NameSizeRecord{"A", "small, wide"}},
        {"A\r\n\"quoted\"\r\n", NameFiles::NameSizeRecord{"A", "quoted"}},
        {"  A  \r\n  B\r\nmore\r\n", NameFiles::NameSizeRecord{"A", "B"}},
        {"A\nB", NameFiles::NameSizeRecord{"A", "B"}},
        {"A\r\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        writeBytes(path, c.bytes);
        EXPECT_EQ(NameFiles::readNameSizeRecord(path), c.read) << c.bytes.toStdString();
    }
    EXPECT_EQ(NameFiles::readNameSizeRecord(dir.filePath(QStringLiteral("missing.ndb"))), std::nullopt);
}

TEST(NameFiles, VerticalFacesAreMarkedExactlyOnce)
{
    RichEdit box;
    ASSERT_TRUE(box.LoadFile(Fixtures + QStringLiteral("/heading-richedit.nd2")));
    // The fixture mixes the face with its vertical face.
    ASSERT_EQ(box.formattedText().runs.first().format.fontName, QStringLiteral("ＭＳ 明朝"));

    NameFiles::useVerticalFaces(box);

    for (const FormattedRun &run : box.formattedText().runs)
        EXPECT_EQ(run.format.fontName, QStringLiteral("@ＭＳ 明朝")) << run.text.toStdString();
    EXPECT_EQ(box.formattedText().endMarkFormat.fontName, QStringLiteral("@ＭＳ 明朝"));
    EXPECT_EQ(box.SelStart(), box.Text().size());
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("@ＭＳ 明朝"));

    // An empty box: the caret's font is what typing will use.
    RichEdit empty;
    empty.setDefaultFontName(QStringLiteral("ＭＳ ゴシック"));
    NameFiles::useVerticalFaces(empty);
    EXPECT_EQ(empty.SelFontName(), QStringLiteral("@ＭＳ ゴシック"));
    empty.setSelText(QStringLiteral("御祝"));
    EXPECT_EQ(empty.formattedText().runs.first().format.fontName, QStringLiteral("@ＭＳ ゴシック"));
}
