/*
 * Turns a job request into a plan: copies, ink and mode first, then the registered size found by
 * name and style, its shifts, and the paper kind with its dimensions. A plan that stops early
 * carries a refusal and only the fields set before that point; layoutInput copies the shifts, the
 * spacer font size and the ink into the layout's job input.
 */
#include "job/JobPlan.h"

#include "core/ProgramState.h"
#include "job/JobRequest.h"

#include <algorithm>

namespace job {

namespace {

// Paper wider than this keeps a box of this width; narrower paper gives the box its own width.
constexpr int16_t WidestBoxMm = 105;

} // namespace

JobShifts shiftsOf(const core::SizeStyleSetting &setting)
{
    return {setting.sidewaysShift, setting.headingDownShift, setting.nameDownShift};
}

JobPlan resolveJobPlan(const JobRequest &request, int copies, const core::ProgramState &state)
{
    JobPlan plan;
    plan.copies = copies;
    // Grey ink takes the program state's grey colour; otherwise the ink is 0.
    plan.inkColor = request.greyInk ? state.grayInkColor : 0;
    // A file to embed is placed in the editor, whatever the command was.
    plan.mode
        = request.entries.nameOptions.embeddedFilePath.isEmpty() ? request.mode : core::JobMode::OpenEditor;
    plan.nameStyle = static_cast<int16_t>(request.nameStyleRow);
    // A style outside the list names no registered size.
    const bool styleListed = request.nameStyleRow >= 0 && request.nameStyleRow < core::NameStyleCount;
    // An unlisted style sets the index to the count of sizes, which the check below refuses as
    // UnknownSize without searching.
    const int index = styleListed ? core::findRegisteredSize(state.sizes, request.sizeName, plan.nameStyle,
                                                             core::SizeNameMatch::Trimmed)
                                  : state.sizes.count();
    plan.sizeIndex = static_cast<int16_t>(index);
    // Any index at or past the count is refused; the size and the shifts then keep the plan's
    // defaults.
    if (index >= state.sizes.count()) {
        plan.refusal = JobPlan::Refusal::UnknownSize;
        return plan;
    }
    plan.size = state.sizes.at(index);
    const core::SizeStyleSetting &setting = plan.size.style(plan.nameStyle);
    const JobShifts shifts = shiftsOf(setting);
    plan.sidewaysShift = shifts.sideways;
    plan.headingDownShift = shifts.headingDown;
    plan.nameDownShift = shifts.nameDown;

    layout::JobPaper &paper = plan.paper;
    paper.kindName = setting.kindName;
    paper.paperWidthMm = plan.size.widthMm;
    paper.paperHeightMm = plan.size.heightMm;
    const int row = core::findPaperKind(state.catalogue, paper.kindName, 0, core::PaperKindLastIndex);
    paper.paperKindIndex = static_cast<int16_t>(row);
    // A row past PaperKindLastIndex is refused as an unknown kind, before any row is read.
    if (row > core::PaperKindLastIndex) {
        plan.refusal = JobPlan::Refusal::UnknownKind;
        return plan;
    }
    const core::PaperKind &kind = state.catalogue.row(row);
    // A width or height of 0 takes both of the kind's defaults.
    if (paper.paperWidthMm == 0 || paper.paperHeightMm == 0) {
        paper.paperWidthMm = kind.defaultWidthMm;
        paper.paperHeightMm = kind.defaultHeightMm;
    }
    // For example, a width of 120 gives a box of 105, and a width of 90 gives a box of 90.
    paper.boxWidthMm = std::min(paper.paperWidthMm, WidestBoxMm);
    plan.route = kind.route;
    return plan;
}

// resolveJobPlan never sets the spacer font size, so it carries whatever the plan holds when this
// is called; fields not copied here keep their defaults.
layout::LayoutJobInput JobPlan::layoutInput() const
{
    layout::LayoutJobInput input;
    input.sidewaysShift = sidewaysShift;
    input.headingDownShift = headingDownShift;
    input.nameDownShift = nameDownShift;
    input.spacerFontSize = spacerFontSize;
    input.inkColor = inkColor;
    return input;
}

} // namespace job
