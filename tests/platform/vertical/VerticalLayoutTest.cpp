/*
 * Exercises the vertical layout pipeline both piece by piece and end to end: orientation
 * splitting, font lookup and measurement, shaping of vertical forms, and the engine that turns
 * FormattedText into a LaidOutBox of columns running right to left. Most tests build text with the
 * support helpers formatted and format and lay it out through the fixture's engine. They then
 * compare columns, runs, glyph origins or a textual dump against values worked out in points and
 * converted to millimetres. The later tests check invariants that must hold however the text
 * wraps, is split into runs or is handed over by move.
 */
#include "VerticalTestSupport.h"

#include "platform/richtext/RichDocument.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/GlyphShaper.h"
#include "platform/vertical/LayoutDump.h"
#include "platform/vertical/Orientation.h"
#include "platform/vertical/TextMeasurer.h"
#include "platform/vertical/VerticalLayoutEngine.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include <functional>
#include <memory>

using namespace platform;

using namespace testsupport;

namespace {

class VerticalLayoutTest : public ::testing::Test
{
protected:
    // This helper takes column length before width, while the engine takes width before length, so
    // it swaps them. Other calls here pass arguments in the helper's order.
    LaidOutBox layout(const FormattedText &text, double columnLengthMm = 148, double widthMm = 60)
    {
        return engine.layout(text, widthMm, columnLengthMm);
    }

    // Static, so every test shares one font library, constructed once at program start.
    static FontLibrary fonts;
    VerticalLayoutEngine engine{fonts};
};

FontLibrary VerticalLayoutTest::fonts;

// Joins each column's stretch with '|', so every wrap or paragraph break shows as a separator. A
// column's paragraph mark lies past textEnd, so it is left out, and an empty paragraph shows as an
// empty field.
QString columnTexts(const LaidOutBox &box)
{
    QStringList texts;
    for (const LaidOutColumn &column : box.columns)
        texts << box.text.mid(column.textStart, column.textEnd - column.textStart);
    return texts.join(u'|');
}

// Where the first glyph of a column's run stands.
QPointF firstOriginMm(const LaidOutColumn &column, qsizetype run = 0)
{
    // Collects every origin and returns the first. If the run has no glyphs, value(0) yields a
    // default, null point.
    QList<QPointF> origins;
    // Origins are computed about the column's centre line, which the caller passes in.
    column.runs[run].forEachOrigin(column.centerMm(),
                                   [&](const PlacedGlyph &, QPointF originMm) { origins.append(originMm); });
    return origins.value(0);
}

} // namespace

