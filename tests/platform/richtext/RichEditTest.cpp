#include "platform/richtext/RichEdit.h"
#include "platform/richtext/RtfWriter.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace platform;

namespace {

const QString Mincho = QStringLiteral("ＭＳ 明朝");
const QString VerticalMincho = QStringLiteral("@ＭＳ 明朝");
const QRgb Grey = qRgb(192, 192, 192);

CharFormat format(const QString &font, double size)
{
    CharFormat f;
    f.fontName = font;
    f.sizePt = size;
    return f;
}

// The runs as (text, format) pairs, for comparing with what a test expects.
std::vector<std::pair<QString, CharFormat>> runsOf(const RichEdit &box)
{
    std::vector<std::pair<QString, CharFormat>> runs;
    for (const FormattedRun &run : box.formattedText().runs)
        runs.emplace_back(run.text, run.format);
    return runs;
}

// Loads a letter and a picture whose hex lines (two digits a byte, 64 bytes
// a line ended by CR LF) take the box's file to just under `bytes`, then
// types a letter a byte for the rest; the caret ends behind them.
void fillFileTo(RichEdit &box, qint64 bytes)
{
    const auto load = [&box](qsizetype pictureBytes) {
        const QByteArray picture = "{\\pict\\pngblip\\bin" + QByteArray::number(pictureBytes) + ' '
            + QByteArray(pictureBytes, '\0') + '}';
        ASSERT_TRUE(box.setTextRTF("{\\rtf1 a" + picture + "}"));
    };
    load(0);
    load((bytes - box.textRtf().size()) / (64 * 2 + 2) * 64);
    box.setSelStart(int(box.text().size()));
    ASSERT_TRUE(box.setSelText(QString(bytes - box.textRtf().size(), u'a')));
    ASSERT_EQ(box.textRtf().size(), bytes);
}

} // namespace

// How the layout writes a half: formats on the empty selection, then selText.
TEST(RichEdit, InsertionFormatCarriesOverToEachInsertAtTheCaret)
{
    RichEdit box;
    box.setDefaultFontName(Mincho);
    box.setText(QString());
    box.setSelFontSize(4);
    box.setSelText(QStringLiteral("\r\n\r\n"));
    box.setSelFontSize(10);
    box.setSelText(QStringLiteral("  "));
    box.setSelFontName(VerticalMincho);
    box.setSelFontSize(52);
    box.setSelColor(Grey);
    box.setSelBold(true);
    for (const char16_t *piece : {u"御", u" ", u"祝", u"\r\n"})
        box.setSelText(QString::fromUtf16(piece));
    box.setSelBold(false);
    box.setSelFontSize(12);

    EXPECT_EQ(box.text(), QStringLiteral("\r\n\r\n  御 祝\r\n"));
    EXPECT_EQ(box.selStart(), box.text().size());
    EXPECT_EQ(box.selLength(), 0);

    CharFormat heading = format(VerticalMincho, 52);
    heading.color = Grey;
    heading.bold = true;
    const std::vector<std::pair<QString, CharFormat>> expected = {
        {QStringLiteral("\r\n\r\n"), format(Mincho, 4)},
        {QStringLiteral("  "), format(Mincho, 10)},
        {QStringLiteral("御 祝\r\n"), heading},
    };
    EXPECT_EQ(runsOf(box), expected);

    // The empty last line takes what was set at the caret; it is read back.
    CharFormat endMark = format(VerticalMincho, 12);
    endMark.color = Grey;
    EXPECT_EQ(box.formattedText().endMarkFormat, endMark);
    EXPECT_EQ(box.selFontSize(), 12.0);
    EXPECT_EQ(box.selBold(), false);
}

