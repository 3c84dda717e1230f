/*
 * Tests, with GoogleTest, how the rich-text box reads and writes RTF. Fixture files and content
 * built run by run are checked for their text, character formats, embedded objects and end-mark
 * format, and are written out and read back to the same document. Other tests check that the size
 * the writer predicts equals what it writes, that broken or oversized input fails with a byte
 * position or a named limit and leaves the box as it was, and that decoded pictures keep to a
 * shared byte budget while their original bytes are kept for saving. The helpers build runs
 * through the box's selection setters, format first and text last, and compare two documents
 * character by character.
 */
#include "platform/base/Cp932.h"
#include "platform/richtext/RichEdit.h"
#include "platform/richtext/RtfReadErrors.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "tests/support/PictureFiles.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace platform;
using testsupport::blankPng;
using testsupport::claimingSize;
using testsupport::jpegOf;
using testsupport::PngPixels;

namespace {

// Expected font faces. The "@" form is a separate face name, so it is compared as a distinct
// string, not as a variant of the plain one.
const QString Mincho = QStringLiteral("ＭＳ 明朝");
const QString VerticalMincho = QStringLiteral("@ＭＳ 明朝");
const QString PGothic = QStringLiteral("ＭＳ Ｐゴシック");
// In the round-trip test Grey is used before Red, and the expected colour table and \cf1 and \cf2
// depend on that order.
const QRgb Grey = qRgb(192, 192, 192);
const QRgb Red = qRgb(255, 0, 0);

// The file icon draws the file's name, which needs a GUI application.
void ensureGuiApplication()
{
    // Static, because QGuiApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "platform_rtf_test";
    static char *argv[] = {name, nullptr};
    // The application is created once and never deleted; later calls find the instance and do
    // nothing.
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
}

// Joins the fixtures directory, a string literal the build supplies, with the file name.
QString fixture(const char *name)
{
    return QStringLiteral(HF_FIXTURES_DIR "/") + QLatin1String(name);
}

// Returns an empty array when the file cannot be opened, so an unreadable file reaches the tests
// as empty data.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The expected character format of a run. Sizes are in points: 12.5 is written as \fs25, in
// half-points.
struct Style
{
    QString font;
    double size;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QRgb color = qRgb(0, 0, 0);
    int offset = 0;

    // The brace list must follow CharFormat's member order: font, size, the four flags, colour,
    // offset.
    CharFormat format() const { return {font, size, bold, italic, underline, strike, color, offset}; }
};

// One expected run: its text and the single format every character in it shares.
struct ExpectedRun
{
    QString text;
    Style style;
};

// Writes one run the way the layout does: formats at the caret, then text.
void appendRun(RichEdit &box, const QString &text, const Style &s)
{
    // Each setter changes the format at the caret. setSelText comes last, so the text is inserted
    // with every format set above.
    box.setSelFontName(s.font);
    box.setSelFontSize(s.size);
    box.setSelBold(s.bold);
    box.setSelItalic(s.italic);
    box.setSelUnderline(s.underline);
    box.setSelStrikeThru(s.strike);
    box.setSelColor(s.color);
    box.setSelCharOffset(s.offset);
    box.setSelText(text);
}

// Compares whole documents, not runs, so two ways of splitting the same formatting still match.
void expectSameContent(const RichEdit &actual, const RichEdit &expected)
{
    const RichDocument &a = actual.document();
    const RichDocument &e = expected.document();
    // Asserted first, so both documents have the same length and the index loop stays inside both.
    ASSERT_EQ(a.text(), e.text());
    for (qsizetype i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a.formatAt(i), e.formatAt(i)) << "character " << i;
        // Asserted before the dereference, so a missing object ends the test instead of
        // dereferencing null.
        ASSERT_EQ(bool(a.objectAt(i)), bool(e.objectAt(i))) << "character " << i;
        if (a.objectAt(i)) {
            EXPECT_TRUE(*a.objectAt(i) == *e.objectAt(i)) << "object at " << i;
        }
    }
    // The format of the final paragraph mark is compared on its own, because it has no character
    // in the text.
    EXPECT_EQ(a.endMarkFormat(), e.endMarkFormat());
}

} // namespace

