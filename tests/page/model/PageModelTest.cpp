/*
 * Tests the page model, which holds a heading half and a name half of a vertical strip page.
 * Preparing a page for a kind and a paper gives each half its column length, width and vertical
 * mode, and empties its text into one font. Loading a name file afterwards replaces only the name
 * half. Further tests cover per-half change flags, defaults after unload and rebuild, placement
 * and scrolling, and the document title taken from the halves' text. The fixture fills the
 * paper-kind catalogue before it builds the model, and every test prepares the page before
 * touching the halves.
 */
#include "page/model/PageModel.h"

#include "core/ProgramState.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::RichEdit;
using platform::RichTextStatus;
using core::buildPaperKindCatalogue;
using core::JobMode;
using core::ProgramState;

using namespace page;

using namespace page;

namespace {

// HF_FIXTURES_DIR is a string macro the build supplies; both rich-text fixtures are read from that
// folder.
const QString Fixtures = QStringLiteral(HF_FIXTURES_DIR);
const QString NameFixture = Fixtures + QStringLiteral("/name-richedit.nd2");
const QString HeadingFixture = Fixtures + QStringLiteral("/heading-richedit.nd2");

// Each kind name is seven characters, padded with ideographic spaces, and the tests pass them
// unchanged as kind names.
const QString SpecialStrip = QStringLiteral("短冊（特殊）　");
const QString LargeStrip = QStringLiteral("短冊（大）　　");
const QString SheetB5 = QStringLiteral("Ｂ５判　縦　　");
const QString Envelope = QStringLiteral("熨斗袋　　　　");

class PageModelTest : public ::testing::Test
{
protected:
    ProgramState state;
    // The program builds its paper-kind catalogue when the main window loads.
    const bool catalogueBuilt = (buildPaperKindCatalogue(state.catalogue), true);
    // Members initialise in declaration order, so the model is built only after catalogueBuilt has
    // filled state.catalogue.
    std::unique_ptr<PageModel> page = std::make_unique<PageModel>(state);

    // The job's paper, as the dispatcher resolves it before it prepares the page.
    PageSize jobPaper;

    // Prepares the page for a kind at the job's paper.
    void prepare(const QString &kind)
    {
        // The second string stays empty; only the kind and the three millimetre sizes of jobPaper
        // vary.
        page->preparePage(
            {kind, QString(), jobPaper.paperWidthMm, jobPaper.paperHeightMm, jobPaper.boxWidthMm});
    }

    void paper(int widthMm, int heightMm)
    {
        jobPaper.paperWidthMm = int16_t(widthMm);
        jobPaper.paperHeightMm = int16_t(heightMm);
        // The box width is capped at 105 mm, so a 106 mm sheet gives 105 and a 60 mm strip gives
        // 60; the tests expect each half's width and the centre mark width to match it.
        jobPaper.boxWidthMm = int16_t(std::min(widthMm, 105));
    }

    // Leaves a half with text in another font, horizontal, as an old page might.
    static void scribble(PageHalfBox &half)
    {
        // Sets a font other than the one preparing restores, a size and two lines split by CR LF,
        // so the test after it can see all three undone.
        half.edit().setDefaultFontName(QStringLiteral("ＭＳ ゴシック"));
        half.edit().setSelFontSize(30);
        half.edit().setSelText(QStringLiteral("古い\r\nページ"));
    }
};

} // namespace

// Normal kinds split the height into two equal whole millimetres: 297 gives 148 each, 257 gives
// 128, 191 gives 95. The special strip splits it two fifths to three fifths: 300 gives 120 and
// 180, and 191 gives 76.4 and 114.6, fractions kept.
TEST_F(PageModelTest, ColumnLengthsOfAPreparedPage)
{
    const struct
    {
        QString kind;
        int width, height;
        bool nameFile;
        float heading, name;
    } cases[] = {
        {LargeStrip, 60, 297, false, 148, 148},  // whole-number halving: not 148.5
        {SheetB5, 182, 257, false, 128, 128},
        {Envelope, 106, 191, false, 95, 95},
        {SpecialStrip, 60, 300, false, 120, 180},
        {SpecialStrip, 60, 191, false, 76.4f, 114.6f}, // fractions kept
        {SpecialStrip, 60, 300, true, 120, 180},       // a name file takes its kind's lengths
        {LargeStrip, 60, 297, true, 148, 148},
    };
    for (const auto &c : cases) {
        // Labels each failure with the kind, the height and whether a name file was loaded, since
        // the cases share one loop.
        SCOPED_TRACE(testing::Message() << c.kind.toStdString() << c.height << (c.nameFile ? " name file" : ""));
        paper(c.width, c.height);
        prepare(c.kind);
        if (c.nameFile) {
            // The name file is loaded after preparing; the lengths checked below must still be the
            // kind's own.
            ASSERT_TRUE(page->preparePageForNameFile(NameFixture));
        }

        for (PageHalf which : {PageHalf::Heading, PageHalf::Name}) {
            const PageHalfBox &half = page->half(which);
            const float expected = which == PageHalf::Heading ? c.heading : c.name;
            EXPECT_FLOAT_EQ(half.height(), expected);
            // The right margin must equal the column length, for both halves and every case.
            EXPECT_FLOAT_EQ(half.edit().rightMargin(), expected);
            EXPECT_EQ(half.width(), std::min(c.width, 105));
            EXPECT_TRUE(half.edit().isVertical());
            EXPECT_TRUE(half.visible());
        }
        EXPECT_EQ(page->centreMarkWidth(), std::min(c.width, 105));
    }
}

