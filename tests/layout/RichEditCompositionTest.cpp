// A composition into real rich-text halves, measured with the program's fonts.
#include "core/PaperKindCatalogue.h"
#include "layout/FontMeasuringSurface.h"
#include "layout/LayoutEntries.h"
#include "layout/LayoutMeasure.h"
#include "layout/RichEditPageHalf.h"
#include "layout/testsupport/RecordingWriteBack.h"
#include "platform/base/VbNumbers.h"
#include "platform/richtext/RichEdit.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/VerticalLayoutEngine.h"

#include <gtest/gtest.h>

using platform::FontLibrary;
using platform::FormattedRun;
using platform::GlyphOrientation;
using platform::GlyphRun;
using platform::LaidOutBox;
using platform::LaidOutColumn;
using platform::RichEdit;
using platform::VbNumbers;
using platform::VerticalLayoutEngine;
using core::buildPaperKindCatalogue;
using core::findPaperKind;
using core::PaperKindCatalogue;
using core::PaperKindLastIndex;

using namespace layout;

namespace {

// One point is 1/72 inch and an inch is 25.4 mm, so a point is about 0.3528 mm; a full-width
// character at 10 pt is about 3.528 mm across, which the surface checks below expect.
constexpr double MmPerPoint = 25.4 / 72;
const QString Mincho = QStringLiteral("ＭＳ 明朝");
// The kind name carries trailing full-width blanks, and SetUp looks it up in the catalogue with
// exactly this string.
const QString Envelope = QStringLiteral("熨斗袋　　　　");

// The two halves as the dispatcher prepares them for an envelope of 106 × 190 mm.
void prepare(RichEdit &half)
{
    half.setVertical(true);
    // The margin of 95 matches the second argument the tests pass to VerticalLayoutEngine::layout
    // alongside the 105 mm box.
    half.setRightMargin(95);
    half.setDefaultFontName(Mincho);
    // Each half starts empty, so the runs a composition writes are the only runs the half holds.
    half.setText(QString());
}

// A formatted run reduced to its text, font name and point size, so whole runs compare with
// EXPECT_EQ; the defaulted == compares all three fields, the size exactly.
struct BoxRun
{
    QString text;
    QString font;
    double size;

    friend bool operator==(const BoxRun &, const BoxRun &) = default;
    friend std::ostream &operator<<(std::ostream &out, const BoxRun &run)
    {
        QString shown = run.text;
        // Line breaks print as ⏎ so a failing run's message stays on one line.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("⏎"));
        return out << '"' << shown.toStdString() << "\" " << run.font.toStdString() << ' ' << run.size;
    }
};

// Keeps the half's runs in order but only their text, font name and size; every other format field
// is dropped before comparison.
QList<BoxRun> runsOf(const RichEdit &half)
{
    QList<BoxRun> runs;
    for (const FormattedRun &run : half.formattedText().runs)
        runs.append({run.text, run.format.fontName, run.format.sizePt});
    return runs;
}

// Members initialise in declaration order: the surface needs fonts, each page half wraps a box
// declared above it, the catalogue is built before the context, and the context comes last because
// it refers to all of them.
class RichEditCompositionTest : public ::testing::Test
{
protected:
    FontLibrary fonts;
    FontMeasuringSurface surface{fonts};
    RichEdit headingBox;
    RichEdit nameBox;
    RichEditPageHalf heading{headingBox};
    RichEditPageHalf name{nameBox};
    LayoutJob job;
    LayoutInputs inputs;
    RecordingWriteBack writeBack;
    PaperKindCatalogue catalogue = builtCatalogue();
    LayoutContext context{job, inputs, catalogue, surface, heading, name, writeBack};

    static PaperKindCatalogue builtCatalogue()
    {
        PaperKindCatalogue built;
        buildPaperKindCatalogue(built);
        return built;
    }