TEST(Orientation, SplitsByVerticalOrientationAndKeepsGraphemesWhole)
{
    using O = GlyphOrientation;
    // Each expected run is start, length and orientation, counted in UTF-16 units, so the
    // surrogate pair of U+20BB7 fills two units of one upright run. An empty text gives no runs at
    // all.
    const struct
    {
        QString text;
        QList<OrientationRun> runs;
    } cases[] = {
        {QStringLiteral("いろは"), {{0, 3, O::Upright}}},
        {QStringLiteral("ABC"), {{0, 3, O::Sideways}}},
        {QStringLiteral(" "), {{0, 1, O::Sideways}}},
        {QStringLiteral("御A 祝"), {{0, 1, O::Upright}, {1, 2, O::Sideways}, {3, 1, O::Upright}}},
        // A combining acute lies sideways on its own but follows its base.
        {QStringLiteral("い\u0301A"), {{0, 2, O::Upright}, {2, 1, O::Sideways}}},
        {QStringLiteral("e\u0301い"), {{0, 2, O::Sideways}, {2, 1, O::Upright}}},
        // Half-width kana lie sideways; full-width forms (Tu, Tr) stand.
        {QStringLiteral("ｱｲ（、ー）"), {{0, 2, O::Sideways}, {2, 4, O::Upright}}},
        {QStringLiteral("　"), {{0, 1, O::Upright}}},
        {QStringLiteral("\U00020BB7A"), {{0, 2, O::Upright}, {2, 1, O::Sideways}}},
        // Each character's own orientation, whatever follows it.
        {QStringLiteral("〒123-4567"), {{0, 1, O::Upright}, {1, 8, O::Sideways}}},
        {QStringLiteral("〒１２３"), {{0, 4, O::Upright}}},
        {QStringLiteral("㈱ABC"), {{0, 1, O::Upright}, {1, 3, O::Sideways}}},
        {QStringLiteral("①23"), {{0, 1, O::Upright}, {1, 2, O::Sideways}}},
        {QStringLiteral("山田Taro様"), {{0, 2, O::Upright}, {2, 4, O::Sideways}, {6, 1, O::Upright}}},
        {QString(), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(splitByOrientation(c.text), c.runs) << c.text.toStdString();
}

TEST_F(VerticalLayoutTest, WindowsFacesResolveToTheIpaFonts)
{
    // Windows face names resolve to IPA families. A leading '@' resolves to the very same FontFace
    // object, which is why the comparison is by address.
    EXPECT_EQ(fonts.face(QStringLiteral("ＭＳ 明朝")).familyName(), QStringLiteral("IPAMincho"));
    EXPECT_EQ(fonts.face(QStringLiteral("ＭＳ Ｐゴシック")).familyName(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(&fonts.face(QStringLiteral("@ＭＳ 明朝")), &fonts.face(QStringLiteral("ＭＳ 明朝")));
    // Asking for bold on a face that lacks it gives back the regular face, flagged for synthetic
    // bolding.
    const FontSelection bold = fonts.select(QStringLiteral("ＭＳ 明朝"), true);
    EXPECT_EQ(bold.face, &fonts.face(QStringLiteral("ＭＳ 明朝")));
    EXPECT_TRUE(bold.syntheticBold) << "the IPA fonts have no bold face";
}

TEST_F(VerticalLayoutTest, CharactersAdvanceDownTheColumnByTheirDesignWidth)
{
    // Advances are in points at each case's size: half-width blanks and sideways Latin letters
    // take half an em, full-width characters a whole em. Five half-width blanks at 4 pt therefore
    // total 10 pt.
    const struct
    {
        QString text;
        double sizePt;
        double advancePt;
    } cases[] = {
        {QStringLiteral(" "), 10, 5},   // the blank that moves text down: 1.76 mm
        {QStringLiteral("　"), 10, 10}, // one em
        {QStringLiteral("A"), 10, 5},   // sideways, by its horizontal width
        {QStringLiteral("御"), 52, 52},   {QStringLiteral("、"), 20, 20},
        {QStringLiteral("     "), 4, 10}, // the blanks are not squeezed
    };
    for (const auto &c : cases) {
        const LaidOutBox box = layout(formatted({{c.text, format(c.sizePt)}}));
        ASSERT_EQ(box.columns.size(), 1);
        // A single column's used length is the sum of its advances, converted from points.
        EXPECT_NEAR(box.columns[0].usedLengthMm, c.advancePt * MmPerPoint, 1e-9) << c.text.toStdString();
    }
    // A 5 pt half-width blank is 2.5 pt, about 1.764 mm, which is checked to within 5 µm.
    EXPECT_NEAR(layout(formatted({{QStringLiteral(" "), format(10)}})).columns[0].usedLengthMm, 1.76, 0.005);
}

TEST_F(VerticalLayoutTest, EmptyFillerColumnIsExactlyAsThickAsTheMeasuredBlank)
{
    // The measurer serves as the reference that the engine's column thickness must agree with.
    TextMeasurer surface(fonts);
    surface.setFont(QStringLiteral("ＭＳ 明朝"), 4);
    // The CR LF ends an empty first paragraph, and the empty final paragraph takes the 4 pt
    // end-mark format, so two columns result.
    const LaidOutBox filler = layout(formatted({{QStringLiteral("\r\n"), format(4)}}, format(4)));
    ASSERT_EQ(filler.columns.size(), 2);
    // Exact equality is required, not nearness, so the engine and the measurer must derive the
    // blank's width the same way.
    EXPECT_EQ(filler.columns[0].thicknessMm, surface.textWidth(QStringLiteral("　")));
    EXPECT_NEAR(filler.columns[0].thicknessMm, 1.411, 0.0005);
    EXPECT_EQ(surface.textHeight(QStringLiteral("　")), surface.textWidth(QStringLiteral("　")));

    // Sweeps 2 pt to 500 pt in half points. A text with no runs still yields one column, whose
    // thickness must track the measured full-width blank at every size.
    for (double size = 2; size <= 500; size += 0.5) {
        surface.setFont(QStringLiteral("ＭＳ 明朝"), size);
        const LaidOutBox empty = layout(formatted({}, format(size)));
        ASSERT_NEAR(empty.columns[0].thicknessMm, surface.textWidth(QStringLiteral("　")), 0.001) << size;
    }
}

TEST_F(VerticalLayoutTest, MeasuringTakesTheWidestLineAndOneExtentPerLine)
{
    TextMeasurer surface(fonts);
    surface.setFont(QStringLiteral("@ＭＳ 明朝"), 10);
    // Two full-width ideographs at 10 pt plus a half-width blank and an A at 5 pt each give 30 pt.
    EXPECT_NEAR(surface.textWidth(QStringLiteral("御祝 A")), 30 * MmPerPoint, 1e-9);
    // The width takes the widest line, which is 御祝 at 20 pt.
    EXPECT_NEAR(surface.textWidth(QStringLiteral("御\r\n御祝")), 20 * MmPerPoint, 1e-9);
    // The height adds one 10 pt extent per line, and the CR LF splits the text into two lines.
    EXPECT_NEAR(surface.textHeight(QStringLiteral("御\r\n御祝")), 20 * MmPerPoint, 1e-9);
    EXPECT_EQ(surface.textWidth(QString()), 0);
}

TEST_F(VerticalLayoutTest, ColumnIsAsThickAsItsLargestCharacterOrItsParagraphMark)
{
    // The thickest of characters and paragraph mark wins. The 5 pt blanks don't thin a column
    // holding a 16 pt character, and a 20 pt end mark widens a 10 pt column. A mark inside a run
    // takes that run's size, and an empty column takes its end mark's size. With a proportional
    // face, the ideograph still sets 10 pt over the 2 pt mark.
    const struct
    {
        const char *what;
        FormattedText text;
        double thicknessPt;
    } cases[] = {
        {"blanks before the text",
         formatted({{QStringLiteral("  "), format(5)}, {QStringLiteral("寿"), format(16)}}), 16},
        {"mark larger than the text", formatted({{QStringLiteral("寿"), format(10)}}, format(20)), 20},
        {"mark of the run it ends", formatted({{QStringLiteral("寿\r\n"), format(12)}}), 12},
        {"empty column", formatted({}, format(4)), 4},
        {"proportional face",
         formatted({{QStringLiteral("寿"), format(10, QStringLiteral("ＭＳ Ｐ明朝"))}}, format(2)), 10},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(layout(c.text).columns[0].thicknessMm, c.thicknessPt * MmPerPoint, 1e-9) << c.what;
}

TEST_F(VerticalLayoutTest, ParagraphsBecomeColumnsFromRightToLeft)
{
    // Gives four columns: 御 ended by its 20 pt mark, two empty paragraphs from 4 pt marks, and 祝.
    // The first column's right edge is the box's right edge, and each later column starts where
    // the previous one's thickness ends.
    const LaidOutBox box = layout(formatted({{QStringLiteral("御\r\n"), format(20)},
                                             {QStringLiteral("\r\n\r\n"), format(4)},
                                             {QStringLiteral("祝"), format(10)}}),
                                  148, 60);
    ASSERT_EQ(box.columns.size(), 4);
    const double em20 = 20 * MmPerPoint;
    const double em4 = 4 * MmPerPoint;
    EXPECT_DOUBLE_EQ(box.columns[0].rightMm, 60);
    EXPECT_NEAR(box.columns[1].rightMm, 60 - em20, 1e-9);
    EXPECT_NEAR(box.columns[2].rightMm, 60 - em20 - em4, 1e-9);
    EXPECT_NEAR(box.columns[3].rightMm, 60 - em20 - 2 * em4, 1e-9);
    // Each glyph is centred on its column.
    EXPECT_NEAR(firstOriginMm(box.columns[0]).x(), 60 - em20, 1e-9);
    EXPECT_GT(firstOriginMm(box.columns[0]).x(), firstOriginMm(box.columns[3]).x());
    // The two empty paragraphs give empty fields between the separators.
    EXPECT_EQ(columnTexts(box), QStringLiteral("御|||祝"));
}

TEST_F(VerticalLayoutTest, ColumnsWrapAtTheColumnLength)
{
    // At 10 pt every character below advances one em.
    const double em = 10 * MmPerPoint;
    const FormattedText seven = formatted({{QStringLiteral("一二三四五六七"), format(10)}});
    // Exactly five ems fit five characters, and a thousandth of a millimetre less fits four. A
    // length of 0 turns wrapping off. A length below one character still places one character per
    // column. In "AB CD", AB fills one em and the trailing blank overhangs.
    const struct
    {
        const char *what;
        FormattedText text;
        double lengthMm;
        QString columns;
    } cases[] = {
        {"exactly five fit", seven, 5 * em, QStringLiteral("一二三四五|六七")},
        {"just short of five", seven, 5 * em - 0.001, QStringLiteral("一二三四|五六七")},
        {"no length, no wrap", seven, 0, QStringLiteral("一二三四五六七")},
        {"narrower than one character", seven, em / 2, QStringLiteral("一|二|三|四|五|六|七")},
        // A full stop never starts a column: its character goes with it.
        {"full stop kept with its character", formatted({{QStringLiteral("御礼。"), format(10)}}), 2.5 * em,
         QStringLiteral("御|礼。")},
        // A Latin word wraps whole; blanks at the column's end may overhang.
        {"word wraps whole", formatted({{QStringLiteral("AB CD"), format(10)}}), em + 0.01,
         QStringLiteral("AB |CD")},
        {"each paragraph wraps alone", formatted({{QStringLiteral("一二三\r\n四"), format(10)}}), 2 * em,
         QStringLiteral("一二|三|四")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(columnTexts(layout(c.text, c.lengthMm)), c.columns) << c.what;

    const LaidOutBox wrapped = layout(seven, 5 * em);
    // A column ended by a wrap carries no paragraph mark.
    EXPECT_FALSE(wrapped.columns[0].endsParagraph);
    EXPECT_NEAR(firstOriginMm(wrapped.columns[1]).y(), firstOriginMm(wrapped.columns[0]).y(), 1e-9)
        << "a wrapped column starts again at the head";
}

TEST_F(VerticalLayoutTest, VerticalFormsAreTakenForUprightPunctuation)
{
    const FontFace &mincho = fonts.face(QStringLiteral("ＭＳ 明朝"));
    for (const QString &mark :
         {QStringLiteral("「"), QStringLiteral("」"), QStringLiteral("（"), QStringLiteral("）"),
          QStringLiteral("、"), QStringLiteral("。"), QStringLiteral("ー")}) {
        // An upright shape must pick a glyph other than the one glyphFor gives the bare code
        // point, so the font's vertical form is used.
        const QList<ShapedGlyph> upright = shapeRun(mincho, mark, 0, 1, GlyphOrientation::Upright);
        ASSERT_EQ(upright.size(), 1);
        EXPECT_NE(upright[0].glyphId, mincho.glyphFor(mark[0].unicode())) << mark.toStdString();
    }
}

TEST_F(VerticalLayoutTest, HeadingLayoutMatchesItsGoldenDump)
{
    // A filler column, two half-width blanks that move the text down, and a
    // heading with brackets, a comma, a full stop and a long vowel mark.
    const FormattedText heading = formatted({{QStringLiteral("\r\n"), format(4)},
                                             {QStringLiteral("  "), format(5)},
                                             {QStringLiteral("「御祝」、寿。ー"), format(20)}},
                                            format(20));
    // With length 60 and width 30, column 1's right edge, 28.589, is 30 minus the filler's 1.411.
    // Its used length is two 0.882 blanks plus eight 7.056 advances, 58.208 before rounding. The
    // glyph ids depend on the font files in use.
    const QString expected = QStringLiteral(R"(box 30.000 x 60.000
column 0 right 30.000 thickness 1.411 used 0.000 text 0..0 paragraph
column 1 right 28.589 thickness 7.056 used 58.208 text 2..12 paragraph
  run sideways IPAMincho 5pt text 2..4 "  "
    glyph 198 advance 0.882 along 0.000 across -0.670
    glyph 198 advance 0.882 along 0.000 across -0.670
  run upright IPAMincho 20pt text 4..12 "「御祝」、寿。ー"
    glyph 7392 advance 7.056 along 6.208 across -3.528
    glyph 1701 advance 7.056 along 6.208 across -3.528
    glyph 2144 advance 7.056 along 6.208 across -3.528
    glyph 7393 advance 7.056 along 6.208 across -3.528
    glyph 7368 advance 7.056 along 6.208 across -3.528
    glyph 2094 advance 7.056 along 6.208 across -3.528
    glyph 7369 advance 7.056 along 6.208 across -3.528
    glyph 7372 advance 7.056 along 6.208 across -3.528
)");
    EXPECT_EQ(dumpLayout(layout(heading, 60, 30)), expected);
}

TEST_F(VerticalLayoutTest, PositiveCharacterOffsetMovesGlyphsRight)
{
    CharFormat raised = format(10);
    // 144 twips make 0.1 inch, 2.54 mm. That is the shift across the column expected below.
    raised.charOffsetTwips = 144; // a tenth of an inch
    const LaidOutBox box
        = layout(formatted({{QStringLiteral("御"), format(10)}, {QStringLiteral("御A"), raised}}));
    const QList<GlyphRun> &runs = box.columns[0].runs;
    // The runs are the plain 御, the raised 御 and the raised sideways A, which splits off by
    // orientation.
    ASSERT_EQ(runs.size(), 3);
    EXPECT_NEAR(firstOriginMm(box.columns[0], 1).x() - firstOriginMm(box.columns[0], 0).x(), 2.54, 1e-9);
    const GlyphRun plain = layout(formatted({{QStringLiteral("A"), format(10)}})).columns[0].runs[0];
    // For the sideways A the raise is carried by offsetMm, so taking it away leaves the same
    // across offset as an unraised A.
    EXPECT_NEAR(runs[2].offsetAcrossMm(runs[2].glyphs[0]) - runs[2].offsetMm(),
                plain.offsetAcrossMm(plain.glyphs[0]), 1e-9);
}

TEST_F(VerticalLayoutTest, EmbeddedPictureTakesItsSizeInTheColumn)
{
    QImage picture(96, 48, QImage::Format_RGB32); // one inch by half an inch at 96 dpi
    picture.fill(Qt::red);
    // 3780 dots per metre is about 96 dpi, so 96 by 48 pixels come to about 25.4 mm by 12.7 mm.
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    FormattedText text = formatted({{QStringLiteral("御"), format(10)}});
    // The object character carries the picture in its run, and the runs either side of it carry
    // none.
    text.runs.append({QStringLiteral("\uFFFC"), format(10), picture});
    text.runs.append({QStringLiteral("祝"), format(10), {}});
    const LaidOutColumn column = layout(text).columns[0];
    ASSERT_EQ(column.objects.size(), 1);
    const QSizeF size = column.objects[0].rectMm.size();
    EXPECT_NEAR(size.width(), 25.4, 0.01);
    EXPECT_NEAR(size.height(), 12.7, 0.01);
    // The picture's width lies across the column and sets its thickness, and its height runs down
    // the column.
    EXPECT_DOUBLE_EQ(column.thicknessMm, size.width());
    // The picture starts after the 10 pt 御. The used length adds 祝's 10 pt to the picture's
    // height.
    EXPECT_NEAR(column.objects[0].rectMm.top(), 10 * MmPerPoint, 1e-9);
    EXPECT_NEAR(column.usedLengthMm, 20 * MmPerPoint + size.height(), 1e-9);
}

TEST_F(VerticalLayoutTest, OddTextLaysOutSoundly)
{
    // Each odd input must still give the stated column count. In "一\r二\n三\r\n", each break ends a
    // paragraph and the trailing mark opens an empty fourth one.
    const struct
    {
        const char *what;
        FormattedText text;
        int columns;
    } cases[] = {
        {"lone surrogate", formatted({{QString(QChar(0xD800)) + QStringLiteral("御"), format(10)}}), 1},
        {"lone CR and LF end paragraphs too", formatted({{QStringLiteral("一\r二\n三\r\n"), format(10)}}), 4},
        {"object mark without a picture", formatted({{QStringLiteral("\uFFFC"), format(10)}}), 1},
        {"size zero and below",
         formatted({{QStringLiteral("御"), format(0)}, {QStringLiteral("祝"), format(-3)}}), 1},
        {"unknown face", formatted({{QStringLiteral("御祝AB"), format(10, QStringLiteral("NoSuchFace"))}}),
         1},
        {"empty runs",
         formatted({{QString(), format(10)}, {QStringLiteral("御"), format(10)}, {QString(), format(30)}}),
         1},
        {"mark split over two runs",
         formatted({{QStringLiteral("御\r"), format(10)}, {QStringLiteral("\n"), format(30)}}), 2},
    };
    for (const auto &c : cases) {
        const LaidOutBox box = layout(c.text);
        EXPECT_EQ(box.columns.size(), c.columns) << c.what;
        // Carried across columns, so caret stops must never go backwards anywhere in the box.
        qsizetype last = 0;
        for (const LaidOutColumn &column : box.columns) {
            EXPECT_GE(column.thicknessMm, 0) << c.what;
            // A column's text plus its mark must stay inside the box's text, even for a CR and LF
            // split over two runs.
            EXPECT_LE(column.textEnd + column.markLength, box.text.size()) << c.what;
            for (const CaretStop &stop : column.caretStops) {
                EXPECT_GE(stop.position, last) << c.what;
                last = stop.position;
            }
        }
    }
}

// A postal mark stands upright before half-width digits as it does alone:
// its glyph is the same one, shaped down the column.
TEST_F(VerticalLayoutTest, PostalMarkStandsUprightBeforeHalfWidthDigits)
{
    // Lays the text out at 20 pt and returns the first run of its first column.
    const auto markRun = [&](const QString &text) {
        const LaidOutBox box = layout(formatted({{text, format(20)}}));
        return box.columns.at(0).runs.at(0);
    };
    const GlyphRun alone = markRun(QStringLiteral("〒"));
    const GlyphRun beforeDigits = markRun(QStringLiteral("〒123-4567"));
    EXPECT_EQ(alone.orientation(), GlyphOrientation::Upright);
    EXPECT_EQ(beforeDigits.orientation(), GlyphOrientation::Upright);
    ASSERT_FALSE(beforeDigits.glyphs.empty());
    // The digits that follow must not change the mark's glyph or its advance.
    EXPECT_EQ(beforeDigits.glyphs[0].glyphId, alone.glyphs[0].glyphId);
    EXPECT_NEAR(beforeDigits.advanceMm(beforeDigits.glyphs[0]), alone.advanceMm(alone.glyphs[0]), 1e-9);
}

// However a paragraph of many runs wraps (a cut inside a run, at a run's
// edge, beside a picture), each column draws exactly its own stretch of
// text, in order, and every glyph and picture turns up once.
TEST_F(VerticalLayoutTest, WrappedColumnsEachHoldExactlyTheirOwnRuns)
{
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    CharFormat bold = format(10);
    bold.bold = true;
    // Runs change format both mid-paragraph and beside the picture, so cuts fall inside runs, at
    // run edges and next to the object.
    FormattedText text = formatted({{QStringLiteral("一二三"), format(10)},
                                    {QStringLiteral("四"), bold},
                                    {QStringLiteral("五六AB"), format(12)},
                                    {QStringLiteral("七八九十"), bold}});
    text.runs.append({QStringLiteral("\uFFFC"), format(10), picture});
    text.runs.append({QStringLiteral("百千万"), format(10), {}});
    for (int i = 0; i < 6; ++i)
        text.runs.append({QStringLiteral("御祝"), i % 2 ? bold : format(10), {}});
    // A length of 0 turns wrapping off, so this single column holds every glyph and gives the
    // total to match.
    const LaidOutBox whole = layout(text, 0);
    ASSERT_EQ(whole.columns.size(), 1);
    qsizetype allGlyphs = 0;
    for (const GlyphRun &run : whole.columns[0].runs)
        allGlyphs += run.glyphs.size();

    const double em = 10 * MmPerPoint;
    // Lengths range from half an em, one character per column, to seven ems, and each must wrap at
    // least once.
    for (const double lengthMm : {em / 2, 1.0 * em, 2.0 * em, 2.5 * em, 3.0 * em, 7.0 * em}) {
        const LaidOutBox box = layout(text, lengthMm);
        ASSERT_GT(box.columns.size(), 1) << lengthMm;
        qsizetype glyphs = 0;
        qsizetype objects = 0;
        qsizetype columnStart = 0;
        for (const LaidOutColumn &column : box.columns) {
            // Columns must tile the text: each starts where the previous one ended, with no gap or
            // overlap.
            EXPECT_EQ(column.textStart, columnStart) << lengthMm;
            qsizetype at = column.textStart;
            for (const GlyphRun &run : column.runs) {
                // Anything between the last run's end and this run's start must be the object
                // character; any other character there would be text drawn nowhere.
                for (; at < run.textStart; ++at)
                    EXPECT_EQ(box.text[at], u'\uFFFC') << "only a picture stands between runs, " << lengthMm;
                at = run.textStart + run.textLength;
                for (const PlacedGlyph &glyph : run.glyphs) {
                    EXPECT_GE(glyph.textPosition, run.textStart) << lengthMm;
                    EXPECT_LT(glyph.textPosition, at) << lengthMm;
                }
                glyphs += run.glyphs.size();
            }
            // A column's runs must not reach past its own end into the next column.
            EXPECT_LE(at, column.textEnd) << lengthMm;
            for (const PlacedObject &object : column.objects) {
                EXPECT_GE(object.textPosition, column.textStart) << lengthMm;
                EXPECT_LT(object.textPosition, column.textEnd) << lengthMm;
            }
            objects += column.objects.size();
            columnStart = column.textEnd;
        }
        // Taken together, the columns must end at the end of the box's text, hold every glyph once
        // and hold the single picture once.
        EXPECT_EQ(columnStart, box.text.size()) << lengthMm;
        EXPECT_EQ(glyphs, allGlyphs) << lengthMm;
        EXPECT_EQ(objects, 1) << lengthMm;
    }
}

// A text of many runs in few formats: its glyph runs share one format per
// distinct format, read as each run's own, and a text handed over (moved)
// lays out exactly as one that is kept.
TEST_F(VerticalLayoutTest, GlyphRunsShareOneFormatPerDistinctFormat)
{
    CharFormat bold = format(12);
    bold.bold = true;
    CharFormat negative = format(-3);
    // Five runs in three formats: 12 pt, 12 pt bold, and a negative size. At 10 mm a column holds
    // two 12 pt characters, so the text wraps into several columns.
    FormattedText text = formatted({{QStringLiteral("御祝"), format(12)},
                                    {QStringLiteral("御祝"), bold},
                                    {QStringLiteral("御祝\r\n"), format(12)},
                                    {QStringLiteral("御祝"), bold},
                                    {QStringLiteral("A"), negative}});
    const LaidOutBox kept = layout(text, 10);
    ASSERT_GT(kept.columns.size(), 2);
    QSet<const CharFormat *> distinct;
    QStringList formats;
    for (const LaidOutColumn &column : kept.columns) {
        for (const GlyphRun &run : column.runs) {
            distinct.insert(&run.format());
            formats << QStringLiteral("%1 %2%3")
                           .arg(kept.text.mid(run.textStart, run.textLength))
                           .arg(run.format().sizePt)
                           .arg(run.format().bold ? QStringLiteral(" bold") : QString());
        }
    }
    // Runs of equal format share one CharFormat object, compared by address, so three distinct
    // formats give three addresses.
    EXPECT_EQ(distinct.size(), 3);
    // The negative size reads back as 0.
    EXPECT_EQ(formats.join(u'|'), QStringLiteral("御祝 12|御祝 12 bold|御祝 12|御祝 12 bold|A 0"));

    // The rvalue overload is given the same text, width 60 and length 10 as the helper, and must
    // dump identically.
    const LaidOutBox handedOver = engine.layout(std::move(text), 60, 10);
    EXPECT_EQ(dumpLayout(handedOver), dumpLayout(kept));
}

// A column's caret stops stand at each grapheme's start: one a character
// while every character stands alone, and past a combining mark as soon as
// one comes, also in a column that starts after a wrap.
TEST_F(VerticalLayoutTest, CaretStopsStandAtEachGraphemeStart)
{
    const struct
    {
        const char *what;
        QString text;
        double columnLengthMm;
        // Each column's list of positions includes its end, which is also the next column's first
        // stop.
        QList<QList<qsizetype>> stops; // per column
    } cases[] = {
        {"single characters", QStringLiteral("いろは"), 148, {{0, 1, 2, 3}}},
        {"a mark after the first", QStringLiteral("か\u3099きく"), 148, {{0, 2, 3, 4}}},
        {"a mark at the end", QStringLiteral("きく\u3099"), 148, {{0, 1, 3}}},
        {"a mark in a wrapped column", QStringLiteral("いろはに\u3099ほ"), 8, {{0, 1, 2}, {2, 3, 5}, {5, 6}}},
    };
    for (const auto &c : cases) {
        const LaidOutBox box = layout(formatted({{c.text, format(10)}}), c.columnLengthMm);
        QList<QList<qsizetype>> stops;
        for (const LaidOutColumn &column : box.columns) {
            QList<qsizetype> positions;
            double along = -1;
            for (const CaretStop &stop : column.caretStops) {
                positions << stop.position;
                // Offsets along the column must rise strictly from stop to stop.
                EXPECT_GT(stop.alongMm, along) << c.what;
                along = stop.alongMm;
            }
            // The container's own indexing and its toList copy must agree in count, position and
            // offset.
            const QList<CaretStop> listed = column.caretStops.toList();
            ASSERT_EQ(listed.size(), column.caretStops.size()) << c.what;
            for (qsizetype i = 0; i < listed.size(); ++i) {
                EXPECT_EQ(listed[i].position, column.caretStops[i].position) << c.what;
                EXPECT_EQ(listed[i].alongMm, column.caretStops[i].alongMm) << c.what;
            }
            stops << positions;
        }
        EXPECT_EQ(stops, c.stops) << c.what;
    }
}

// A run's glyphs go with it when it is copied, moved or assigned over a run
// of another length, whether it holds one glyph or several.
TEST_F(VerticalLayoutTest, GlyphRunsKeepTheirGlyphsThroughCopyAndMove)
{
    const auto firstRun = [&](const QString &text) {
        return layout(formatted({{text, format(10)}})).columns[0].runs[0];
    };
    const auto glyphsOf = [](const GlyphRun &run) {
        QStringList glyphs;
        for (const PlacedGlyph &glyph : run.glyphs) {
            glyphs << QStringLiteral("%1@%2+%3")
                          .arg(glyph.glyphId)
                          .arg(glyph.textPosition)
                          .arg(glyph.advance);
        }
        return glyphs.join(u' ');
    };
    // Runs of one, two and seven glyphs, each later assigned over runs of every other length.
    const QString texts[] = {QStringLiteral("御"), QStringLiteral("御祝"), QStringLiteral("いろはにほへと")};
    for (const QString &text : texts) {
        const GlyphRun original = firstRun(text);
        ASSERT_EQ(original.glyphs.size(), text.size()) << text.toStdString();
        const QString expected = glyphsOf(original);

        GlyphRun copied(original);
        EXPECT_EQ(glyphsOf(copied), expected) << text.toStdString();
        GlyphRun moved(std::move(copied));
        EXPECT_EQ(glyphsOf(moved), expected) << text.toStdString();
        // After the move the source run is left with no glyphs.
        EXPECT_TRUE(copied.glyphs.empty()) << text.toStdString();
        for (const QString &other : texts) {
            GlyphRun assigned = firstRun(other);
            assigned = original;
            EXPECT_EQ(glyphsOf(assigned), expected) << text.toStdString() << " over " << other.toStdString();
            GlyphRun moveAssigned = firstRun(other);
            moveAssigned = std::move(assigned);
            EXPECT_EQ(glyphsOf(moveAssigned), expected)
                << text.toStdString() << " over " << other.toStdString();
        }
        // Copying and assigning from the original must leave it as it was.
        EXPECT_EQ(glyphsOf(original), expected) << text.toStdString();
    }
}

// A box's text joined in one piece lays out as its runs one by one do:
// the same runs, formats (a negative size drawn at none), objects and marks.
TEST_F(VerticalLayoutTest, JoinedTextLaysOutAsItsRuns)
{
    CharFormat bold = format(12);
    bold.bold = true;
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(Qt::gray);
    // One shared object is appended several times, in different formats.
    auto object = std::make_shared<EmbeddedObject>();
    object->picture = EmbeddedPicture::fromImage(image);
    const struct
    {
        const char *what;
        // Each case fills a fresh document.
        std::function<void(RichDocument &)> build;
    } cases[] = {
        {"empty", [](RichDocument &) {}},
        {"one format", [](RichDocument &d) { d.appendText(QStringLiteral("御祝\r\n御礼"), format(12)); }},
        {"a format at every letter",
         [&](RichDocument &d) {
             for (int i = 0; i < 40; ++i)
                 d.appendText(i % 2 ? QStringLiteral("b") : QStringLiteral("御"), i % 2 ? bold : format(12));
             // The end mark gets its own bold format, apart from the last run's.
             d.setEndMarkFormat(bold);
         }},
        {"negative sizes share one format",
         [](RichDocument &d) {
             // Both negative sizes are to be drawn at size none and to share one format.
             d.appendText(QStringLiteral("御"), format(-3));
             d.appendText(QStringLiteral("祝\r\n"), format(-5));
             d.appendText(QStringLiteral("A"), format(10));
         }},
        {"objects",
         [&](RichDocument &d) {
             d.appendObject(object, format(12));
             d.appendText(QStringLiteral("御"), format(12));
             d.appendObject(object, format(12));
             d.appendText(QStringLiteral("祝\r\n"), bold);
             d.appendObject(object, bold);
         }},
    };
    for (const auto &c : cases) {
        RichDocument document;
        c.build(document);
        // The reference lays out the per-run formattedText with columns 20 mm long.
        const QString runByRun = dumpLayout(layout(document.formattedText(), 20));
        // The joined text goes straight to the engine at the same width of 60 and length of 20,
        // and must dump identically.
        EXPECT_EQ(dumpLayout(engine.layout(document.joinedText(), 60, 20)), runByRun) << c.what;
    }
}
