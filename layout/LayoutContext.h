#pragma once

#include "layout/LayoutInputs.h"
#include "layout/LayoutJob.h"
#include "layout/LayoutWriteBack.h"
#include "layout/MeasuringSurface.h"
#include "layout/PageHalfWriter.h"

#include "core/PaperKindCatalogue.h"

namespace layout {

// Everything one composition works on: the job record, the inputs as the
// job took them, the catalogue of paper kinds, the measuring surface,
// the two page halves and the receiver of write-backs. The caller owns all
// of them.
struct LayoutContext
{
    LayoutJob &job;
    LayoutInputs &inputs;
    const core::PaperKindCatalogue &catalogue;
    MeasuringSurface &surface;
    PageHalfWriter &headingHalf;
    PageHalfWriter &nameHalf;
    LayoutWriteBack &writeBack;

    // Writes a text back into a control: later steps read the new text.
    void writeBackText(LayoutControl control, const QString &text);

    // The job's ink as the page halves take a colour.
    QRgb inkRgb() const;

    bool isTitleSet() const;
    bool isTwoLineHeadingSet() const;

    // The selected name size class; "標準" when none is selected, so that an
    // offset of an earlier job never carries over.
    SizeClass nameSizeClass() const;
};

} // namespace layout
