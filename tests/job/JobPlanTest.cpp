// A job's plan resolved from its request and the tables: the registered
// size by its trimmed name and style, the paper kind, the paper and box
// measures, the shifts of the style and the mode; and what a refused plan
// still holds.

#include "job/JobPlan.h"
#include "core/PaperKindCatalogue.h"
#include "core/ProgramState.h"
#include "job/JobRequest.h"

#include <gtest/gtest.h>

using core::JobMode;

using namespace job;

namespace {

// Each name must match a catalogue kind name exactly, padding included, as the paper kind checks
// below require.
const QString Strip = QStringLiteral("短冊（大）　　");
const QString Envelope = QStringLiteral("熨斗袋　　　　");
const QString FiveStrips = QStringLiteral("短冊Ｂ５／５Ｐ");

class JobPlanTest : public ::testing::Test
{
protected:
    // The catalogue is built first because the paper kind row and its default measures are looked
    // up in it.
    JobPlanTest() { core::buildPaperKindCatalogue(state.catalogue); }

    // Registers a size whose name style 1 has shifts of its own.
    void registerSize(const QString &kind, const QString &name, int widthMm, int heightMm)
    {
        core::RegisteredSize size
            = core::RegisteredSize::make(kind, name, int16_t(widthMm), int16_t(heightMm));
        // Only style 1 gets nonzero shifts; styles 0 and 2 keep what make gave them, which read as
        // 0 below.
        core::SizeStyleSetting &twoLine = size.style(1);
        twoLine.sidewaysShift = 3;
        twoLine.headingDownShift = -2;
        twoLine.nameDownShift = 5;
        state.sizes.append(size);
    }

    // By default a request uses the first name style and prints straight away.
    static JobRequest request(const QString &sizeName, int style = 0, JobMode mode = JobMode::PrintDirect)
    {
        JobRequest request;
        request.sizeName = sizeName;
        request.nameStyleRow = style;
        request.mode = mode;
        return request;
    }