TEST(RichEdit, MixedSelectionReadsAsNoValue)
{
    struct Case
    {
        const char *attribute;
        std::function<void(RichEdit &)> setOnSelection;
        std::function<bool(const RichEdit &)> hasValue;
    };
    const Case cases[] = {
        {"font", [](RichEdit &b) { b.setSelFontName(QStringLiteral("ＭＳ ゴシック")); },
         [](const RichEdit &b) { return b.selFontName().has_value(); }},
        {"size", [](RichEdit &b) { b.setSelFontSize(12.5); },
         [](const RichEdit &b) { return b.selFontSize().has_value(); }},
        {"bold", [](RichEdit &b) { b.setSelBold(true); },
         [](const RichEdit &b) { return b.selBold().has_value(); }},
        {"italic", [](RichEdit &b) { b.setSelItalic(true); },
         [](const RichEdit &b) { return b.selItalic().has_value(); }},
        {"underline", [](RichEdit &b) { b.setSelUnderline(true); },
         [](const RichEdit &b) { return b.selUnderline().has_value(); }},
        {"strike", [](RichEdit &b) { b.setSelStrikeThru(true); },
         [](const RichEdit &b) { return b.selStrikeThru().has_value(); }},
        {"colour", [](RichEdit &b) { b.setSelColor(Grey); },
         [](const RichEdit &b) { return b.selColor().has_value(); }},
        {"offset", [](RichEdit &b) { b.setSelCharOffset(60); },
         [](const RichEdit &b) { return b.selCharOffset().has_value(); }},
    };
    for (const Case &c : cases) {
        RichEdit box;
        box.setText(QStringLiteral("ab"));
        box.setSelStart(0);
        box.setSelLength(1);
        c.setOnSelection(box);
        EXPECT_TRUE(c.hasValue(box)) << c.attribute << ": one character";
        box.setSelLength(2);
        EXPECT_FALSE(c.hasValue(box)) << c.attribute << ": two formats";
        box.setSelStart(2);
        EXPECT_TRUE(c.hasValue(box)) << c.attribute << ": the caret";
    }

    // A paragraph mark in another size does not make a selection mixed.
    RichEdit box;
    box.setText(QStringLiteral("a\r\nb"));
    box.setSelStart(1);
    box.setSelLength(2);
    box.setSelFontSize(4);
    box.setSelStart(0);
    box.setSelLength(4);
    EXPECT_EQ(box.selFontSize(), 10.0);
}

