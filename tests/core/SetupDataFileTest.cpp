/*
 * Tests reading and writing the setup data file, a CP932 text file with CRLF lines. It holds a
 * header, the registered sizes with three name styles each, the inscription list, and then each
 * size's width and height. readSetupDataFile fills a ProgramState and records in setupDataLoad
 * whether the file was read whole, was missing, was damaged or could not be read.
 * setupDataFileNeedsWriting uses that state and the tables to decide whether the exit should save.
 * writeSetupDataFile saves, first keeping a damaged original under a numbered .bak name, and
 * refuses to replace the file when no copy can be kept. parse, format and formatText are the
 * in-memory halves and are checked on their own for trimming and quoting.
 */
#include "core/SetupDataFile.h"
#include "core/ProgramState.h"
#include "platform/base/Cp932.h"
#include "platform/base/ProgramFolders.h"
#include "platform/base/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using platform::Cp932;
using platform::ProgramFolders;
using platform::TextFile;

using namespace core;

namespace {

// The fixture has 40 lines: header, size count, 15 style lines for each of its 2 sizes,
// inscription count, 3 inscriptions, then a width and a height for each size; the damaged cases
// below cut it at these positions.
const QString FixturePath = QStringLiteral(HF_FIXTURES_DIR "/VozovevData.LOG");
// Compared byte for byte with what the golden test writes, so any change in number or text
// formatting shows up there.
const QString GoldenPath = QStringLiteral(HF_CORE_TEST_DATA "/golden-VozovevData.LOG");

// Gives an empty array when the file cannot be opened, so a missing file compares equal to empty
// content.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper only returns from the helper; the calling test keeps running
// after a failed open.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Builds file bytes the way the writer does: lines joined with CRLF, then encoded as CP932.
QByteArray encoded(const QStringList &lines)
{
    return Cp932::encode(TextFile::joinCrLf(lines));
}

QStringList fixtureLines()
{
    // Dereferences text without a check, so the fixture must be readable and decodable.
    return TextFile::splitLines(*TextFile::readCp932(FixturePath).text);
}

// Takes char16_t literals so the Japanese expectations are built from UTF-16 directly.
SizeStyleSetting setting(const char16_t *kind, const char16_t *name, int16_t sideways, int16_t headingDown,
                         int16_t nameDown)
{
    return {QString::fromUtf16(kind), QString::fromUtf16(name), sideways, headingDown, nameDown};
}

} // namespace

TEST(SetupDataFile, ReadsTheFixtureAndWritesItBackByteForByte)
{
    ProgramState state;
    const SetupDataReadResult read = readSetupDataFile(state, FixturePath);
    EXPECT_TRUE(read.ok);
    EXPECT_TRUE(read.message.isEmpty());
    EXPECT_EQ(state.setupDataLoad, SetupDataLoad::Read);
    EXPECT_EQ(state.dataFileHeader, SetupDataFile::Header);
    // 3 + 17 * 2 + 3: header, size count and inscription count; 15 style lines plus a width and a
    // height per size; and three inscriptions.
    EXPECT_EQ(fixtureLines().size(), 3 + 17 * 2 + 3);

    ASSERT_EQ(state.sizes.count(), 2);
    const RegisteredSize &noshi = state.sizes.at(0);
    EXPECT_EQ(noshi.style(0), setting(u"熨斗袋　　　　", u"のし袋～標準", 0, 0, 0));
    EXPECT_EQ(noshi.style(1), setting(u"熨斗袋　　　　", u"のし袋～標準", 1, -2, 3));
    EXPECT_EQ(noshi.style(2), setting(u"熨斗袋　　　　", u"のし袋～標準", 0, 0, -1));
    // A size with no measures in the file reads back as 0 by 0.
    EXPECT_EQ(noshi.widthMm, 0);
    EXPECT_EQ(noshi.heightMm, 0);
    const RegisteredSize &strip = state.sizes.at(1);
    EXPECT_EQ(strip.style(0), setting(u"短冊（大）　　", u"ふつうの短冊", -3, 2, 0));
    EXPECT_EQ(strip.style(2), setting(u"短冊（大）　　", u"ふつうの短冊", 2, 1, 1));
    EXPECT_EQ(strip.widthMm, 60);
    EXPECT_EQ(strip.heightMm, 250);
    ASSERT_EQ(state.inscriptions.count(), 3);
    EXPECT_EQ(state.inscriptions.at(2), QStringLiteral("御霊前"));

    QTemporaryDir dir;
    const QString copy = dir.filePath(SetupDataFile::FileName);
    // An empty string from the writer means success; any text is a message for the user.
    EXPECT_EQ(writeSetupDataFile(state, copy), QString());
    // Writing the state just read reproduces the fixture exactly, so a plain round trip changes
    // nothing.
    EXPECT_EQ(bytesOf(copy), bytesOf(FixturePath));
}