TEST_F(PageModelTest, PreparingEmptiesEachHalfIntoTheSpacerFont)
{
    paper(106, 190);
    scribble(page->headingHalf());
    scribble(page->nameHalf());
    // An embedded object in the name half checks that preparing removes objects as well as text.
    ASSERT_TRUE(page->nameHalf().edit().embedFile(NameFixture));

    prepare(Envelope);

    for (PageHalf which : {PageHalf::Heading, PageHalf::Name}) {
        RichEdit &box = page->half(which).edit();
        EXPECT_EQ(box.text(), QString());
        // Besides the plain text, no formatted runs may remain, so no leftover formatting outlives
        // the clear.
        EXPECT_TRUE(box.formattedText().runs.isEmpty());
        EXPECT_EQ(box.selStart(), 0);
        // The first run a layout writes without naming a font is in the spacer font.
        EXPECT_EQ(box.selFontName(), QStringLiteral("ＭＳ 明朝"));
        EXPECT_EQ(box.defaultFontName(), QStringLiteral("ＭＳ 明朝"));
    }
}

// The vertical mode belongs to the box, not to its content: it stays through setText and loadFile,
// but a fresh box that loads the saved file is horizontal with the same text.
TEST_F(PageModelTest, TheVerticalModeSurvivesClearingAndLoadingButIsNotSaved)
{
    paper(60, 265);
    prepare(LargeStrip);
    RichEdit &heading = page->headingHalf().edit();

    heading.setSelText(QStringLiteral("御祝"));
    // Empties the text after typing, to check that clearing does not reset the mode.
    heading.setText(QString());
    EXPECT_TRUE(heading.isVertical());
    ASSERT_TRUE(heading.loadFile(HeadingFixture));
    EXPECT_TRUE(heading.isVertical());
    EXPECT_TRUE(heading.text().contains(QStringLiteral("御")));

    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("heading.nd2"));
    ASSERT_TRUE(heading.saveFile(saved));
    RichEdit reloaded;
    ASSERT_TRUE(reloaded.loadFile(saved));
    // Shows the saved file carries no vertical flag, so a reader must set the mode itself.
    EXPECT_FALSE(reloaded.isVertical());
    EXPECT_EQ(reloaded.text(), heading.text());
}

TEST_F(PageModelTest, ANameFileReplacesOnlyTheNameHalf)
{
    paper(60, 300);
    prepare(SpecialStrip);
    page->headingHalf().edit().setSelText(QStringLiteral("御祝"));
    page->nameHalf().edit().setSelText(QStringLiteral("前の名前"));

    // Only the name half's text changes; the heading typed before stays as it was.
    ASSERT_TRUE(page->preparePageForNameFile(NameFixture));
    EXPECT_EQ(page->headingHalf().edit().text(), QStringLiteral("御祝"));
    const QString name = page->nameHalf().edit().text();
    EXPECT_FALSE(name.contains(QStringLiteral("前の名前")));
    // The name must come from the fixture, so the name typed before has to be gone.
    EXPECT_TRUE(name.contains(QStringLiteral("﨑"))) << name.toStdString();

    // A file that is no rich text leaves the name half empty, the page
    // resized and shown, and says so.
    QTemporaryDir dir;
    // Plain text that is not rich text, written as raw bytes, so loading it must fail.
    const QString junk = dir.filePath(QStringLiteral("name.ndb"));
    {
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("短冊（特殊）　\r\n特殊\r\n");
    }
    // Resizes to a 60 by 191 page of the normal strip, so the failed load below must still leave a
    // 95 mm name half (191 halved to a whole millimetre).
    page->setPageSize({LargeStrip, QString(), 60, 191, 60}); // the size the record named
    const RichTextStatus status = page->preparePageForNameFile(junk);
    // The status converts to false when the file could not be read as rich text.
    EXPECT_FALSE(status);
    EXPECT_EQ(page->nameHalf().edit().text(), QString());
    EXPECT_TRUE(page->nameHalf().edit().isVertical());
    EXPECT_FLOAT_EQ(page->nameHalf().height(), 95);
    EXPECT_TRUE(page->nameHalf().visible());
    EXPECT_EQ(page->headingHalf().edit().text(), QStringLiteral("御祝"));
}

