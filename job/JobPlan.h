#pragma once

#include "core/JobState.h"
#include "core/PaperKindCatalogue.h"
#include "core/RegisteredSizeTable.h"
#include "layout/LayoutInputs.h"
#include "layout/LayoutJob.h"

#include <cstdint>

namespace core {
class ProgramState;
} // namespace core

namespace job {

struct JobRequest;

// The shifts a registered size's name style places a composition with:
// spacer lines sideways, blanks down before the heading and the name.
struct JobShifts
{
    int16_t sideways = 0;
    int16_t headingDown = 0;
    int16_t nameDown = 0;
};

JobShifts shiftsOf(const core::SizeStyleSetting &setting);

// What a job prints, resolved from its request and the tables: the
// registered size, its paper kind and paper, the shifts of the size's name
// style and the copies.
struct JobPlan
{
    // Why a request has no plan.
    enum class Refusal {
        None,
        UnknownSize, // no registered size of that name and style
        UnknownKind, // the size's paper kind is not in the catalogue
    };

    Refusal refusal = Refusal::None;
    // An edit job, or a print that embeds a file and so opens the editor.
    core::JobMode mode = core::JobMode::PrintDirect;
    // The copies the print makes (the editor's print has its own).
    int copies = 1;
    // The registered size's index (the size count when none matched) and the
    // name style (no selection counts as 0).
    int16_t sizeIndex = 0;
    int16_t nameStyle = 0;
    core::RegisteredSize size;
    // The catalogue row is core::PaperKindLastIndex + 1 when the kind was not
    // found.
    layout::JobPaper paper;
    int16_t sidewaysShift = 0;
    int16_t headingDownShift = 0;
    int16_t nameDownShift = 0;
    core::PrintRoute route = core::PrintRoute::Halves;
    // The ink (grey when the request asks for it) and the size of the
    // spacer lines the composition takes.
    quint32 inkColor = 0;
    float spacerFontSize = 4.0f;

    // What the kind's layout is given besides the entries; the spacer line
    // width is measured when the page is prepared.
    layout::LayoutJobInput layoutInput() const;

    bool resolved() const { return refusal == Refusal::None; }
    const QString &sizeName() const { return size.style(nameStyle).sizeName; }
};

// The plan of a request whose copies were confirmed: the size is found by
// its trimmed name, a width or height of 0 takes both of the kind's
// defaults, and the box is the paper's width up to 105 mm.
JobPlan resolveJobPlan(const JobRequest &request, int copies, const core::ProgramState &state);

} // namespace job