TEST(SetupDataFile, GoldenFileWithNegativeShiftsAndCp932OnlyCharacters)
{
    // 髙 FB FC, 﨑 FA B1, ～ 81 60, － 81 7C, ∥ 81 61, ① 87 40: where CP932 and
    // plain Shift-JIS part ways.
    ProgramState state;
    // make gives all three styles the same kind and name; only the shifts are changed below.
    RegisteredSize size
        = RegisteredSize::make(QStringLiteral("短冊（特殊）　"), QStringLiteral("髙﨑様～専用－∥"), 60, 300);
    size.style(0).sidewaysShift = -2;
    // 32767 and -32768 are the int16_t limits and must survive formatting and reading unchanged.
    size.style(0).nameDownShift = 32767;
    size.style(1).sidewaysShift = -32768;
    size.style(1).headingDownShift = -1;
    size.style(1).nameDownShift = 5;
    size.style(2).headingDownShift = -10;
    state.sizes.append(size);
    for (const QString &text :
         {QStringLiteral("①御祝"), QStringLiteral("ａ，ｂ"), QStringLiteral("御礼,粗品")})
        state.inscriptions.append(text);

    QTemporaryDir dir;
    const QString path = dir.filePath(SetupDataFile::FileName);
    ASSERT_EQ(writeSetupDataFile(state, path), QString());
    const QByteArray golden = bytesOf(GoldenPath);
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(bytesOf(path), golden);
    // The size name must start a line in its CP932 bytes rather than being replaced or re-encoded.
    EXPECT_TRUE(golden.contains("\r\n\xfb\xfc\xfa\xb1"));
    // Numbers are written with one trailing blank and a leading blank where a sign would stand:
    // style 1's -32768, -1 and 5 appear as "-32768 ", "-1 " and " 5 ".
    EXPECT_TRUE(golden.contains("\r\n-32768 \r\n-1 \r\n 5 \r\n"));

    ProgramState reread;
    EXPECT_TRUE(readSetupDataFile(reread, GoldenPath).ok);
    ASSERT_EQ(reread.sizes.count(), 1);
    // Reading the golden file gives back the same size, shifts and measures included.
    EXPECT_EQ(reread.sizes.at(0), size);
    ASSERT_EQ(reread.inscriptions.count(), 3);
    // A comma no longer splits an item.
    EXPECT_EQ(reread.inscriptions.at(2), QStringLiteral("御礼,粗品"));
}