TEST(RichEdit, RefusedValuesChangeNothing)
{
    RichEdit box;
    box.setText(QStringLiteral("abc"));
    box.setSelStart(1);
    box.setSelLength(1);
    const QByteArray before = box.textRtf();
    QSignalSpy changes(&box, &RichEdit::changed);

    for (const double size : {0.0, -1.0, 0.01, 1638.5, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(box.setSelFontSize(size)) << size;
    EXPECT_FALSE(box.setSelFontName(QString()));
    EXPECT_FALSE(box.setSelStart(-1));
    EXPECT_FALSE(box.setSelLength(-1));
    EXPECT_EQ(box.textRtf(), before);
    EXPECT_EQ(box.selStart(), 1);
    EXPECT_EQ(box.selLength(), 1);
    EXPECT_EQ(changes.count(), 0);

    // The sizes at both ends that are taken, kept in twentieths of a point.
    EXPECT_TRUE(box.setSelFontSize(1638));
    EXPECT_TRUE(box.setSelFontSize(12.33));
    EXPECT_EQ(box.selFontSize(), 12.35);
}

TEST(RichEdit, SelTextReplacesTheSelectionInItsFirstFormat)
{
    RichEdit box;
    box.setText(QStringLiteral("AAbb"));
    box.setSelStart(0);
    box.setSelLength(2);
    box.setSelBold(true);
    box.setSelStart(1);
    box.setSelLength(2);
    box.setSelText(QStringLiteral("x\ny"));

    EXPECT_EQ(box.text(), QStringLiteral("Ax\r\nyb"));
    EXPECT_EQ(box.selStart(), 5);
    EXPECT_EQ(box.selLength(), 0);
    box.setSelStart(1);
    box.setSelLength(4);
    EXPECT_EQ(box.selBold(), true);

    // A selection edge inside "\r\n" moves out of the pair.
    box.setSelStart(3);
    EXPECT_EQ(box.selStart(), 2);
    box.setSelLength(1);
    EXPECT_EQ(box.selText(), QStringLiteral("\r\n"));
    // Past the end the caret stops at the end.
    box.setSelStart(99);
    EXPECT_EQ(box.selStart(), 6);
}

TEST(RichEdit, ClearingRemovesTextAndObjectsButKeepsTheBoxSettings)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("memo.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("memo");
    file.close();

    RichEdit box;
    box.setVertical(true);
    box.setRightMargin(148);
    box.setDefaultFontName(Mincho);
    box.setSelFontName(QStringLiteral("ＭＳ ゴシック"));
    box.setSelText(QStringLiteral("御祝"));
    ASSERT_TRUE(box.embedFile(path));
    ASSERT_EQ(box.text().size(), 3);

    box.setText(QString());
    EXPECT_EQ(box.text(), QString());
    EXPECT_TRUE(box.formattedText().runs.isEmpty());
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selFontName(), Mincho);
    EXPECT_FALSE(box.canUndo());
    EXPECT_TRUE(box.isVertical());
    EXPECT_EQ(box.rightMargin(), 148);

    // Loading keeps vertical writing too; RTF does not carry it.
    ASSERT_TRUE(box.setTextRTF("{\\rtf1 abc\\par}"));
    EXPECT_TRUE(box.isVertical());
    EXPECT_FALSE(box.textRtf().contains("vert"));
}

TEST(RichEdit, UndoTakesBackTheLastEdits)
{
    RichEdit box;
    box.setSelText(QStringLiteral("ab"));
    box.setSelText(QStringLiteral("c"));
    box.setSelStart(0);
    box.setSelLength(3);
    box.setSelBold(true);

    ASSERT_TRUE(box.undo());
    EXPECT_EQ(box.text(), QStringLiteral("abc"));
    EXPECT_EQ(box.selBold(), false);
    ASSERT_TRUE(box.undo());
    EXPECT_EQ(box.text(), QStringLiteral("ab"));
    EXPECT_EQ(box.selStart(), 2);

    // Loading a whole box starts a new history.
    ASSERT_TRUE(box.setTextRTF("{\\rtf1 xyz\\par}"));
    EXPECT_FALSE(box.canUndo());
    EXPECT_FALSE(box.undo());
    EXPECT_EQ(box.text(), QStringLiteral("xyz"));
}

TEST(RichEdit, EveryEditSignalsAChangeAndNothingElseDoes)
{
    struct Case
    {
        const char *action;
        std::function<void(RichEdit &)> run;
        bool notifies;
    };
    const Case cases[] = {
        {"insert", [](RichEdit &b) { b.setSelText(QStringLiteral("x")); }, true},
        {"restyle a selection", [](RichEdit &b) { b.setSelLength(2); b.setSelItalic(true); }, true},
        {"set the text", [](RichEdit &b) { b.setText(QStringLiteral("new")); }, true},
        {"clear", [](RichEdit &b) { b.setText(QString()); }, true},
        {"load", [](RichEdit &b) { b.setTextRTF("{\\rtf1 y}"); }, true},
        {"insert RTF", [](RichEdit &b) { b.setSelRTF("{\\rtf1 {\\b y}}"); }, true},
        {"undo", [](RichEdit &b) { b.undo(); }, true},
        {"move the caret", [](RichEdit &b) { b.setSelStart(1); b.setSelLength(1); }, false},
        {"format for the next insert", [](RichEdit &b) { b.setSelStart(1); b.setSelBold(true); }, false},
        {"failed load", [](RichEdit &b) { b.setTextRTF("not rtf"); }, false},
        {"refused size", [](RichEdit &b) { b.setSelLength(1); b.setSelFontSize(0); }, false},
    };
    for (const Case &c : cases) {
        RichEdit box;
        box.setText(QStringLiteral("ab"));
        box.setSelStart(0);
        box.setSelText(QStringLiteral("z"));
        box.setSelStart(0);
        QSignalSpy changes(&box, &RichEdit::changed);
        c.run(box);
        EXPECT_EQ(!changes.isEmpty(), c.notifies) << c.action;
    }
}

// The editor's and the settings dialog's pass that turns every face of a
// loaded box into its vertical face, one character at a time, ending with
// an empty selection at the end for the text typed there.
TEST(RichEdit, SelectingEachCharacterInTurnReachesEveryFace)
{
    const QString fixtures = QStringLiteral(HF_FIXTURES_DIR);
    for (const QString &file : {QStringLiteral("heading-richedit.nd2"), QStringLiteral("name-richedit.nd2")}) {
        RichEdit box;
        ASSERT_TRUE(box.loadFile(fixtures + u'/' + file)) << file.toStdString();
        for (int p = 0; p <= box.text().size(); ++p) {
            box.setSelStart(p);
            box.setSelLength(1);
            const std::optional<QString> face = box.selFontName();
            if (face && !face->startsWith(u'@'))
                box.setSelFontName(u'@' + *face);
        }
        box.setSelLength(0);

        EXPECT_EQ(box.selStart(), box.text().size());
        EXPECT_TRUE(box.selFontName().value_or(QString()).startsWith(u'@')) << file.toStdString();
        for (const FormattedRun &run : box.formattedText().runs)
            EXPECT_TRUE(run.format.fontName.startsWith(u'@')) << run.format.fontName.toStdString();
        EXPECT_FALSE(box.formattedText().endMarkFormat.fontName.startsWith(u"@@"));
    }

    // An empty box: the face at the caret becomes vertical.
    RichEdit empty;
    empty.setDefaultFontName(QStringLiteral("ＭＳ Ｐ明朝"));
    empty.setText(QString());
    empty.setSelStart(0);
    empty.setSelLength(1);
    empty.setSelFontName(u'@' + empty.selFontName().value());
    empty.setSelLength(0);
    EXPECT_EQ(empty.selFontName(), QStringLiteral("@ＭＳ Ｐ明朝"));
}

// Runs of equal format share one copy of it: a change to one run, and its
// undo, must reach that run only.
TEST(RichEdit, FormatChangeReachesOnlyTheSelectedRunsOfASharedFormat)
{
    RichEdit box;
    box.setDefaultFontName(Mincho);
    ASSERT_TRUE(box.setTextRTF("{\\rtf1 {\\b ab}cd{\\b ef}gh{\\b ij}\\par}"));
    CharFormat plain = format(Mincho, 12);
    CharFormat bold = plain;
    bold.bold = true;
    CharFormat boldItalic = bold;
    boldItalic.italic = true;
    CharFormat boldGothic = bold;
    boldGothic.fontName = QStringLiteral("ＭＳ ゴシック");
    const std::vector<std::pair<QString, CharFormat>> loaded{{QStringLiteral("ab"), bold},
                                                             {QStringLiteral("cd"), plain},
                                                             {QStringLiteral("ef"), bold},
                                                             {QStringLiteral("gh"), plain},
                                                             {QStringLiteral("ij"), bold}};
    ASSERT_EQ(runsOf(box), loaded);

    box.setSelStart(4);
    box.setSelLength(2);
    box.setSelItalic(true);
    box.setSelStart(8);
    box.setSelLength(2);
    box.setSelFontName(boldGothic.fontName);
    EXPECT_EQ(runsOf(box),
              (std::vector<std::pair<QString, CharFormat>>{{QStringLiteral("ab"), bold},
                                                           {QStringLiteral("cd"), plain},
                                                           {QStringLiteral("ef"), boldItalic},
                                                           {QStringLiteral("gh"), plain},
                                                           {QStringLiteral("ij"), boldGothic}}));
    ASSERT_TRUE(box.undo());
    ASSERT_TRUE(box.undo());
    EXPECT_EQ(runsOf(box), loaded);
}

// A change to the whole text changes each format once: runs stay as they
// are unless the change makes two formats equal, and a format no character
// uses any more is no change of the text.
TEST(RichEdit, FormatChangeToTheWholeTextJoinsOnlyTheFormatsItMakesEqual)
{
    RichEdit box;
    box.setDefaultFontName(Mincho);
    ASSERT_TRUE(box.setTextRTF("{\\rtf1 {\\b ab}cd{\\b ef}\\par}"));
    CharFormat plain = format(Mincho, 12);
    CharFormat bold = plain;
    bold.bold = true;
    const std::vector<std::pair<QString, CharFormat>> loaded{
        {QStringLiteral("ab"), bold}, {QStringLiteral("cd"), plain}, {QStringLiteral("ef"), bold}};
    box.setSelStart(2);
    box.setSelLength(2);
    box.setSelItalic(true);
    box.setSelItalic(false);
    ASSERT_EQ(runsOf(box), loaded);

    box.setSelStart(0);
    box.setSelLength(int(box.text().size()));
    QSignalSpy changed(&box, &RichEdit::changed);
    box.setSelItalic(false);
    EXPECT_EQ(changed.count(), 0) << "only a format no character uses was italic";

    ASSERT_TRUE(box.setSelFontSize(20));
    plain.sizePt = bold.sizePt = 20;
    const std::vector<std::pair<QString, CharFormat>> larger{
        {QStringLiteral("ab"), bold}, {QStringLiteral("cd"), plain}, {QStringLiteral("ef"), bold}};
    EXPECT_EQ(runsOf(box), larger);
    ASSERT_TRUE(box.setSelBold(false));
    EXPECT_EQ(runsOf(box), (std::vector<std::pair<QString, CharFormat>>{{QStringLiteral("abcdef"), plain}}));
    EXPECT_EQ(changed.count(), 2);

    ASSERT_TRUE(box.undo());
    EXPECT_EQ(runsOf(box), larger);
    ASSERT_TRUE(box.undo());
    EXPECT_EQ(runsOf(box), loaded);
}

// A box held to the file limits refuses an edit that would take its file
// past one, naming the limit, and changes nothing; taking text away is never
// refused. Each case starts at the limit and inserts one more.
TEST(RichEdit, ABoxHeldToTheFileLimitsRefusesEditsThatWouldPassOne)
{
    // A distinct raise at every letter, a new format each.
    const auto raisedLetters = [](RichEdit &box, int count) {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 1; i <= count; ++i)
            rtf += "\\up" + QByteArray::number(i) + " a";
        ASSERT_TRUE(box.setTextRTF(rtf + "}"));
    };
    const auto largestFile = [](RichEdit &box) { fillFileTo(box, RichEdit::LargestFileBytes); };
    QTemporaryDir dir;
    const QString picturePath = dir.filePath(QStringLiteral("mark.png"));
    ASSERT_TRUE(QImage(2, 2, QImage::Format_RGB32).save(picturePath));
    const QString tooLarge = QStringLiteral("ファイルが大きすぎます（8 MB まで）。");
    const struct
    {
        const char *what;
        // Fills the box to the limit as its file counts it.
        std::function<void(RichEdit &)> fill;
        std::function<RichTextStatus(RichEdit &)> edit;
        QString refusal;
    } cases[] = {
        // The file's last paragraph mark counts two characters.
        {"typed character",
         [](RichEdit &box) { box.setText(QString(RichEdit::LargestCharacters - 2, u'a')); },
         [](RichEdit &box) { return box.setSelText(QStringLiteral("b")); },
         QStringLiteral("文字数が多すぎます（32766 文字まで）。")},
        // And one paragraph.
        {"new paragraph",
         [](RichEdit &box) { box.setText(QStringLiteral("\r\n").repeated(RichEdit::LargestParagraphs - 1)); },
         [](RichEdit &box) { return box.setSelText(QStringLiteral("\r\n")); },
         QStringLiteral("段落が多すぎます（4096 段落まで）。")},
        {"pasted RTF", [](RichEdit &box) { box.setText(QString(RichEdit::LargestCharacters - 3, u'a')); },
         [](RichEdit &box) { return box.setSelRTF("{\\rtf1 bc}"); },
         QStringLiteral("文字数が多すぎます（32766 文字まで）。")},
        // The end mark's format is one of them.
        {"a new format", [&](RichEdit &box) { raisedLetters(box, int(RichEdit::LargestFormats)); },
         [&](RichEdit &box) {
             box.setSelCharOffset(-1);
             return box.setSelText(QStringLiteral("a"));
         },
         QStringLiteral("書式が多すぎます（4096 種類まで）。")},
        // One byte more in the file.
        {"typed letter, the file at its largest", largestFile,
         [](RichEdit &box) { return box.setSelText(QStringLiteral("b")); }, tooLarge},
        {"pasted letter, the file at its largest", largestFile,
         [](RichEdit &box) { return box.setSelRTF("{\\rtf1 b}"); }, tooLarge},
        {"embedded picture, the file at its largest", largestFile,
         [&](RichEdit &box) { return box.embedFile(picturePath); }, tooLarge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RichEdit box;
        c.fill(box);
        box.setHeldToFileLimits(true);
        box.setSelStart(int(box.text().size()));
        ASSERT_TRUE(box.withinFileLimits()) << box.withinFileLimits().error.toStdString();
        const QString before = box.text();
        QSignalSpy changed(&box, &RichEdit::changed);
        const RichTextStatus refused = c.edit(box);
        EXPECT_FALSE(refused);
        EXPECT_EQ(refused.error, c.refusal);
        EXPECT_EQ(box.text(), before);
        EXPECT_TRUE(changed.isEmpty());
        // What the box holds opens again.
        RichEdit reread;
        EXPECT_TRUE(reread.setTextRTF(box.textRtf()));

        // Taking away and putting back is fine at the limit.
        box.setSelStart(0);
        box.setSelLength(1);
        const QString first = box.selText();
        EXPECT_TRUE(box.setSelText(QString()));
        EXPECT_TRUE(box.setSelText(first));

        // A box not held takes the edit.
        box.setHeldToFileLimits(false);
        box.setSelStart(int(box.text().size()));
        EXPECT_TRUE(c.edit(box));
        EXPECT_EQ(box.withinFileLimits().error, c.refusal);
    }
}

// Keys typed into a held box far from its largest file are not each
// measured against the whole file, yet none takes it past: typed up to the
// last bytes, in a format a key and in a font new to it, the key refused is
// the one that would have passed.
TEST(RichEdit, KeysTypedUpToTheLargestFileStopAtItsLastBytes)
{
    RichEdit box;
    fillFileTo(box, RichEdit::LargestFileBytes - 4000);
    box.setHeldToFileLimits(true);
    const QString fonts[] = {box.selFontName().value_or(QString()), QStringLiteral("ＭＳ 明朝")};
    RichTextStatus typed;
    int keys = 0;
    for (; keys < 4000 && typed; ++keys) {
        box.setSelFontName(fonts[keys % 2]);
        typed = box.setSelText(QStringLiteral("寿"));
        ASSERT_LE(writtenRtfSize(box.document(), 0, box.document().size(), RtfScope::WholeDocument),
                  RichEdit::LargestFileBytes)
            << "key " << keys;
    }
    EXPECT_LE(box.textRtf().size(), RichEdit::LargestFileBytes);
    ASSERT_FALSE(typed);
    EXPECT_EQ(typed.error, QStringLiteral("ファイルが大きすぎます（8 MB まで）。"));
    EXPECT_GT(keys, 200);
    box.setHeldToFileLimits(false);
    ASSERT_TRUE(box.setSelText(QStringLiteral("寿")));
    EXPECT_GT(box.textRtf().size(), RichEdit::LargestFileBytes);
}
