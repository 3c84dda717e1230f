#pragma once

#include "layout/LayoutJob.h"
#include "layout/LayoutWriteBack.h"
#include "layout/PageHalfWriter.h"
#include "layout/PreviewInputs.h"
#include "layout/PreviewProfiles.h"

namespace layout {

// What both previews write with: the snapshot they read, the box, the job
// record that keeps their working values and the receiver of their fills.
class PreviewWriter
{
public:
    PreviewWriter(LayoutScratch &job, const PreviewInputs &inputs, PageHalfWriter &box, LayoutWriteBack &writeBack);

protected:
    bool isNt() const;
    // The inscription font and the preview's ink, bold as given.
    void setVisibleFormat(bool bold);

    LayoutScratch &m_job;
    const PreviewInputs &m_inputs;
    PageHalfWriter &m_box;
    LayoutWriteBack &m_writeBack;
};

} // namespace layout