TEST(SetupDataFile, EachItemIsOneWholeLine)
{
    // Each line is paired with what parse should give back: ASCII blanks at the edges are trimmed,
    // one pair of enclosing quotes is removed, a lone leading quote stays, commas never split an
    // item, ideographic spaces are kept, and an empty line is an empty item.
    const struct
    {
        QString line;
        QString read;
    } items[] = {
        {QStringLiteral("  御祝  "), QStringLiteral("御祝")},
        {QStringLiteral("\"御礼\""), QStringLiteral("御礼")},
        {QStringLiteral("  \"寸志, 粗品\" "), QStringLiteral("寸志, 粗品")},
        {QStringLiteral("\"内祝"), QStringLiteral("\"内祝")},
        {QStringLiteral("祝,御入学"), QStringLiteral("祝,御入学")},
        {QStringLiteral("　寿　"), QStringLiteral("　寿　")},
        {QString(), QString()},
    };
    // Counts may carry blanks and a plus sign, so "  +7  " reads as 7; with "0" sizes the
    // inscription count follows the header's count line at once.
    QStringList lines{SetupDataFile::Header, QStringLiteral("0"), QStringLiteral("  +7  ")};
    for (const auto &item : items)
        lines << item.line;
    RegisteredSizeTable sizes;
    InscriptionList inscriptions;
    EXPECT_TRUE(SetupDataFile::parse(TextFile::joinCrLf(lines), sizes, inscriptions).complete);
    ASSERT_EQ(inscriptions.count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(inscriptions.at(i), items[i].read) << i;
}

TEST(SetupDataFile, TheOldFiveStripKindNameIsRenamedOnReading)
{
    QStringList lines = fixtureLines();
    lines[2] = QStringLiteral("短冊シートＢ５");  // style 0 of size 0
    lines[12] = QStringLiteral("短冊シートＢ５"); // style 2
    RegisteredSizeTable sizes;
    InscriptionList inscriptions;
    SetupDataFile::parse(TextFile::joinCrLf(lines), sizes, inscriptions);
    // Both changed styles read as the new kind name, while style 1, left as in the fixture, keeps
    // its own.
    for (int style = 0; style < NameStyleCount; ++style)
        EXPECT_EQ(sizes.at(0).style(style).kindName,
                  style == 1 ? QStringLiteral("熨斗袋　　　　") : QStringLiteral("短冊Ｂ５／５Ｐ"));
}

TEST(SetupDataFile, ADamagedFileKeepsOnlyEntriesReadCompletely)
{
    const QStringList whole = fixtureLines();
    QStringList badShift = whole;
    badShift[2 + 15 + 2] = QStringLiteral("abc");
    QStringList tooManySizes = whole;
    // 150 sizes are claimed but only two are present; the reader keeps those two and no
    // inscriptions.
    tooManySizes[1] = QStringLiteral(" 150 ");
    QStringList negativeCount = whole;
    negativeCount[1] = QStringLiteral("-1 ");
    // 102 sizes and 202 inscriptions are each one more than the kept counts of 101 and 201
    // expected below; size i gets height 100 + i, so the last size kept, size 100, has height 200.
    QStringList overCapacity{SetupDataFile::Header, SetupDataFile::formatInteger(102)};
    for (int i = 0; i < 102; ++i) {
        for (int s = 0; s < 3; ++s)
            overCapacity << QStringLiteral("熨斗袋　　　　") << QString::number(i) << " 0 "
                         << " 0 "
                         << " 0 ";
    }
    overCapacity << SetupDataFile::formatInteger(202);
    for (int j = 0; j < 202; ++j)
        overCapacity << QStringLiteral("御祝%1").arg(j);
    for (int i = 0; i < 102; ++i)
        overCapacity << SetupDataFile::formatInteger(i) << SetupDataFile::formatInteger(100 + i);

    // Cuts are counted in fixture lines. 24 lines stop 7 lines into the second size. 35 lines
    // reach two of the three inscriptions. 39 lines stop after the second size's width, so its
    // height stays 0. Whole tables followed by extra lines, extra bytes or undecodable bytes still
    // count as damaged, though every entry is kept.
    const struct
    {
        const char *what;
        QByteArray bytes;
        int sizes, inscriptions;
        int16_t lastHeight; // of the last size kept
    } cases[] = {
        {"cut inside the second size", encoded(whole.mid(0, 2 + 15 + 7)), 1, 0, 0},
        {"cut inside the inscriptions", encoded(whole.mid(0, 35)), 2, 2, 0},
        {"cut inside the widths", encoded(whole.mid(0, 39)), 2, 3, 0},
        {"a shift that is no number", encoded(badShift), 1, 0, 0},
        {"a size count beyond the sizes", encoded(tooManySizes), 2, 0, 0},
        {"a negative size count", encoded(negativeCount), 0, 0, 0},
        {"counts over the capacities", encoded(overCapacity), 101, 201, 200},
        {"an empty file", QByteArray(), 0, 0, 0},
        {"bytes that are not CP932", bytesOf(FixturePath).replace("\x82\xcc\x82\xb5", "\xff\xff"), 2, 3, 250},
        {"lines after the tables",
         encoded(whole + QStringList{QStringLiteral("御祝"), QStringLiteral(" 5 ")}), 2, 3, 250},
        {"bytes after the tables", bytesOf(FixturePath) + QByteArray(4096, '\0'), 2, 3, 250},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(SetupDataFile::FileName);
    // Each case overwrites the same path, and a fresh ProgramState keeps the cases apart.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path, c.bytes);
        ProgramState state;
        const SetupDataReadResult read = readSetupDataFile(state, path);
        EXPECT_FALSE(read.ok);
        EXPECT_FALSE(read.message.isEmpty());
        // A file not read whole marks the state Damaged, which setupDataFileNeedsWriting and
        // writeSetupDataFile consult later.
        EXPECT_EQ(state.setupDataLoad, SetupDataLoad::Damaged);
        EXPECT_EQ(state.sizes.count(), c.sizes);
        EXPECT_EQ(state.inscriptions.count(), c.inscriptions);
        if (c.sizes > 0) {
            EXPECT_EQ(state.sizes.at(c.sizes - 1).heightMm, c.lastHeight);
        }
        // Past the kept entries, entryOrAbsent gives an empty value rather than leftover data.
        EXPECT_EQ(state.sizes.entryOrAbsent(c.sizes), RegisteredSize{});
        EXPECT_EQ(state.inscriptions.entryOrAbsent(c.inscriptions), QString());
    }
}

TEST(SetupDataFile, TheExitRewritesTheFileWheneverTheTablesWereReadOrChanged)
{
    QTemporaryDir dir;
    const ProgramFolders folders(dir.filePath("program"), dir.filePath("data"));
    // The file lives in the data folder, not the program folder.
    const QString path = SetupDataFile::filePath(folders);
    EXPECT_EQ(path, dir.filePath("data/VozovevData.LOG"));

    // No file yet: nothing to write until something is registered, whatever it is.
    ProgramState first;
    EXPECT_TRUE(readSetupDataFile(first, path).ok);
    EXPECT_EQ(first.setupDataLoad, SetupDataLoad::Missing);
    // Missing with empty tables: there is nothing to save.
    EXPECT_FALSE(setupDataFileNeedsWriting(first));
    first.inscriptions.append(QStringLiteral("御祝"));
    EXPECT_TRUE(setupDataFileNeedsWriting(first));
    first.inscriptions.removeAt(0);
    // Removing the only item empties the tables again, and the need to write goes with it.
    EXPECT_FALSE(setupDataFileNeedsWriting(first));

    // Read whole: rewritten even unchanged, and even with every size deleted,
    // so deleted sizes stay deleted at the next start.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("data")));
    ASSERT_TRUE(QFile::copy(FixturePath, path));
    // Owner read and write let the later write replace the copy, whatever permissions the fixture
    // carries.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ProgramState second;
    ASSERT_TRUE(readSetupDataFile(second, path).ok);
    EXPECT_TRUE(setupDataFileNeedsWriting(second));
    second.sizes.clear();
    EXPECT_TRUE(setupDataFileNeedsWriting(second));
    // The emptied size table must be written so that the next start reads zero sizes.
    ASSERT_EQ(writeSetupDataFile(second, path), QString());

    ProgramState third;
    ASSERT_TRUE(readSetupDataFile(third, path).ok);
    EXPECT_EQ(third.sizes.count(), 0);
    // The inscriptions were untouched and come back as the fixture's three.
    EXPECT_EQ(third.inscriptions.count(), 3);
}

TEST(SetupDataFile, ADamagedFileStaysUntilTheUserChangesTheTablesAndIsThenKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(SetupDataFile::FileName);
    // 24 lines: one whole size and part of the second.
    const QByteArray damaged = encoded(fixtureLines().mid(0, 24));
    writeBytes(path, damaged);

    ProgramState state;
    EXPECT_FALSE(readSetupDataFile(state, path).ok);
    // A damaged file that is read and left unchanged is not overwritten at exit.
    EXPECT_FALSE(setupDataFileNeedsWriting(state));
    state.inscriptions.append(QStringLiteral("御礼"));
    ASSERT_TRUE(setupDataFileNeedsWriting(state));
    ASSERT_EQ(writeSetupDataFile(state, path), QString());
    // Before replacing a damaged file, the writer keeps its bytes unchanged under .bak.
    EXPECT_EQ(bytesOf(path + ".bak"), damaged);

    ProgramState next;
    EXPECT_TRUE(readSetupDataFile(next, path).ok);
    // The one size kept from the damaged file is written back alongside the new inscription.
    EXPECT_EQ(next.sizes.count(), 1);
    EXPECT_EQ(next.inscriptions.at(0), QStringLiteral("御礼"));
}

TEST(SetupDataFile, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    ProgramState state;
    ASSERT_TRUE(readSetupDataFile(state, FixturePath).ok);

    // The data folder cannot be made: a file stands where it belongs.
    writeBytes(dir.filePath("blocked"), "x");
    // A non-empty message reports the failure.
    EXPECT_NE(writeSetupDataFile(state, dir.filePath("blocked/VozovevData.LOG")), QString());

    // A damaged file whose copy cannot be kept is not replaced.
    const QString path = dir.filePath(SetupDataFile::FileName);
    // 30 lines: the first size whole, and the second two lines short of its 15.
    const QByteArray damaged = encoded(fixtureLines().mid(0, 30));
    writeBytes(path, damaged);
    ProgramState fromDamaged;
    readSetupDataFile(fromDamaged, path);
    fromDamaged.inscriptions.append(QStringLiteral("御礼"));
    // A non-empty folder at the .bak name keeps the copy from being made.
    ASSERT_TRUE(QDir().mkpath(path + ".bak/occupied"));
    EXPECT_NE(writeSetupDataFile(fromDamaged, path), QString());
    EXPECT_EQ(bytesOf(path), damaged);
    // A refused write leaves the state Damaged.
    EXPECT_EQ(fromDamaged.setupDataLoad, SetupDataLoad::Damaged);

    // A folder that refuses writing (not for a superuser) keeps the old file.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!QFile(dir.filePath("probe")).open(QIODevice::WriteOnly)) {
        EXPECT_NE(writeSetupDataFile(state, path), QString());
        EXPECT_EQ(bytesOf(path), damaged);
    }
    // Write permission is restored so QTemporaryDir can remove the folder.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(SetupDataFile, AFileThatCannotBeReadIsNeitherUsedNorOverwrittenUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(SetupDataFile::FileName);
    // A folder at the file's path exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(path)); // something that exists but is no file
    ProgramState state;
    const SetupDataReadResult read = readSetupDataFile(state, path);
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.message.isEmpty());
    EXPECT_EQ(state.setupDataLoad, SetupDataLoad::Unreadable);
    EXPECT_EQ(state.sizes.count(), 0);
    // An unreadable file leaves the tables empty and keeps the exit from writing over what is
    // there.
    EXPECT_FALSE(setupDataFileNeedsWriting(state));
}