    void SetUp() override
    {
        inputs.paper.kindName = Envelope;
        // The kind is searched across the whole catalogue, from index 0 to PaperKindLastIndex, and
        // the result is narrowed to the 16-bit index field.
        inputs.paper.paperKindIndex = int16_t(findPaperKind(catalogue, Envelope, 0, PaperKindLastIndex));
        inputs.paper.paperWidthMm = 106;
        inputs.paper.paperHeightMm = 190;
        inputs.paper.boxWidthMm = 105;
        inputs.inscription = QStringLiteral("御祝");
        inputs.nameStyle = QStringLiteral("１行印刷");
        inputs.fontName = Mincho;
        prepare(headingBox);
        prepare(nameBox);
        // Measured once through the fixture's context, so the filler columns checked below are
        // compared with the same width the job records.
        job.spacerLineWidth = measureCharExtent(context, job.spacerFontSize);
    }
};

} // namespace

TEST_F(RichEditCompositionTest, TheSpacerLineIsTheExtentOfAFullWidthBlankOnEitherFamily)
{
    // Both OS family strings must give the same extent, points × MmPerPoint; 10.5 pt gives about
    // 3.704 mm.
    for (const char *family : {"NT/XP", "98/Me"}) {
        inputs.osFamily = QString::fromLatin1(family);
        for (float points : {4.0f, 10.5f, 52.0f})
            EXPECT_NEAR(measureCharExtent(context, points), points * MmPerPoint, 0.001)
                << family << ' ' << points;
    }
    surface.setFontName(Mincho);
    surface.setFontSize(10);
    // The text has two lines; the widest holds two characters, so 2 × 10 pt × MmPerPoint ≈ 7.056
    // mm, and the height of two lines at one extent each comes to the same figure.
    EXPECT_NEAR(surface.textWidth(QStringLiteral("御祝\r\n御")), 2 * 10 * MmPerPoint, 0.001); // the widest line
    EXPECT_NEAR(surface.textHeight(QStringLiteral("御祝\r\n御")), 2 * 10 * MmPerPoint, 0.001); // one extent a line
    EXPECT_NEAR(surface.textWidth(QStringLiteral("  ")), 10 * MmPerPoint, 0.001);              // two half widths
    EXPECT_EQ(surface.textWidth(QString()), 0);
}

// "御祝" at 52 pt on the envelope: 31 filler columns centre its column in
// the 105 mm box; what the layout counted is what the columns measure.
TEST_F(RichEditCompositionTest, TheFillerColumnsAreAsThickAsTheyWereMeasured)
{
    // The heading alone, so the job record keeps the heading's measures.
    inputs.nameStyle.clear();
    // With the name style cleared only the heading half is composed.
    const LayoutOutcome outcome = composeInscription(context);
    ASSERT_TRUE(outcome.composed) << outcome.failure.value_or(QString()).toStdString();

    const QList<BoxRun> runs = runsOf(headingBox);
    ASSERT_GE(runs.size(), 3);
    // Each "\r\n" at 4 pt is one filler column of about 1.411 mm, so the 31 columns take about
    // 43.7 mm of the box.
    EXPECT_EQ(runs[0], (BoxRun{QStringLiteral("\r\n").repeated(31), Mincho, 4}));
    EXPECT_EQ(runs[1], (BoxRun{QStringLiteral(" ").repeated(job.topBlankCount), Mincho, 10}));
    EXPECT_TRUE(runs[2].text.startsWith(QStringLiteral("御 祝\r\n"))) << runs[2];
    EXPECT_EQ(runs[2].size, 52);
    // Each "\r\n" is two characters, so a run holding only breaks equals size/2 repeats of it.
    for (qsizetype i = 3; i < runs.size(); ++i)
        EXPECT_EQ(runs[i].text, QStringLiteral("\r\n").repeated(runs[i].text.size() / 2)) << runs[i];

    VerticalLayoutEngine engine(fonts);
    const LaidOutBox box = engine.layout(headingBox.formattedText(), 105, 95);
    ASSERT_GT(box.columns.size(), 31);
    for (int i = 0; i < 31; ++i)
        ASSERT_NEAR(box.columns[i].thicknessMm, job.spacerLineWidth, 0.001) << "filler column " << i;

    // Index 31 is the first column after the 31 fillers, counted from 0.
    const LaidOutColumn &inscription = box.columns[31];
    EXPECT_EQ(box.text.mid(inscription.textStart, inscription.textEnd - inscription.textStart).trimmed(),
              QStringLiteral("御 祝"));
    // Columns run from the right edge of the 105 mm box leftward; the inscription's right edge
    // sits at about 105 − 31 × 1.411 ≈ 61.3 mm.
    EXPECT_NEAR(inscription.rightMm, 105 - 31 * job.spacerLineWidth, 0.01);
    EXPECT_NEAR(inscription.thicknessMm, job.measuredCharWidth, 0.01);
    // Whole filler columns centre it to within half a column.
    EXPECT_LE(std::abs(inscription.centerMm() - 52.5), job.spacerLineWidth / 2);
}