TEST(Rtf, FixturesReadToTheirTextAndRuns)
{
    // U+FFFC stands in the text for each embedded object.
    const QString obj(QChar(0xFFFC));
    struct Case
    {
        const char *file;
        std::vector<ExpectedRun> runs;
        Style endMark;
    };
    // Each case lists the runs in order, then the end-mark format.
    const Case cases[] = {
        {"heading-richedit.nd2",
         {{"\r\n\r\n\r\n", {Mincho, 4}},
          {QString(11, u' '), {Mincho, 10}},
          {"御 祝\r\n", {VerticalMincho, 52}}},
         {VerticalMincho, 12}},
        {"name-richedit.nd2",
         {{"\r\n\r\n", {Mincho, 4}},
          {QString(5, u' '), {Mincho, 10}},
          {"山\uFA11", {Mincho, 36, true, false, false, false, Grey}},
          {"太", {Mincho, 36, true, false, false, false, Grey, 60}},
          {"郎", {Mincho, 36, true, false, false, false, Grey}},
          {"\r\n", {Mincho, 36, false, false, false, false, Grey}},
          {"𠮷田　花子 ABC\r\n", {PGothic, 12.5, false, false, false, false, Red}},
          {"ＴＥＬ 03-1234-5678", {PGothic, 12.5, false, true, true, true}}},
         {PGothic, 12.5}},
        {"objects-richedit.nd2",
         {{"\r\n\r\n   ", {Mincho, 12}},
          {obj, {Mincho, 12}},
          {"\r\n   ", {Mincho, 12}},
          {obj, {Mincho, 12}},
          {"\r\n以上", {Mincho, 12}}},
         {Mincho, 12}},
    };
    for (const Case &c : cases) {
        RichEdit box;
        const RichTextStatus status = box.loadFile(fixture(c.file));
        ASSERT_TRUE(status) << c.file << ": " << status.error.toStdString() << " at " << status.position;
        const FormattedText content = box.formattedText();
        // The run count is asserted first, so the loop below may index both lists.
        ASSERT_EQ(content.runs.size(), qsizetype(c.runs.size())) << c.file;
        QString text;
        for (size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(content.runs.at(i).text, c.runs[i].text) << c.file << " run " << i;
            EXPECT_EQ(content.runs.at(i).format, c.runs[i].style.format()) << c.file << " run " << i;
            // The runs joined must give the box's plain text exactly.
            text += c.runs[i].text;
        }
        EXPECT_EQ(box.text(), text) << c.file;
        EXPECT_EQ(content.endMarkFormat, c.endMark.format()) << c.file;
    }
}

TEST(Rtf, FixtureObjectsKeepTheirDataAndShowTheirPictures)
{
    RichEdit box;
    ASSERT_TRUE(box.loadFile(fixture("objects-richedit.nd2")));
    const RichDocument &doc = box.document();
    // In this fixture the first U+FFFC is a picture and the last one is an OLE package.
    const qsizetype picturePos = box.text().indexOf(QChar(0xFFFC));
    const qsizetype objectPos = box.text().lastIndexOf(QChar(0xFFFC));

    const EmbeddedObject &picture = *doc.objectAt(picturePos);
    EXPECT_EQ(picture.kind, EmbeddedObject::Kind::Picture);
    EXPECT_EQ(picture.picture.blipType, "pngblip");
    EXPECT_TRUE(picture.picture.data.startsWith("\x89PNG\r\n"));
    // Its compressed data is damaged: a placeholder shows at the picture's
    // goal size, 15 twips, which layout reads from the resolution.
    EXPECT_FALSE(picture.picture.image.isNull());
    const QImage shown = box.formattedText().runs.at(1).objectPicture;
    // Width divided by dots per meter gives meters; times 1440 twips per inch, divided by 0.0254
    // meters per inch, gives twips. The placeholder must come out at 15 twips, give or take 0.1.
    EXPECT_NEAR(shown.width() / double(shown.dotsPerMeterX()) * 1440 / 0.0254, 15.0, 0.1);

    const EmbeddedObject &package = *doc.objectAt(objectPos);
    EXPECT_EQ(package.kind, EmbeddedObject::Kind::OleObject);
    EXPECT_EQ(package.oleClass, "Package");
    // Only the first four bytes of the OLE data are checked, as they stand in the fixture.
    EXPECT_EQ(package.oleData.left(4), QByteArray::fromHex("01050000"));
    EXPECT_EQ(package.picture.blipType, "wmetafile8");
    // The package shows its metafile picture, so its run's picture is not null.
    EXPECT_FALSE(box.formattedText().runs.at(3).objectPicture.isNull());

    // Saved and read again, both objects are the same data.
    RichEdit again;
    // Reading back the box's own output must give the same objects, compared with their equality
    // operator.
    ASSERT_TRUE(again.setTextRTF(box.textRtf()));
    expectSameContent(again, box);
}

