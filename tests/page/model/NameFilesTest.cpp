#include "page/model/NameFiles.h"

#include "platform/richtext/RichEdit.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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
    ASSERT_TRUE(box.loadFile(Fixtures + QStringLiteral("/heading-richedit.nd2")));
    // The fixture mixes the face with its vertical face.
    ASSERT_EQ(box.formattedText().runs.first().format.fontName, QStringLiteral("ＭＳ 明朝"));

    NameFiles::useVerticalFaces(box);

    for (const FormattedRun &run : box.formattedText().runs)
        EXPECT_EQ(run.format.fontName, QStringLiteral("@ＭＳ 明朝")) << run.text.toStdString();
    EXPECT_EQ(box.formattedText().endMarkFormat.fontName, QStringLiteral("@ＭＳ 明朝"));
    EXPECT_EQ(box.selStart(), box.text().size());
    EXPECT_EQ(box.selLength(), 0);
    EXPECT_EQ(box.selFontName(), QStringLiteral("@ＭＳ 明朝"));

    // An empty box: the caret's font is what typing will use.
    RichEdit empty;
    empty.setDefaultFontName(QStringLiteral("ＭＳ ゴシック"));
    NameFiles::useVerticalFaces(empty);
    EXPECT_EQ(empty.selFontName(), QStringLiteral("@ＭＳ ゴシック"));
    empty.setSelText(QStringLiteral("御祝"));
    EXPECT_EQ(empty.formattedText().runs.first().format.fontName, QStringLiteral("@ＭＳ ゴシック"));
}

namespace {

// What opening a name file gives: the text of the page half and the size
// it is laid out for.
struct OpenedNameFile
{
    QString text;
    std::optional<NameFiles::NameSizeRecord> record;

    friend bool operator==(const OpenedNameFile &, const OpenedNameFile &) = default;
};

std::ostream &operator<<(std::ostream &out, const OpenedNameFile &opened)
{
    out << opened.text.toStdString() << " / ";
    if (opened.record)
        out << opened.record->kindName.toStdString() << ", " << opened.record->sizeName.toStdString();
    return out;
}

OpenedNameFile openNameFile(const QString &path)
{
    const QByteArray rtf = bytesOf(path);
    RichEdit box;
    if (!box.setTextRTF(rtf))
        return {};
    return {box.text(), NameFiles::recordOfNameFile(path, rtf)};
}

// Saves in a child process that dies at once (as a kill would leave it)
// after the step stopAt; false when the child did not end that way.
bool saveKilledAfter(const QString &path, const QByteArray &rtf, const NameFiles::NameSizeRecord &record,
                     NameFiles::SaveStep stopAt)
{
    const pid_t child = ::fork();
    if (child == 0) {
        NameFiles::saveNameFile(path, rtf, record, [stopAt](NameFiles::SaveStep step) {
            if (step == stopAt)
                ::_exit(0);
        });
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}

} // namespace

// A save killed after any of its steps leaves a pair that opens as it was
// or as it was saved, over a pair of an earlier version (no size mark) and
// over one saved by this one.
TEST(NameFiles, AKilledSaveOpensAsItWasOrAsItWasSaved)
{
    using Step = NameFiles::SaveStep;
    RichEdit newName;
    newName.setText(QStringLiteral("新しい名前"));
    const NameFiles::NameSizeRecord newRecord{QStringLiteral("短冊（小）　　"), QStringLiteral("小さい短冊")};
    const OpenedNameFile saved{newName.text(), newRecord};
    const NameFiles::NameSizeRecord ownRecord{QStringLiteral("短冊（中）　　"), QStringLiteral("中の短冊")};

    const struct
    {
        Step stopAt;
        bool opensAsSaved;
    } steps[] = {
        {Step::NameWritten, false},
        {Step::RecordWritten, false},
        {Step::NameReplaced, true},
        {Step::RecordReplaced, true},
    };
    for (const bool earlierVersion : {true, false}) {
        for (const auto &c : steps) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("名前.nd2"));
            if (earlierVersion) {
                writeBytes(path, bytesOf(Fixtures + QStringLiteral("/name-richedit.nd2")));
                writeBytes(NameFiles::nameSizeRecordPath(path),
                           bytesOf(Fixtures + QStringLiteral("/name-richedit.ndb")));
            } else {
                RichEdit own;
                own.setText(QStringLiteral("前の名前"));
                ASSERT_EQ(NameFiles::saveNameFile(path, own.textRtf(), ownRecord), std::nullopt);
            }
            const OpenedNameFile before = openNameFile(path);
            ASSERT_TRUE(before.record.has_value());
            ASSERT_NE(before, saved);

            ASSERT_TRUE(saveKilledAfter(path, newName.textRtf(), newRecord, c.stopAt));

            EXPECT_EQ(openNameFile(path), c.opensAsSaved ? saved : before)
                << "earlier version " << earlierVersion << ", stopped after step " << int(c.stopAt);
        }
    }
}