TEST(SetupDataFile, AnEarlierKeptCopyIsNeverReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(SetupDataFile::FileName);
    // 20 lines: an earlier damaged copy already occupies .bak.
    const QByteArray earlier = encoded(fixtureLines().mid(0, 20));
    writeBytes(path + ".bak", earlier);
    const QByteArray damaged = encoded(fixtureLines().mid(0, 24));
    writeBytes(path, damaged);

    ProgramState state;
    EXPECT_FALSE(readSetupDataFile(state, path).ok);
    state.inscriptions.append(QStringLiteral("AAA"));
    ASSERT_EQ(writeSetupDataFile(state, path), QString());
    // The existing .bak is left as it was, and the new copy takes the next free number, .bak2.
    EXPECT_EQ(bytesOf(path + ".bak"), earlier);
    EXPECT_EQ(bytesOf(path + ".bak2"), damaged);

    // Later saves of the same run have nothing damaged left to keep.
    state.inscriptions.append(QStringLiteral("BBB"));
    ASSERT_EQ(writeSetupDataFile(state, path), QString());
    EXPECT_EQ(bytesOf(path + ".bak2"), damaged);
    EXPECT_FALSE(QFileInfo::exists(path + ".bak3"));
}

// Every damaged start keeps its original under a number of its own, however
// many came before, and the run's registrations are written.
TEST(SetupDataFile, EveryDamagedStartKeepsItsOriginalAndSavesTheRegistrations)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(SetupDataFile::FileName);
    QList<QByteArray> originals;
    // Each start writes a different damaged file, reads it, registers one inscription and saves,
    // so starts 1 to 11 keep their originals as .bak, .bak2 and so on up to .bak11.
    for (int start = 1; start <= 11; ++start) {
        // Each start finds the file cut short at another line.
        const QByteArray damaged = encoded(fixtureLines().mid(0, 20 + start));
        originals << damaged;
        writeBytes(path, damaged);
        ProgramState state;
        EXPECT_FALSE(readSetupDataFile(state, path).ok) << "start " << start;
        state.inscriptions.append(QStringLiteral("御礼%1").arg(start));
        ASSERT_TRUE(setupDataFileNeedsWriting(state));
        EXPECT_EQ(writeSetupDataFile(state, path), QString()) << "start " << start;

        ProgramState next;
        // After the save the file reads whole again, with this start's inscription last.
        EXPECT_TRUE(readSetupDataFile(next, path).ok) << "start " << start;
        EXPECT_TRUE(next.inscriptions.count() > 0
                    && next.inscriptions.at(next.inscriptions.count() - 1)
                        == QStringLiteral("御礼%1").arg(start))
            << "start " << start;
    }
    for (int number = 1; number <= 11; ++number) {
        // The first copy has no number; later ones are numbered from 2.
        const QString backup = path + ".bak" + (number == 1 ? QString() : QString::number(number));
        EXPECT_EQ(bytesOf(backup), originals.at(number - 1)) << backup.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path + ".bak12"));
}