TEST(Rtf, EveryAttributeRoundTripsAndIsWrittenAsTheWindowsControlWrites)
{
    // The box starts empty with Mincho as its default face. Each appendRun then sets every
    // attribute, so no run depends on the default.
    RichEdit box;
    box.setDefaultFontName(Mincho);
    box.setText(QString());
    appendRun(box, QStringLiteral("\r\n\r\n"), {Mincho, 4});
    appendRun(box, QStringLiteral("  "), {Mincho, 10});
    appendRun(box, QStringLiteral("御祝"), {VerticalMincho, 52, true, false, false, false, Grey});
    appendRun(box, QStringLiteral("\r\n"), {VerticalMincho, 12});
    appendRun(box, QStringLiteral("𠮷\uFA11ｱ～"), {PGothic, 12.5, false, true, false, false, Red});
    appendRun(box, QStringLiteral("太"), {PGothic, 12.5, false, false, true, false, Red, 60});
    appendRun(box, QStringLiteral("x"), {PGothic, 12.5, false, false, false, true, Red, -40});
    // A font name holding ';', '{' and '}', and text holding RTF's special characters, a tab and
    // two characters outside the code page, all of which must be escaped.
    appendRun(box, QStringLiteral("a{b}c\\d;\té€"), {QStringLiteral("Arial;{x}"), 9});
    appendRun(box, QStringLiteral("\r\n"), {Mincho, 4});

    const QByteArray rtf = box.textRtf();
    for (const char *written : {"{\\rtf1\\ansi\\ansicpg932",
                                "\\fcharset128 \\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9;}",
                                "\\fcharset128 @\\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9;}",
                                "Arial\\'3b\\{x\\};",
                                "{\\colortbl ;\\red192\\green192\\blue192;\\red255\\green0\\blue0;}",
                                "\\fs8",
                                "\\fs25",
                                "\\fs104",
                                "\\b",
                                "\\i",
                                "\\ul",
                                "\\strike",
                                "\\cf1",
                                "\\cf2",
                                "\\up6",
                                "\\dn4",
                                "\\'8c\\'e4\\'8f\\'6a",
                                "\\u-10174?\\u-8265?\\'fa\\'b1\\'b1\\'81\\'60",
                                "a\\{b\\}c\\\\d;\\tab \\u233?\\u8364?",
                                "\\par\r\n"})
        EXPECT_TRUE(rtf.contains(written)) << written << "\n" << rtf.toStdString();

    RichEdit loaded;
    ASSERT_TRUE(loaded.setTextRTF(rtf));
    // The written RTF must read back to a document equal to the one built.
    expectSameContent(loaded, box);

    // Through a file as well.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("name.nd2"));
    // saveFile and loadFile must round-trip through a real file just as textRtf and setTextRTF do.
    ASSERT_TRUE(box.saveFile(path));
    RichEdit fromFile;
    ASSERT_TRUE(fromFile.loadFile(path));
    expectSameContent(fromFile, box);
}

TEST(Rtf, SelectionRtfCarriesExactlyTheSelectedCharacters)
{
    RichEdit source;
    appendRun(source, QStringLiteral("ab"), {Mincho, 10});
    appendRun(source, QStringLiteral("CD\r\n"), {PGothic, 20, true});
    appendRun(source, QStringLiteral("ef"), {Mincho, 10});
    // Characters 1 to 5 of "abCD\r\nef" are "bCD\r\n".
    source.setSelStart(1);
    source.setSelLength(5);
    const QByteArray selected = source.selRtf();

    RichEdit target;
    target.setText(QStringLiteral("[]"));
    // Inserted at index 1 of "[]", the fragment gives "[bCD\r\n]" and leaves the caret after it,
    // at 1 + 5 = 6.
    target.setSelStart(1);
    ASSERT_TRUE(target.setSelRTF(selected));
    EXPECT_EQ(target.text(), QStringLiteral("[bCD\r\n]"));
    EXPECT_EQ(target.selStart(), 6);
    // Characters 2 to 5, "CD\r\n", must carry the source's second run format.
    target.setSelStart(2);
    target.setSelLength(4);
    EXPECT_EQ(target.selFontName(), PGothic);
    EXPECT_EQ(target.selFontSize(), 20.0);
    EXPECT_EQ(target.selBold(), true);
}

TEST(Rtf, EmbeddedFilesAreInertDataThatSurviveSavingAndGoWithClearing)
{
    // The icon of a non-picture file draws text, so a GUI application must exist first.
    ensureGuiApplication();
    QTemporaryDir dir;
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    const QString imagePath = dir.filePath(QStringLiteral("mark.png"));
    ASSERT_TRUE(image.save(imagePath));
    const auto writeFile = [&dir](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    };
    // A script that would leave a ".ran" file beside itself if it ever ran.
    const QString script = writeFile("run-me.sh", "#!/bin/sh\ntouch \"$0.ran\"\n");
    const QString other = writeFile("案内.txt", "x");

    RichEdit box;
    box.setSelText(QStringLiteral("A"));
    // Each embed inserts one object at the caret and moves the caret past it.
    ASSERT_TRUE(box.embedFile(imagePath));
    ASSERT_TRUE(box.embedFile(script));
    ASSERT_TRUE(box.embedFile(other));
    // A missing file fails and inserts nothing, so the text below holds only three objects.
    EXPECT_FALSE(box.embedFile(dir.filePath(QStringLiteral("missing.png"))));
    EXPECT_EQ(box.text(), QStringLiteral("A\uFFFC\uFFFC\uFFFC"));
    EXPECT_EQ(box.selStart(), 4);

    const FormattedText content = box.formattedText();
    ASSERT_EQ(content.runs.size(), 4);
    // Converted first, because the format of the stored picture may differ from that of the source
    // image.
    EXPECT_EQ(content.runs.at(1).objectPicture.convertToFormat(QImage::Format_RGB32), image);
    // Any other file shows as an icon with its own name.
    EXPECT_EQ(content.runs.at(2).objectPicture.size(), content.runs.at(3).objectPicture.size());
    // The two icons are the same size but differ, because each draws its own file name.
    EXPECT_NE(content.runs.at(2).objectPicture, content.runs.at(3).objectPicture);

    RichEdit loaded;
    ASSERT_TRUE(loaded.setTextRTF(box.textRtf()));
    expectSameContent(loaded, box);
    // Index 2 is the script. Its bytes travel as OLE data, and the check below shows that reading
    // them never ran it.
    EXPECT_TRUE(loaded.document().objectAt(2)->oleData.contains("touch"));
    EXPECT_FALSE(QFile::exists(script + QStringLiteral(".ran")));

    // Clearing the text removes the objects along with it: no runs are left.
    loaded.setText(QString());
    EXPECT_TRUE(loaded.formattedText().runs.isEmpty());
}

