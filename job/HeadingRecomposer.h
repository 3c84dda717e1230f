#pragma once

#include "layout/LayoutInputs.h"
#include "layout/LayoutJob.h"

namespace core {
class ProgramState;
} // namespace core

namespace platform {
class FontLibrary;
} // namespace platform

namespace page {
class PageModel;
} // namespace page

namespace job {

// Composes a page's heading half again for the size the job has now (a
// name file opened over a page of another size brought it), exactly as a
// fresh composition of that heading at that size would: the kind's heading
// sizes, centring and column length, the size's shifts.
class HeadingRecomposer
{
public:
    HeadingRecomposer(core::ProgramState &state, platform::FontLibrary &fonts);

    // entries: the main window's entries and forms, whose font, size class,
    // boldness and title the heading was composed with; job: the ink and
    // the spacer line width the last job measured.
    // The inscription is what the heading half holds. Answers false, and
    // leaves the half as it was, when the half is no heading these entries
    // compose (a heading file, a sample page, other entries since) or the
    // kind has no layout.
    bool recompose(page::PageModel &page, layout::LayoutInputs entries, layout::LayoutJobInput job) const;

private:
    core::ProgramState &m_state;
    platform::FontLibrary &m_fonts;
};

} // namespace job