// When no copy can be kept the message says why and which earlier copies
// the user may remove; the damaged file stays.
TEST(SetupDataFile, ACopyThatCannotBeKeptSaysWhyAndWhatMayGo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(SetupDataFile::FileName);
    // .bak and .bak2 are taken, and .bak3, the next free name, is a folder.
    writeBytes(path + ".bak", "first");
    writeBytes(path + ".bak2", "second");
    ASSERT_TRUE(QDir().mkpath(path + ".bak3"));
    const QByteArray damaged = encoded(fixtureLines().mid(0, 24));
    writeBytes(path, damaged);

    ProgramState state;
    readSetupDataFile(state, path);
    state.inscriptions.append(QStringLiteral("御礼"));
    const QString message = writeSetupDataFile(state, path);

    // The message names the file and the copy name that failed, says why the name failed, then
    // gives the range of earlier copies and their count; paths use native separators.
    const QString expected
        = QStringLiteral(
              "初期設定データファイル「%1」の控えを「%1.bak3」に残せなかったため、"
              "登録内容を書き込みませんでした。\n"
              "「%1.bak3」はファイルではないため、控えの名前に使えません。"
              "名前を変えるか、不要なら削除してください。\n"
              "以前の控え「%1.bak」から「%1.bak2」まで（2 個）は、中身を確かめたうえで削除してかまいません。")
              .arg(QDir::toNativeSeparators(path));
    EXPECT_EQ(message, expected);
    EXPECT_EQ(bytesOf(path), damaged);
}