// A fresh model starts with both flags clear, and each flag follows only its own half.
TEST_F(PageModelTest, EachHalfMarksItsOwnChanges)
{
    EXPECT_FALSE(page->headingChanged());
    EXPECT_FALSE(page->nameChanged());

    page->headingHalf().edit().setSelText(QStringLiteral("御祝"));
    EXPECT_TRUE(page->headingChanged());
    EXPECT_FALSE(page->nameChanged());

    // Clears both flags, so the next edit shows on the name flag alone.
    page->clearChangedFlags(); // the editor's activation
    page->nameHalf().edit().setSelText(QStringLiteral("山田"));
    EXPECT_FALSE(page->headingChanged());
    EXPECT_TRUE(page->nameChanged());

    // Changing a format is a change too; a job's preparation and writes set both.
    page->clearChangedFlags();
    RichEdit &name = page->nameHalf().edit();
    // Selects the first character so that setting bold changes a format and no text.
    name.setSelStart(0);
    name.setSelLength(1);
    name.setSelBold(true);
    EXPECT_TRUE(page->nameChanged());
    // Preparing a page counts as a change to both halves even when neither had been edited.
    paper(60, 265);
    prepare(LargeStrip);
    EXPECT_TRUE(page->headingChanged());
    EXPECT_TRUE(page->nameChanged());
}

// A new editor's page is for no size until a job prepares it; the job that
// prepares it gives its own composition, the last job's goes.
TEST_F(PageModelTest, ANewEditorStartsFromItsDesignForNoSize)
{
    paper(60, 265);
    prepare(LargeStrip);
    // A composition given before the unload must not reach the model built next.
    page->setComposition({JobMode::OpenEditor, 2, [](PageModel &) { return true; }});
    page->unload();
    EXPECT_EQ(page->pageSize().kindName, QString()); // the unload emptied them
    EXPECT_EQ(page->pageSize().sizeName, QString());

    // Replacing the pointer destroys the old model and builds a new one on the same state; it must
    // show only defaults, whatever the old one held.
    page = std::make_unique<PageModel>(state);
    EXPECT_EQ(page->pageSize(), PageSize());
    EXPECT_EQ(page->composition().mode, JobMode::PrintDirect);
    EXPECT_FALSE(page->composition().recomposeHeading);
    // The copies text starts as one copy and the last clicked half as the name.
    EXPECT_EQ(page->copiesText(), QStringLiteral("1"));
    EXPECT_EQ(page->editJobMarker(), QString());
    EXPECT_EQ(page->sizeName(), QString());
    EXPECT_EQ(page->lastClickedHalf(), PageHalf::Name);
    EXPECT_FALSE(page->headingChanged() || page->nameChanged());
    EXPECT_EQ(page->headingHalf().edit().text(), QString());

    // The test expects the prepared page's composition to replace this one: its name style reads 0
    // and recomposeHeading stays false.
    page->setComposition({JobMode::OpenEditor, 2, [](PageModel &) { return true; }});
    prepare(LargeStrip);
    EXPECT_EQ(page->pageSize().kindName, LargeStrip);
    EXPECT_EQ(page->composition().nameStyle, 0);
    EXPECT_FALSE(page->composition().recomposeHeading);
}