TEST_F(RichEditCompositionTest, AFormatTheBoxRefusesEndsTheJob)
{
    // Sizes of 0 and 5000 are refused with VbError; an in-range 12.5 is then accepted and read
    // back unchanged.
    EXPECT_THROW(heading.setSelFontSize(0), VbNumbers::VbError);
    EXPECT_THROW(heading.setSelFontSize(5000), VbNumbers::VbError);
    heading.setSelFontSize(12.5);
    EXPECT_EQ(heading.selFontSize(), 12.5);
    heading.setSelText(QStringLiteral("御"));
    EXPECT_EQ(headingBox.text(), QStringLiteral("御"));
    heading.clear();
    EXPECT_EQ(headingBox.text(), QString());
}

// A half held to the file limits that refuses a line ends the job with
// the limit, rather than leaving the composition short.
TEST_F(RichEditCompositionTest, AWriteTheBoxRefusesEndsTheJobWithTheLimit)
{
    // LargestParagraphs − 1 line breaks, with the caret placed at the end, so the break written
    // next is the one the box refuses.
    const QString full = QStringLiteral("\r\n").repeated(int(RichEdit::LargestParagraphs) - 1);
    headingBox.setText(full);
    headingBox.setSelStart(int(full.size()));
    // The limit is switched on only after the box has been filled and the caret placed.
    headingBox.setHeldToFileLimits(true);
    try {
        heading.setSelText(QStringLiteral("\r\n"));
        ADD_FAILURE() << "the refused line was passed over";
    } catch (const VbNumbers::VbError &refused) {
        // The refusal's message names the 4096-paragraph limit.
        EXPECT_EQ(QString::fromUtf8(refused.what()), QStringLiteral("段落が多すぎます（4096 段落まで）。"));
    }
    // The refused write leaves the box's text exactly as it was.
    EXPECT_EQ(headingBox.text(), full);
}

// The postal line the name options form writes: its mark stands upright in
// the name half, the half-width digits after it lie sideways.
TEST_F(RichEditCompositionTest, ThePostalMarkStandsUprightBeforeItsDigits)
{
    inputs.name = QStringLiteral("山田太郎");
    inputs.nameOptions.postalCode = QStringLiteral("〒123-4567");
    const LayoutOutcome outcome = composeInscription(context);
    ASSERT_TRUE(outcome.composed) << outcome.failure.value_or(QString()).toStdString();
    ASSERT_TRUE(nameBox.text().contains(QStringLiteral("〒123-4567")));

    const LaidOutBox box = VerticalLayoutEngine(fonts).layout(nameBox.formattedText(), 105, 95);
    // The half-width digit that follows the mark sits at mark + 1 in the laid-out text.
    const qsizetype mark = box.text.indexOf(QStringLiteral("〒"));
    bool found = false;
    for (const LaidOutColumn &column : box.columns) {
        for (const GlyphRun &run : column.runs) {
            // A run covers position p when textStart ≤ p < textStart + textLength.
            if (mark >= run.textStart && mark < run.textStart + run.textLength) {
                found = true;
                EXPECT_EQ(run.orientation(), GlyphOrientation::Upright) << run.format().fontName.toStdString();
            }
            if (mark + 1 >= run.textStart && mark + 1 < run.textStart + run.textLength) {
                EXPECT_EQ(run.orientation(), GlyphOrientation::Sideways);
            }
        }
    }
    // Guards against the loop passing without any run covering the mark.
    EXPECT_TRUE(found);
}