// The size a save is measured by is the size of what is written, whatever
// the box holds and wherever a selection starts and ends: pictures on either
// side of a hex line's 64 bytes, an embedded file, formats and colours,
// characters written as bytes, as Unicode and as pairs of it, every one
// there is.
TEST(Rtf, TheWrittenSizeIsTheSizeOfWhatIsWritten)
{
    // The embedded file's icon needs a GUI application.
    ensureGuiApplication();
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("run-me.sh"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Forty lines, so the embedded file's data runs over many hex lines.
    file.write(QByteArray("#!/bin/sh\n").repeated(40));
    file.close();

    RichEdit box;
    appendRun(box, QStringLiteral("御祝\r\n"), {VerticalMincho, 52, true, false, false, false, Grey});
    // Picture sizes of 0 and 1 bytes, and sizes on either side of 64, the bytes a hex line holds.
    for (const qsizetype bytes : {0, 1, 63, 64, 65, 200}) {
        // Each picture arrives as \bin raw bytes, and the writer sets it down in its own form.
        ASSERT_TRUE(box.setSelRTF("{\\rtf1 {\\pict\\pngblip\\picwgoal300\\bin" + QByteArray::number(bytes)
                                  + ' ' + QByteArray(bytes, '\x7f') + "}}"));
        // Each run mixes a surrogate pair, code-page characters, RTF special characters and a tab,
        // with every format attribute set.
        appendRun(box, QStringLiteral("𠮷\uFA11ｱ{\\}\t"), {PGothic, 12.5, false, true, true, true, Red, -40});
    }
    ASSERT_TRUE(box.embedFile(script));
    appendRun(box, QStringLiteral("é€\r\n"), {QStringLiteral("Arial;{x}"), 9});

    const qsizetype size = box.document().size();
    // The predicted size for the whole document must equal textRtf's actual length.
    EXPECT_EQ(writtenRtfSize(box.document(), 0, size, RtfScope::WholeDocument), box.textRtf().size());
    // Every third start position, once with a single character and once with the whole rest, so
    // selections begin and end inside runs, pictures and pairs.
    for (qsizetype from = 0; from < size; from += 3) {
        for (const qsizetype count : {qsizetype(1), size - from}) {
            EXPECT_EQ(writtenRtfSize(box.document(), from, count, RtfScope::Selection),
                      writeRtf(box.document(), from, count, RtfScope::Selection).size())
                << "from " << from << ", " << count << " characters";
        }
    }

    // Every UTF-16 unit, each beside others in one run.
    QString every;
    // A char16_t that starts at 1 wraps to 0 after 0xFFFF, so the loop covers every unit from 1 to
    // 0xFFFF, lone surrogates included. CR and LF are left out, so every other unit lies in the
    // one run.
    for (char16_t unit = 1; unit != 0; ++unit) {
        if (unit != u'\r' && unit != u'\n')
            every += QChar(unit);
    }
    RichEdit all;
    all.setText(every);
    EXPECT_EQ(writtenRtfSize(all.document(), 0, all.document().size(), RtfScope::WholeDocument),
              all.textRtf().size());
}

// What does not read is told in Japanese: the reader's errors reach the
// user's message boxes as they are.
TEST(Rtf, DataThatDoesNotReadIsExplainedInJapanese)
{
    // error binds by reference to the reader's own message strings, so each is compared with the
    // exact text the reader returns.
    const struct
    {
        const char *name;
        QByteArray data;
        const QString &error;
    } cases[] = {
        {"plain text", "御祝", RtfReadErrors::NotRtf},
        {"empty", "", RtfReadErrors::NotRtf},
        {"unclosed group", "{\\rtf1 {\\b abc}", RtfReadErrors::GroupsNotClosed},
        {"ends in a control word", "{\\rtf1 abc\\", RtfReadErrors::EndsInControlWord},
        {"ends in a hex character", "{\\rtf1 \\'8", RtfReadErrors::EndsInHexCharacter},
        {"ends in binary data", "{\\rtf1 {\\pict\\bin999 ab}}", RtfReadErrors::EndsInBinaryData},
    };
    // Any run of two or more Latin letters counts as a Latin word.
    const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    for (const auto &c : cases) {
        RichEdit box;
        const RichTextStatus status = box.setTextRTF(c.data);
        EXPECT_EQ(status.error, c.error) << c.name;
        // "RTF" is the one Latin word the user is shown.
        QString words = status.error;
        // "RTF" is removed first, so it is the only Latin word allowed through.
        words.remove(QStringLiteral("RTF"));
        EXPECT_FALSE(words.contains(latinWord)) << c.name << ": " << status.error.toStdString();
    }
}

// Input that is not RTF, or RTF that is broken, never crashes, never hangs
// and never leaves a box half loaded. What can be read in full is read.
TEST(Rtf, BadInputFailsWithItsPositionOrReadsSafely)
{
    // A real file, cut short below to give a truncated input.
    const QByteArray heading = readAll(fixture("heading-richedit.nd2"));
    // Deep, yet within the nesting a box reads.
    const QByteArray deep = QByteArray(250, '{') + "x" + QByteArray(250, '}');
    // Since 37 is odd, (i * 37 + 11) mod 256 takes every byte value once in each 256 steps. The
    // 512 steps give each value twice, with braces and backslashes dropped so the junk stays plain
    // text.
    QByteArray junk;
    for (int i = 0; i < 512; ++i) {
        const char byte = static_cast<char>((i * 37 + 11) & 0xFF);
        if (byte != '{' && byte != '}' && byte != '\\')
            junk += byte;
    }
    struct Case
    {
        const char *name;
        QByteArray data;
        // The byte offset the reader reports. Cut-off data reports its end (15 and 258). A broken
        // control word or hex escape reports its backslash (10 and 7). \bin999 reports where its
        // data starts (21). Data that is not RTF reports 0.
        qint64 failsAt; // -1: reads
        QString text;
    };
    const Case cases[] = {
        {"empty file", "", 0, {}},
        {"text file", "\x8c\xe4\x8f\x6a\r\n", 0, {}},
        {"size record", readAll(fixture("name-richedit.ndb")), 0, {}},
        {"setup data file", readAll(fixture("VozovevData.LOG")), 0, {}},
        {"truncated file", heading.left(200), 200, {}},
        {"missing closing brace", "{\\rtf1 {\\b abc}", 15, {}},
        {"deep and unclosed", "{\\rtf1 " + QByteArray(250, '{') + "x", 258, {}},
        {"ends in a control word", "{\\rtf1 abc\\", 10, {}},
        {"ends in a hex character", "{\\rtf1 \\'8", 7, {}},
        {"binary data past the end", "{\\rtf1 {\\pict\\bin999 ab}}", 21, {}},
        {"huge font size", "{\\rtf1 \\fs99999999999999 a\\par}", -1, "a"},
        {"deep nesting", "{\\rtf1 " + deep + "}", -1, "x"},
        {"binary junk", "{\\rtf1 " + junk + "}", -1, {}},
        {"extra closing braces", "{\\rtf1 a}}}junk", -1, "a"},
        {"out-of-range numbers",
         "{\\rtf1 \\u99999999?\\uc99999\\u-5 skipped\\cf-7\\f-3\\dn2147483647 b}",
         -1,
         {}},
        {"bad hex digits", "{\\rtf1 a\\'zzb}", -1, "azzb"},
    };
    for (const Case &c : cases) {
        RichEdit box;
        // Text and a caret set beforehand, so a failed read can be shown to leave both untouched.
        box.setText(QStringLiteral("kept"));
        box.setSelStart(2);
        const QByteArray before = box.textRtf();
        // A failed read must emit no changed signal.
        QSignalSpy changes(&box, &RichEdit::changed);

        const RichTextStatus status = box.setTextRTF(c.data);
        if (c.failsAt >= 0) {
            EXPECT_FALSE(status) << c.name;
            EXPECT_FALSE(status.error.isEmpty()) << c.name;
            EXPECT_EQ(status.position, c.failsAt) << c.name;
            EXPECT_EQ(box.textRtf(), before) << c.name;
            EXPECT_EQ(box.selStart(), 2) << c.name;
            EXPECT_TRUE(changes.isEmpty()) << c.name;
        } else {
            EXPECT_TRUE(status) << c.name << ": " << status.error.toStdString();
            // A case written with {} has a null QString, and its text is not checked.
            if (!c.text.isNull()) {
                EXPECT_EQ(box.text(), c.text) << c.name;
            }
            // Whatever was read writes out and reads back the same.
            RichEdit again;
            // Whatever was read must itself write and read back to the same text.
            ASSERT_TRUE(again.setTextRTF(box.textRtf())) << c.name;
            EXPECT_EQ(again.text(), box.text()) << c.name;
        }
        // The selection reader takes the same data the same way.
        RichEdit fragment;
        // The selection reader succeeds or fails on the same inputs as the whole-text reader.
        EXPECT_EQ(bool(fragment.setSelRTF(c.data)), c.failsAt < 0) << c.name;
    }

    RichEdit box;
    ASSERT_TRUE(box.setTextRTF("{\\rtf1 \\fs99999999 a}"));
    box.setSelLength(1);
    // The huge \fs is clamped to 1638 points.
    EXPECT_EQ(box.selFontSize(), 1638.0);
    // A missing file fails and leaves the previous content, "a", in place.
    const RichTextStatus missing = box.loadFile(QStringLiteral("/nonexistent/file.nd2"));
    EXPECT_FALSE(missing);
    EXPECT_EQ(box.text(), QStringLiteral("a"));
}

TEST(Rtf, DecodedPicturesStayWithinTheBudgetAndKeepTheirBytes)
{
    // Clear pictures, small as files, that hold 40% of the budget each when
    // decoded: the third is over the budget and shows the placeholder.
    const int side = int(std::sqrt(EmbeddedPicture::DecodeBudgetBytes * 0.4 / 4));
    QImage big(side, side, QImage::Format_ARGB32);
    // Fully transparent, so the PNG is small as a file while large decoded.
    big.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && big.save(&buffer, "PNG"));
    const QByteArray size = QByteArray::number(side);
    const QByteArray pict = "{\\pict\\pngblip\\picw" + size + "\\pich" + size + " " + png.toHex() + "}";
    RichEdit box;
    ASSERT_TRUE(box.setTextRTF("{\\rtf1 " + pict + pict + pict + "}"));
    const RichDocument &doc = box.document();
    ASSERT_EQ(doc.size(), 3);
    for (qsizetype i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const EmbeddedPicture &picture = doc.objectAt(i)->picture;
        EXPECT_EQ(picture.data, png);
        // Only the first two decode at full size; the third is the placeholder.
        EXPECT_EQ(picture.image.width() == side, i < 2);
    }
    // Saved, the placeholder's picture goes back as it came.
    RichEdit reread;
    ASSERT_TRUE(reread.setTextRTF(box.textRtf()));
    ASSERT_EQ(reread.document().size(), 3);
    // The placeholder keeps its original bytes and writes them back unchanged.
    EXPECT_EQ(reread.document().objectAt(2)->picture.data, png);

    // A picture of 16-bit channels decodes at eight bytes a pixel and is
    // kept, and counted, at four, as it draws and prints: one of 70% of the
    // budget while decoded keeps 35%, and the picture of 40% after it still
    // fits; one that would keep 110% does not decode at all.
    const auto deepPict = [](double budgetShare) {
        // Eight bytes a pixel for RGBX64, so decoding takes budgetShare of the budget, while the
        // picture kept at four bytes takes half of that.
        const int deepSide = int(std::sqrt(EmbeddedPicture::DecodeBudgetBytes * budgetShare / 8));
        QImage deep(deepSide, deepSide, QImage::Format_RGBX64);
        deep.fill(Qt::white);
        QByteArray deepPng;
        QBuffer deepBuffer(&deepPng);
        deepBuffer.open(QIODevice::WriteOnly);
        deep.save(&deepBuffer, "PNG");
        const QByteArray deepSize = QByteArray::number(deepSide);
        return "{\\pict\\pngblip\\picw" + deepSize + "\\pich" + deepSize + " " + deepPng.toHex() + "}";
    };
    RichEdit deepBox;
    // 0.7 decoded is kept as 35%; with the 40% picture after it that makes 75%, and both decode.
    ASSERT_TRUE(deepBox.setTextRTF("{\\rtf1 " + deepPict(0.7) + pict + "}"));
    const EmbeddedPicture &deep = deepBox.document().objectAt(0)->picture;
    EXPECT_EQ(deep.image.width(), int(std::sqrt(EmbeddedPicture::DecodeBudgetBytes * 0.7 / 8)));
    // The 64-bit picture is kept as 32-bit RGB.
    EXPECT_EQ(deep.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(deepBox.document().objectAt(1)->picture.image.width(), side);
    RichEdit tooDeep;
    // 2.2 would keep 110%, so it is not decoded and is marked over budget.
    ASSERT_TRUE(tooDeep.setTextRTF("{\\rtf1 " + deepPict(2.2) + "}"));
    EXPECT_EQ(tooDeep.document().objectAt(0)->picture.standIn, PictureStandIn::OverBudget);
}

TEST(Rtf, APictureIsDecodedAtNoMoreThanItPrintsAtAndSavedAsItCame)
{
    // \picwgoal and \pichgoal in twips; 1417 twips (25 mm) at 600 dpi are
    // 590.4 dots.
    const struct
    {
        QSize own;
        QByteArray shown;
        QSize decoded;
    } cases[] = {
        {{2000, 2000}, "\\picwgoal1417\\pichgoal1417", {591, 591}},
        {{2000, 2000}, "\\picwgoal2834\\pichgoal2834\\picscalex50\\picscaley50", {591, 591}},
        {{2000, 2000}, "\\picwgoal1417\\pichgoal2834", {591, 1181}},
        {{400, 300}, "\\picwgoal1417\\pichgoal1417", {400, 300}},
        {{1000, 800}, "", {1000, 800}}, // shown at its own resolution
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        QImage image(c.own, QImage::Format_Mono);
        image.fill(1);
        QByteArray png;
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
        const QByteArray pict = "{\\pict\\pngblip\\picw" + QByteArray::number(c.own.width()) + "\\pich"
            + QByteArray::number(c.own.height()) + c.shown + " " + png.toHex() + "}";
        RichEdit box;
        ASSERT_TRUE(box.setTextRTF("{\\rtf1 " + pict + "}"));
        const EmbeddedPicture &picture = box.document().objectAt(0)->picture;
        EXPECT_EQ(picture.image.size(), c.decoded);
        // It shows at its shown size whatever it was decoded at.
        const QImage shown = box.formattedText().runs.at(0).objectPicture;
        // Converted to twips as in the fixture test, and allowed 1 twip of rounding.
        EXPECT_NEAR(shown.width() / double(shown.dotsPerMeterX()) * 1440 / 0.0254, picture.shownWidthTwips(),
                    1.0);
        EXPECT_NEAR(shown.height() / double(shown.dotsPerMeterY()) * 1440 / 0.0254,
                    picture.shownHeightTwips(), 1.0);
        // Saved, it keeps the bytes it came with.
        RichEdit reread;
        ASSERT_TRUE(reread.setTextRTF(box.textRtf()));
        // The bytes saved are the original PNG, not the smaller decoded image.
        EXPECT_EQ(reread.document().objectAt(0)->picture.data, png);
    }
}

namespace {

// Sets the same goal size for width and height and writes the picture data as hex.
QByteArray pictShownAt(const QByteArray &blip, const QByteArray &bytes, int goalTwips)
{
    const QByteArray goal = QByteArray::number(goalTwips);
    return "{\\pict\\" + blip + "\\picwgoal" + goal + "\\pichgoal" + goal + " " + bytes.toHex() + "}";
}

} // namespace

// The budget counts the image the program keeps; what a decode holds on
// its way (the coefficients of a progressive JPEG, the whole of an
// interlaced PNG at the picture's own size) is the decoder's own to bound.
// A header that claims more than its data could hold is the placeholder,
// counted as over the budget, its bytes kept.
TEST(Rtf, TheDecodeBudgetCountsWhatIsKept)
{
    // 1417 twips at 600 dpi is 590.4 dots, decoded at 591.
    const QSize kept(591, 591); // 25 mm at 600 dpi
    QImage white(4096, 4096, QImage::Format_RGB32);
    white.fill(Qt::white);
    // A small image whose header is then altered to claim a far larger size.
    const QImage small = white.copy(0, 0, 16, 16);
    const struct
    {
        const char *what;
        QByteArray blip;
        QByteArray bytes;
        bool decoded;
    } cases[] = {
        // 4096 by 4096 pixels of three colours hold 48 MB of coefficients.
        {"progressive JPEG", "jpegblip", jpegOf(white, true), true},
        {"sequential JPEG", "jpegblip", jpegOf(white, false), true},
        {"progressive JPEG claiming 30000 pixels", "jpegblip", claimingSize(jpegOf(small, true), 30000),
         false},
        // Scaled by an eighth in the decoder, it would be 3750 pixels wide.
        {"sequential JPEG claiming 30000 pixels", "jpegblip", claimingSize(jpegOf(small, false), 30000),
         false},
        // Decoded whole at four bytes a pixel, 4000 pixels take 64 MB.
        {"interlaced PNG", "pngblip", blankPng(4000, PngPixels::OneBitGrey, true), true},
        {"PNG", "pngblip", blankPng(2000, PngPixels::OneBitGrey, false), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.isEmpty());
        RichEdit box;
        ASSERT_TRUE(box.setTextRTF("{\\rtf1 " + pictShownAt(c.blip, c.bytes, 1417) + "}"));
        const EmbeddedPicture &picture = box.document().objectAt(0)->picture;
        // A placeholder is 32 by 32 pixels; a decoded picture is at its print size.
        EXPECT_EQ(picture.image.size(), c.decoded ? kept : QSize(32, 32));
        EXPECT_EQ(picture.standIn, c.decoded ? PictureStandIn::None : PictureStandIn::OverBudget);
        // Decoded or not, every picture keeps its bytes exactly and writes them back.
        EXPECT_EQ(picture.data, c.bytes);
        RichEdit reread;
        ASSERT_TRUE(reread.setTextRTF(box.textRtf()));
        EXPECT_EQ(reread.document().objectAt(0)->picture.data, c.bytes);
    }
}

// Ten pictures of 2000 pixels shown 60 mm wide decode at 1417 pixels, 8 MB
// each: six fit the budget, and the four after them are counted as left out.
TEST(Rtf, PicturesLeftOutByTheBudgetAreCounted)
{
    // 3402 twips at 600 dpi is 1417.5 dots, decoded at 1418 pixels a side: about 8 MB at four
    // bytes a pixel.
    const QByteArray pict = pictShownAt("pngblip", blankPng(2000, PngPixels::Rgba, false), 3402);
    RichEdit box;
    ASSERT_TRUE(box.setTextRTF("{\\rtf1 " + pict.repeated(10) + "}"));
    // The count maps each kind of placeholder to its number: only over-budget, four times.
    EXPECT_EQ(box.pictureStandIns(), (PictureStandInCounts{{PictureStandIn::OverBudget, 4}}));
    // Index 5, the sixth picture, is the last that fits.
    EXPECT_EQ(box.document().objectAt(5)->picture.image.width(), 1418);
    EXPECT_EQ(box.document().objectAt(6)->picture.standIn, PictureStandIn::OverBudget);
}

TEST(Rtf, AFileBeyondWhatABoxHoldsIsRefusedNamingTheLimitAndChangesNothing)
{
    const auto raised = [](qsizetype count) {
        QByteArray out;
        for (qsizetype i = 1; i <= count; ++i)
            out += "\\up" + QByteArray::number(i) + " a";
        return out;
    };
    // The CP932 bytes of one kanji, counted as one character each time it repeats.
    const QByteArray celebration = Cp932::encode(QStringLiteral("祝"));
    // Each body at the limit, as it is and with one more.
    const struct
    {
        const char *what;
        std::function<QByteArray(qsizetype)> body;
        qsizetype limit;
        QString refusal;
    } cases[] = {
        {"characters", [](qsizetype n) { return QByteArray("a").repeated(n); }, RichEdit::LargestCharacters,
         QStringLiteral("文字数が多すぎます（32766 文字まで）。")},
        {"raw Shift-JIS characters", [&](qsizetype n) { return celebration.repeated(n); },
         RichEdit::LargestCharacters, QStringLiteral("文字数が多すぎます（32766 文字まで）。")},
        {"paragraphs", [](qsizetype n) { return QByteArray("\\par ").repeated(n) + "a"; },
         RichEdit::LargestParagraphs, QStringLiteral("段落が多すぎます（4096 段落まで）。")},
        {"formats", raised, RichEdit::LargestFormats, QStringLiteral("書式が多すぎます（4096 種類まで）。")},
        {"pictures", [](qsizetype n) { return QByteArray("{\\pict\\pngblip 00}").repeated(n); },
         RichEdit::LargestObjects, QStringLiteral("図やオブジェクトが多すぎます（256 個まで）。")},
        // Groups inside the document's own, one kanji in the deepest.
        {"nested groups",
         [&](qsizetype n) { return QByteArray("{").repeated(n) + celebration + QByteArray("}").repeated(n); },
         RtfLimits::DeepestGroups - 1, QStringLiteral("グループの入れ子が深すぎます（256 段まで）。")},
        {"font name",
         [](qsizetype n) {
             return "{\\fonttbl{\\f0\\fcharset0 " + QByteArray("M").repeated(n) + ";}}\\f0 a";
         },
         RtfLimits::LongestFontName, QStringLiteral("フォント名が長すぎます（256 文字まで）。")},
        {"Japanese font name",
         [&](qsizetype n) { return "{\\fonttbl{\\f0\\fcharset128 " + celebration.repeated(n) + ";}}\\f0 a"; },
         RtfLimits::LongestFontName, QStringLiteral("フォント名が長すぎます（256 文字まで）。")},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RichEdit box;
        // Each case starts from one character that a refused load must leave in place.
        box.setText(QStringLiteral("寿"));
        QSignalSpy changed(&box, &RichEdit::changed);
        const QString file = dir.filePath(QStringLiteral("half.nd2"));
        // Over the limit first, then exactly at it. The refusal must leave the count at 0, and the
        // load that follows must raise it to 1.
        for (const qsizetype extra : {1, 0}) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            // The header names code page 932, so the raw kanji bytes are read as Shift-JIS.
            out.write("{\\rtf1\\ansi\\ansicpg932 " + c.body(c.limit + extra) + "}");
            out.close();
            const RichTextStatus loaded = box.loadFile(file);
            if (extra == 1) {
                EXPECT_FALSE(loaded);
                EXPECT_EQ(loaded.error, c.refusal);
                // A limit refusal has no byte position and reports -1.
                EXPECT_EQ(loaded.position, -1);
                EXPECT_EQ(box.text(), QStringLiteral("寿"));
                EXPECT_EQ(changed.count(), 0);
            } else {
                EXPECT_TRUE(loaded) << loaded.error.toStdString();
                EXPECT_EQ(changed.count(), 1);
            }
        }
    }
}