namespace {

enum class NodeKind { Fifo, Device };

// Makes a FIFO or a character device (the numbers of /dev/null) at path;
// empty on success, else why not.
QString makeNode(NodeKind kind, const QString &path)
{
    // encodeName gives the path in the file system's encoding for the POSIX calls.
    const QByteArray name = QFile::encodeName(path);
    if (kind == NodeKind::Fifo)
        return ::mkfifo(name.constData(), 0600) == 0 ? QString() : QStringLiteral("mkfifo failed");
    // Making a character device usually needs root; where it fails, the test is skipped.
    return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
        ? QString()
        : QStringLiteral("cannot make a device node here (needs root)");
}

mode_t typeOf(const QString &path)
{
    struct stat status
    { };
    // lstat does not follow links, so a link's own type can be checked; 0 means the path could not
    // be examined.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

class DataFileNode : public ::testing::TestWithParam<NodeKind>
{ };

} // namespace

// The data file, through a link, is a FIFO or a device node and the tables
// changed: the save neither blocks on it nor replaces it, and says why.
TEST_P(DataFileNode, IsNeitherCopiedNorReplaced)
{
    QTemporaryDir dir;
    const QString node = dir.filePath("node");
    if (const QString why = makeNode(GetParam(), node); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const mode_t kind = typeOf(node);
    const QString path = dir.filePath(SetupDataFile::FileName);
    // The data file's path is a symbolic link to the node.
    ASSERT_TRUE(QFile::link(node, path));

    ProgramState state;
    // The node does not read as a whole setup data file.
    EXPECT_FALSE(readSetupDataFile(state, path).ok);
    state.inscriptions.append(QStringLiteral("御祝"));
    ASSERT_TRUE(setupDataFileNeedsWriting(state));

    // Before the fix the copy opened the FIFO and waited for a writer for
    // ever; a writer is supplied after a while so that the test still ends.
    auto write = std::async(std::launch::async, [&] { return writeSetupDataFile(state, path); });
    if (write.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the save blocked on the node";
        // Opening the FIFO for writing without blocking lets a reader that is waiting in open go
        // on.
        const int fd = ::open(QFile::encodeName(node).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    const QString message = write.get();

    EXPECT_NE(message, QString());
    // The node keeps its type, the data path is still a link, and no copy was made.
    EXPECT_EQ(typeOf(node), kind);
    EXPECT_EQ(typeOf(path), mode_t(S_IFLNK));
    EXPECT_FALSE(QFileInfo::exists(path + ".bak"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DataFileNode, ::testing::Values(NodeKind::Fifo, NodeKind::Device),
                         [](const auto &info) {
                             // Names the two instances Fifo and Device in test output.
                             return std::string(info.param == NodeKind::Fifo ? "Fifo" : "Device");
                         });

// An item keeps its edge blanks and its quotes across any number of saves.
TEST(SetupDataFile, TextItemsComeBackAsTheyWereAfterRepeatedSaves)
{
    // Items with blanks at one edge, enclosing or lone quotes, an inner quote, a trailing
    // ideographic space and an empty item.
    const QStringList items{QStringLiteral("  御祝"),     QStringLiteral("御祝  "), QStringLiteral(" "),
                            QStringLiteral("\"御霊前\""), QStringLiteral("\"  \""), QStringLiteral("\""),
                            QStringLiteral("内\"祝"),     QStringLiteral("寿　"),   QStringLiteral("")};
    RegisteredSizeTable sizes;
    // A kind name with a leading blank and a quoted size name put the same rules to the size
    // table.
    sizes.append(RegisteredSize::make(QStringLiteral(" 短冊（大）"), QStringLiteral("\"大\""), 60, 90));
    InscriptionList inscriptions;
    for (const QString &item : items)
        inscriptions.append(item);

    QString text = SetupDataFile::format(sizes, inscriptions);
    for (int save = 0; save < 3; ++save) {
        RegisteredSizeTable readSizes;
        InscriptionList readInscriptions;
        ASSERT_TRUE(SetupDataFile::parse(text, readSizes, readInscriptions).complete);
        ASSERT_EQ(readInscriptions.count(), items.size());
        for (int i = 0; i < items.size(); ++i)
            EXPECT_EQ(readInscriptions.at(i), items.at(i)) << "save " << save << ", item " << i;
        EXPECT_EQ(readSizes.at(0).style(1).kindName, QStringLiteral(" 短冊（大）"));
        EXPECT_EQ(readSizes.at(0).style(1).sizeName, QStringLiteral("\"大\""));
        // Each round formats what was just read, so any drift would build up over the three saves.
        text = SetupDataFile::format(readSizes, readInscriptions);
    }
    // Items the reader leaves alone are written bare, as the file always held them.
    EXPECT_EQ(SetupDataFile::formatText(QStringLiteral("御祝")), QStringLiteral("御祝"));
    // Edge blanks force enclosing quotes, so the reader, which trims and unquotes, gives the item
    // back unchanged.
    EXPECT_EQ(SetupDataFile::formatText(QStringLiteral("  御祝")), QStringLiteral("\"  御祝\""));
}