    core::ProgramState state;
};

TEST_F(JobPlanTest, PaperComesFromTheSizeOrTheKindsDefaultsAndTheBoxIsAtMost105mm)
{
    // Kind defaults replace both measures when either is 0: a strip with no width gets 60 by 265,
    // and an envelope with no height gets 106 by 190, its width of 120 dropped. The box is the
    // paper width capped at 105, so 106 and 150 give 105 and 60 gives 60. The five-strip sheet
    // takes the StripSheet route.
    const struct
    {
        const char *why;
        QString kind;
        int width, height;
        int16_t paperWidth, paperHeight, box;
        core::PrintRoute route;
    } cases[] = {
        {"own size", Strip, 60, 191, 60, 191, 60, core::PrintRoute::Halves},
        {"no width: both defaults", Strip, 0, 191, 60, 265, 60, core::PrintRoute::Halves},
        {"no height: both defaults", Envelope, 120, 0, 106, 190, 105, core::PrintRoute::Halves},
        {"wide paper: the box stops at 105", Envelope, 150, 220, 150, 220, 105, core::PrintRoute::Halves},
        {"sheet of strips", FiveStrips, 0, 0, 50, 160, 50, core::PrintRoute::StripSheet},
    };
    for (const auto &c : cases) {
        // The table is emptied each round, so the only registered size sits at index 0.
        state.sizes = {};
        registerSize(c.kind, QStringLiteral("大判"), c.width, c.height);
        // The 2 is the copy count, which the plan carries through unchanged.
        const JobPlan plan = resolveJobPlan(request(QStringLiteral("大判")), 2, state);
        ASSERT_TRUE(plan.resolved()) << c.why;
        EXPECT_EQ(plan.paper.kindName, c.kind) << c.why;
        EXPECT_EQ(state.catalogue.row(plan.paper.paperKindIndex).kindName(), c.kind) << c.why;
        EXPECT_EQ(plan.paper.paperWidthMm, c.paperWidth) << c.why;
        EXPECT_EQ(plan.paper.paperHeightMm, c.paperHeight) << c.why;
        EXPECT_EQ(plan.paper.boxWidthMm, c.box) << c.why;
        EXPECT_EQ(plan.route, c.route) << c.why;
        EXPECT_EQ(plan.copies, 2) << c.why;
    }
}

TEST_F(JobPlanTest, TheSizeIsFoundByItsTrimmedNameAndTakesTheShiftsOfTheStyle)
{
    registerSize(Strip, QStringLiteral("小"), 60, 191);
    registerSize(Envelope, QStringLiteral("大判"), 0, 0);

    // Trailing blanks in the request are trimmed before matching, and the second registered size
    // is found at index 1.
    const JobPlan plan = resolveJobPlan(request(QStringLiteral("大判  "), 1), 1, state);
    ASSERT_TRUE(plan.resolved());
    EXPECT_EQ(plan.sizeIndex, 1);
    EXPECT_EQ(plan.nameStyle, 1);
    EXPECT_EQ(plan.sizeName(), QStringLiteral("大判"));
    EXPECT_EQ(plan.sidewaysShift, 3);
    EXPECT_EQ(plan.headingDownShift, -2);
    EXPECT_EQ(plan.nameDownShift, 5);

    // Style 0 of the same size carries no shifts.
    const JobPlan oneLine = resolveJobPlan(request(QStringLiteral("大判")), 1, state);
    EXPECT_EQ(oneLine.sidewaysShift, 0);
    EXPECT_EQ(oneLine.headingDownShift, 0);
    EXPECT_EQ(oneLine.nameDownShift, 0);
}

TEST_F(JobPlanTest, AFileToEmbedMakesAnyJobAnEditJob)
{
    registerSize(Strip, QStringLiteral("大判"), 60, 191);
    // Only a file path to embed changes the mode: with one, PrintDirect becomes OpenEditor.
    const struct
    {
        JobMode command;
        QString file;
        JobMode planned;
    } cases[] = {
        {JobMode::PrintDirect, QString(), JobMode::PrintDirect},
        {JobMode::OpenEditor, QString(), JobMode::OpenEditor},
        {JobMode::PrintDirect, QStringLiteral("/tmp/map.png"), JobMode::OpenEditor},
    };
    for (const auto &c : cases) {
        JobRequest job = request(QStringLiteral("大判"), 0, c.command);
        job.entries.nameOptions.embeddedFilePath = c.file;
        EXPECT_EQ(resolveJobPlan(job, 1, state).mode, c.planned) << qPrintable(c.file);
    }
}

// What a refused plan holds, which the main window takes as its selection:
// the size index and style always, the paper kind row and raw paper when
// the size was found, nothing of the box.
TEST_F(JobPlanTest, ARefusedPlanHoldsOnlyWhatItResolved)
{
    registerSize(QStringLiteral("存在しない種類　"), QStringLiteral("謎"), 70, 200);
    registerSize(Strip, QStringLiteral("大判"), 60, 191);

    // With two sizes registered, an unknown name leaves sizeIndex at 2, one past the last.
    JobPlan plan = resolveJobPlan(request(QStringLiteral("無い"), 2), 1, state);
    EXPECT_EQ(plan.refusal, JobPlan::Refusal::UnknownSize);
    EXPECT_EQ(plan.sizeIndex, 2); // the size count
    EXPECT_EQ(plan.nameStyle, 2);

    // A style outside the list finds no size rather than failing the job.
    for (const int style : {-1, 3}) {
        // Styles -1 and 3 lie outside the rows 0 to 2.
        plan = resolveJobPlan(request(QStringLiteral("大判"), style), 1, state);
        EXPECT_EQ(plan.refusal, JobPlan::Refusal::UnknownSize) << style;
        EXPECT_EQ(plan.sizeIndex, 2) << style;
    }

    // The size is found but its kind is in no catalogue row: the kind index is one past the last,
    // the raw measures of 70 by 200 are kept and the box stays 0.
    plan = resolveJobPlan(request(QStringLiteral("謎")), 1, state);
    EXPECT_EQ(plan.refusal, JobPlan::Refusal::UnknownKind);
    EXPECT_EQ(plan.sizeIndex, 0);
    EXPECT_EQ(plan.paper.paperKindIndex, core::PaperKindLastIndex + 1);
    EXPECT_EQ(plan.paper.paperWidthMm, 70);
    EXPECT_EQ(plan.paper.paperHeightMm, 200);
    EXPECT_EQ(plan.paper.boxWidthMm, 0);

    // A resolved plan in editor mode also gets its paper row and box.
    plan = resolveJobPlan(request(QStringLiteral("大判"), 1, JobMode::OpenEditor), 1, state);
    EXPECT_EQ(plan.refusal, JobPlan::Refusal::None);
    EXPECT_EQ(plan.sizeIndex, 1);
    EXPECT_EQ(plan.nameStyle, 1);
    EXPECT_EQ(state.catalogue.row(plan.paper.paperKindIndex).kindName(), Strip);
    EXPECT_EQ(plan.paper.paperWidthMm, 60);
    EXPECT_EQ(plan.paper.paperHeightMm, 191);
    EXPECT_EQ(plan.paper.boxWidthMm, 60);
    EXPECT_EQ(plan.mode, JobMode::OpenEditor);
}

TEST(JobRequestTest, CompletingTakesTheFirstStyleAndBlanksAnEmptyInscription)
{
    // An empty request is completed with row 0's style text and an inscription of three
    // ideographic spaces; values already entered stay as they are.
    JobRequest empty;
    completeEntries(empty);
    EXPECT_EQ(empty.nameStyleRow, 0);
    EXPECT_EQ(empty.entries.nameStyle, core::nameStyleText(0));
    EXPECT_EQ(empty.entries.inscription, QStringLiteral("　　　"));

    JobRequest entered;
    entered.nameStyleRow = 2;
    entered.entries.nameStyle = core::nameStyleText(2);
    entered.entries.inscription = QStringLiteral("御祝");
    completeEntries(entered);
    EXPECT_EQ(entered.nameStyleRow, 2);
    EXPECT_EQ(entered.entries.nameStyle, core::nameStyleText(2));
    EXPECT_EQ(entered.entries.inscription, QStringLiteral("御祝"));
}

} // namespace
