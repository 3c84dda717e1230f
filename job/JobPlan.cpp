#include "job/JobPlan.h"

#include "core/ProgramState.h"
#include "job/JobRequest.h"

#include <algorithm>

namespace job {

namespace {

constexpr int16_t WidestBoxMm = 105;

} // namespace

JobShifts shiftsOf(const core::SizeStyleSetting &setting)
{
    return {setting.SidewaysShift, setting.HeadingDownShift, setting.NameDownShift};
}

JobPlan resolveJobPlan(const JobRequest &request, int copies, const core::ProgramState &state)
{
    JobPlan plan;
    plan.copies = copies;
    plan.inkColor = request.greyInk ? state.GrayInkColor : 0;
    // A file to embed is placed in the editor, whatever the command was.
    plan.mode
        = request.entries.nameOptions.embeddedFilePath.isEmpty() ? request.mode : core::JobMode::OpenEditor;
    plan.nameStyle = static_cast<int16_t>(request.nameStyleRow);
    // A style outside the list names no registered size.
    const bool styleListed = request.nameStyleRow >= 0 && request.nameStyleRow < core::NameStyleCount;
    const int index = styleListed ? core::FindRegisteredSize(state.sizes, request.sizeName, plan.nameStyle,
                                                             core::SizeNameMatch::Trimmed)
                                  : state.sizes.count();
    plan.sizeIndex = static_cast<int16_t>(index);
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
    paper.kindName = setting.KindName;
    paper.PaperWidthMm = plan.size.WidthMm;
    paper.PaperHeightMm = plan.size.HeightMm;
    const int row = core::FindPaperKind(state.catalogue, paper.kindName, 0, core::PaperKindLastIndex);
    paper.PaperKindIndex = static_cast<int16_t>(row);
    if (row > core::PaperKindLastIndex) {
        plan.refusal = JobPlan::Refusal::UnknownKind;
        return plan;
    }
    const core::PaperKind &kind = state.catalogue.row(row);
    // A width or height of 0 takes both of the kind's defaults.
    if (paper.PaperWidthMm == 0 || paper.PaperHeightMm == 0) {
        paper.PaperWidthMm = kind.DefaultWidthMm;
        paper.PaperHeightMm = kind.DefaultHeightMm;
    }
    paper.BoxWidthMm = std::min(paper.PaperWidthMm, WidestBoxMm);
    plan.route = kind.Route;
    return plan;
}

layout::LayoutJobInput JobPlan::layoutInput() const
{
    layout::LayoutJobInput input;
    input.SidewaysShift = sidewaysShift;
    input.HeadingDownShift = headingDownShift;
    input.NameDownShift = nameDownShift;
    input.SpacerFontSize = spacerFontSize;
    input.InkColor = inkColor;
    return input;
}

void publishJobPlan(const JobPlan &plan, core::CurrentJobState &job)
{
    job.CurrentNameStyle = plan.nameStyle;
    job.CurrentSizeIndex = plan.sizeIndex;
    if (plan.refusal == JobPlan::Refusal::UnknownSize)
        return;
    job.PaperKindIndex = plan.paper.PaperKindIndex;
    job.PaperWidthMm = plan.paper.PaperWidthMm;
    job.PaperHeightMm = plan.paper.PaperHeightMm;
    if (!plan.resolved())
        return;
    job.BoxWidthMm = plan.paper.BoxWidthMm;
    job.CurrentJobMode = plan.mode;
}

} // namespace job