TEST_F(PageModelTest, TheNameHalfStandsHalfAMillimetreUnderTheHeadingHalf)
{
    paper(60, 297);
    prepare(LargeStrip);
    // The heading's top is 4.233 mm; the name's top is that plus the heading length plus 0.5 mm,
    // so for 297 mm it is 4.233 + 148 + 0.5 = 152.733.
    page->placeNameHalfBelowHeading();
    EXPECT_FLOAT_EQ(page->headingHalf().top(), 4.233f);
    EXPECT_FLOAT_EQ(page->nameHalf().top(), 4.233f + 148 + 0.5f);

    // Scrolling by 20 moves both tops up by 20 and keeps the gap between them.
    page->scrollVertically(20);
    EXPECT_FLOAT_EQ(page->headingHalf().top(), 4.233f - 20);
    EXPECT_FLOAT_EQ(page->nameHalf().top(), 4.233f - 20 + 148 + 0.5f);

    // One left edge is shared by both halves.
    page->setHalvesLeft(7);
    EXPECT_EQ(page->headingHalf().left(), 7);
    EXPECT_EQ(page->nameHalf().left(), 7);
}

// A composed page is named by its entries as typed; a page prepared anew,
// or a name file in the name half, is named by what it says.
TEST_F(PageModelTest, TheComposersTitleLastsUntilThePageChanges)
{
    paper(60, 300);
    // Sets a title by hand after typing both halves; the title lasts until the page is prepared
    // again or the name half is reloaded.
    const auto compose = [this] {
        prepare(SpecialStrip);
        page->headingHalf().edit().setSelText(QStringLiteral("御　祝"));
        page->nameHalf().edit().setSelText(QStringLiteral("山 田 太 郎"));
        page->setDocumentTitle(QStringLiteral("御祝 山田太郎"));
    };
    compose();
    EXPECT_EQ(page->documentTitle(), QStringLiteral("御祝 山田太郎"));

    prepare(SpecialStrip);
    page->headingHalf().edit().setSelText(QStringLiteral("御　礼"));
    page->nameHalf().edit().setSelText(QStringLiteral("佐藤"));
    EXPECT_EQ(page->documentTitle(), QStringLiteral("御礼 佐藤"));

    compose();
    // After the name file loads, the title keeps the heading but takes its name from the file, so
    // the hand-set title is gone.
    ASSERT_TRUE(page->preparePageForNameFile(NameFixture));
    EXPECT_TRUE(page->documentTitle().startsWith(QStringLiteral("御祝 ")))
        << page->documentTitle().toStdString();
    EXPECT_NE(page->documentTitle(), QStringLiteral("御祝 山田太郎"));
}

// A picture or an embedded file is one object character in a half's text;
// the page's name, which titles the PDF and proposes its file name, leaves
// it out.
TEST_F(PageModelTest, ThePagesNameLeavesObjectsOut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("花.png"));
    // An 8 by 8 image is saved to a PNG with a non-ASCII name, to be embedded as a picture.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    const auto embed
        = [](PageHalfBox &half, const QString &file) { ASSERT_TRUE(half.edit().embedFile(file)); };
    const struct
    {
        // Each case writes the halves through write and states the title it expects.
        const char *name;
        std::function<void(PageModel &)> write;
        QString expected;
    } cases[] = {
        {"a picture inside the heading",
         [&](PageModel &p) {
             p.headingHalf().edit().setSelText(QStringLiteral("御"));
             embed(p.headingHalf(), picture);
             p.headingHalf().edit().setSelText(QStringLiteral("　祝"));
             p.nameHalf().edit().setSelText(QStringLiteral("山﨑太郎"));
         },
         QStringLiteral("御祝 山﨑太郎")},
        {"a picture alone in the heading",
         [&](PageModel &p) {
             embed(p.headingHalf(), picture);
             p.nameHalf().edit().setSelText(QStringLiteral("山田"));
         },
         QStringLiteral("山田")},
        {"a file embedded below the name",
         [&](PageModel &p) {
             p.headingHalf().edit().setSelText(QStringLiteral("御　祝"));
             p.nameHalf().edit().setSelText(QStringLiteral("山田太郎\r\n\r\n   "));
             embed(p.nameHalf(), NameFixture);
         },
         QStringLiteral("御祝 山田太郎")},
        {"the composer's title",
         [](PageModel &p) { p.setDocumentTitle(QStringLiteral("御\uFFFC祝 山田太郎\uFFFC")); },
         QStringLiteral("御祝 山田太郎")},
    };
    // Every case prepares the special strip afresh, so no text or title carries over from the case
    // before.
    paper(60, 300);
    for (const auto &c : cases) {
        prepare(SpecialStrip);
        c.write(*page);
        // The cases expect objects left out; a heading holding only a picture gives no leading
        // space; empty lines and spaces after the name are dropped; U+FFFC is removed from a
        // hand-set title.
        EXPECT_EQ(page->documentTitle().toStdString(), c.expected.toStdString()) << c.name;
    }
}