// The mark is an ignored group at the end of the rich text: the text reads
// as before, the record beside it is what it always was, and an unmarked
// file of an earlier version still takes its size from the record.
TEST(NameFiles, TheSizeMarkChangesNeitherTheTextNorTheRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("NAME.nd2"));
    const QByteArray earlier = bytesOf(Fixtures + QStringLiteral("/name-richedit.nd2"));
    const QByteArray earlierRecord = bytesOf(Fixtures + QStringLiteral("/name-richedit.ndb"));
    writeBytes(path, earlier);
    writeBytes(NameFiles::nameSizeRecordPath(path), earlierRecord);
    const OpenedNameFile fixture = openNameFile(path);
    ASSERT_TRUE(fixture.record.has_value());
    EXPECT_EQ(NameFiles::sizeMarkOf(earlier), std::nullopt);

    RichEdit box;
    ASSERT_TRUE(box.setTextRTF(earlier));
    ASSERT_EQ(NameFiles::saveNameFile(path, box.textRtf(), *fixture.record), std::nullopt);

    EXPECT_EQ(bytesOf(NameFiles::nameSizeRecordPath(path)), earlierRecord);
    EXPECT_EQ(openNameFile(path), fixture);
    EXPECT_EQ(NameFiles::sizeMarkOf(bytesOf(path)), fixture.record);
    RichEdit reread;
    ASSERT_TRUE(reread.setTextRTF(bytesOf(path)));
    EXPECT_EQ(reread.textRtf(), box.textRtf());

    // Without its record beside it, the file still says it is a name file.
    ASSERT_TRUE(QFile::remove(NameFiles::nameSizeRecordPath(path)));
    EXPECT_TRUE(NameFiles::isNameFile(path));
    EXPECT_EQ(openNameFile(path), fixture);
}

// The size mark makes the file larger than its rich text: rich text that
// fits a file, marked, may not, and then neither file is replaced. Marked
// rich text of exactly the largest file is written.
TEST(NameFiles, ANameFileLargerMarkedThanAFileMayBeIsNotSaved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("NAME.nd2"));
    const QString recordPath = NameFiles::nameSizeRecordPath(path);
    const NameFiles::NameSizeRecord record{QStringLiteral("短冊（小）　　"), QStringLiteral("小さい短冊")};
    RichEdit small;
    small.setText(QStringLiteral("前の名前"));
    ASSERT_EQ(NameFiles::saveNameFile(path, small.textRtf(), record), std::nullopt);
    const QByteArray before = bytesOf(path);
    const QByteArray recordBefore = bytesOf(recordPath);

    const qsizetype markBytes = NameFiles::withSizeMark("{}", record).size() - 2;
    const auto richTextOf = [](qsizetype size) { return "{\\rtf1 " + QByteArray(size - 8, 'a') + "}"; };
    const QByteArray fitsUnmarked = richTextOf(RichEdit::LargestFileBytes - markBytes + 1);
    const std::optional<NameFiles::SaveFailure> failure = NameFiles::saveNameFile(path, fitsUnmarked, record);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, path);
    EXPECT_EQ(failure->cause, QStringLiteral("ファイルが大きすぎます（8 MB まで）。"));
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(bytesOf(recordPath), recordBefore);

    ASSERT_EQ(NameFiles::saveNameFile(path, richTextOf(RichEdit::LargestFileBytes - markBytes), record),
              std::nullopt);
    EXPECT_EQ(bytesOf(path).size(), RichEdit::LargestFileBytes);
}