// A file under 8 MB beyond what a box holds names the limit it passed, not
// the file size it is far below.
TEST(Rtf, ASmallFileBeyondALimitIsNotCalledTooLarge)
{
    // 40000 kanji in 80000 bytes: far under any size limit, but over 32766 characters.
    RichEdit box;
    const RichTextStatus loaded = box.setTextRTF("{\\rtf1\\ansi\\ansicpg932 "
                                                 + Cp932::encode(QStringLiteral("御")).repeated(40000) + "}");
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.error, QStringLiteral("文字数が多すぎます（32766 文字まで）。"));
}

// A pasted fragment keeps to the nesting and font-name limits too, whatever
// box it goes into.
TEST(Rtf, EveryReadKeepsToTheNestingAndFontNameLimits)
{
    RichEdit box;
    // 300 nested groups pass the 256-level limit even in a paste into an empty box.
    const RichTextStatus deep = box.setSelRTF("{\\rtf1 " + QByteArray("{").repeated(300) + "a"
                                              + QByteArray("}").repeated(300) + "}");
    EXPECT_FALSE(deep);
    EXPECT_EQ(deep.error, QStringLiteral("グループの入れ子が深すぎます（256 段まで）。"));
    const RichTextStatus named
        = box.setSelRTF("{\\rtf1{\\fonttbl{\\f0 " + QByteArray("M").repeated(4096) + ";}}\\f0 a}");
    EXPECT_FALSE(named);
    EXPECT_EQ(named.error, QStringLiteral("フォント名が長すぎます（256 文字まで）。"));
    // Neither refused paste inserted anything.
    EXPECT_TRUE(box.text().isEmpty());
}
