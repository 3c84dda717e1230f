#include "job/HeadingRecomposer.h"

#include "core/CommonTexts.h"
#include "core/PaperKindCatalogue.h"
#include "core/ProgramState.h"
#include "core/RegisteredSizeTable.h"
#include "layout/AddressAndTailLines.h"
#include "layout/FontMeasuringSurface.h"
#include "layout/InscriptionLayout.h"
#include "layout/LayoutContext.h"
#include "layout/LayoutEntries.h"
#include "layout/LayoutProfiles.h"
#include "job/JobPlan.h"
#include "layout/RichEditPageHalf.h"
#include "page/model/PageGeometry.h"
#include "page/model/PageModel.h"
#include "platform/richtext/FileLimitsLifted.h"
#include "platform/richtext/RichEdit.h"

#include <stdexcept>
#include <utility>

using platform::RichEdit;
using core::CommonTexts;
using core::findPaperKind;
using core::NameStyleCount;
using core::PaperKindLastIndex;
using core::printRouteOf;
using core::ProgramState;
using core::RegisteredSizeTable;
using core::SizeStyleSetting;
using layout::LayoutContext;
using layout::LayoutInputs;
using layout::LayoutJob;
using layout::LayoutJobInput;
using layout::LayoutWriteBack;

namespace job {

namespace {

// The characters a heading shows: its spacer lines, top blanks and the
// blank between two characters left out, the full-width blank of an
// inscription such as "無　地" kept.
QString shownCharacters(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (!c.isSpace() || c == QChar(0x3000))
            shown += c;
    }
    return shown;
}

// The heading alone is written: what the layout writes back into the
// main window's boxes was written back by the composition it repeats.
class NoWriteBack : public LayoutWriteBack
{
public:
    void write(layout::LayoutControl, const QString &) override { }
};

} // namespace

HeadingRecomposer::HeadingRecomposer(const ProgramState &state, platform::FontLibrary &fonts,
                                     LayoutInputs entries, LayoutJobInput job)
    : m_state(state)
    , m_fonts(fonts)
    , m_entries(std::move(entries))
    , m_job(job)
{
}

bool HeadingRecomposer::recompose(page::PageModel &page) const
{
    const page::PageSize &size = page.pageSize();
    const QString &kindName = size.kindName;
    const layout::KindLayoutEntry *entry = layout::findKindLayoutEntry(m_state.catalogue, kindName);
    const int row = findPaperKind(m_state.catalogue, kindName, 0, PaperKindLastIndex);
    const int sizeIndex = size.sizeIndex;
    const int style = page.composition().nameStyle;
    LayoutInputs entries = m_entries;
    LayoutJobInput job = m_job;
    if (!entry || row > PaperKindLastIndex || job.spacerLineWidth <= 0 || sizeIndex < 0
        || sizeIndex >= RegisteredSizeTable::Capacity || style < 0 || style >= NameStyleCount)
        return false;

    const JobShifts shifts = shiftsOf(m_state.sizes.entryOrAbsent(sizeIndex).style(style));
    job.sidewaysShift = shifts.sideways;
    job.headingDownShift = shifts.headingDown;
    entries.paper.kindName = kindName;
    entries.paper.paperKindIndex = int16_t(row);
    entries.paper.paperWidthMm = size.paperWidthMm;
    entries.paper.paperHeightMm = size.paperHeightMm;
    entries.paper.boxWidthMm = size.boxWidthMm;
    entries.osFamily = m_state.os.family;
    entries.spacerFontName = CommonTexts::SpacerFontName;

    RichEdit &heading = page.headingHalf().edit();
    const QString shown = shownCharacters(heading.text());
    layout::FontMeasuringSurface surface(m_fonts);
    NoWriteBack noWriteBack;
    const auto writeHeading = [&](RichEdit &box) {
        // Each run starts from the same inputs: the layout writes into them.
        LayoutInputs inputs = entries;
        LayoutJob runJob(job);
        RichEdit unused;
        layout::RichEditPageHalf headingHalf(box);
        layout::RichEditPageHalf nameHalf(unused);
        LayoutContext context{runJob, inputs, m_state.catalogue, surface, headingHalf, nameHalf, noWriteBack};
        // A heading of a title or a two-line heading holds more than the
        // inscription, which then comes from the entries.
        if (!context.isTitleSet() && !context.isTwoLineHeadingSet())
            inputs.inscription = shown;
        const layout::LayoutProfile &profile = layout::layoutProfile(entry->profile);
        layout::InscriptionLayout(context, profile).writeHeadingHalf();
        // A composition that embeds a file ends after the heading: no tail.
        if (inputs.nameOptions.embeddedFilePath.isEmpty())
            layout::writeTailLines(context, profile.addressTail);
    };

    // Composed aside first: a heading these entries do not compose, or a
    // composition that fails, leaves the half untouched.
    RichEdit trial;
    try {
        writeHeading(trial);
    } catch (const std::exception &) {
        return false;
    }
    if (shown.isEmpty() || shownCharacters(trial.text()) != shown)
        return false;

    const page::ColumnLengths lengths
        = page::pageColumnLengths(printRouteOf(m_state.catalogue, kindName), size.paperHeightMm);
    page.prepareHalf(page::PageHalf::Heading, lengths.heading);
    // Written whole, as the job wrote it, whatever holds the user's edits.
    const platform::FileLimitsLifted lifted({&heading});
    writeHeading(heading);
    return true;
}

} // namespace job
