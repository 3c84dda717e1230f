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

// Composes a page's heading half again for the size the page has now (a
// name file opened over a page of another size brought it), exactly as a
// fresh composition of that heading at that size would write it: the
// kind's heading sizes, centring and column length, the size's shifts in
// the page's name style, and the tail of line breaks that closes the half.
// It keeps what the job composed the heading from, and reads nothing of a
// window.
class HeadingRecomposer
{
public:
    // entries: the entries and forms the job composed with, whose font, size
    // class, boldness, title and two-line heading the heading took; job: the
    // ink and the spacer line width the job measured.
    HeadingRecomposer(const core::ProgramState &state, platform::FontLibrary &fonts,
                      layout::LayoutInputs entries, layout::LayoutJobInput job);

    // The inscription is what the heading half holds. Answers false, and
    // leaves the half as it was, when the half is no heading these entries
    // compose (a heading file, a sample page) or the kind has no layout.
    bool recompose(page::PageModel &page) const;

private:
    const core::ProgramState &m_state;
    platform::FontLibrary &m_fonts;
    layout::LayoutInputs m_entries;
    layout::LayoutJobInput m_job;
};

} // namespace job
