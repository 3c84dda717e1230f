#pragma once

#include "layout/LayoutJob.h"
#include "layout/LayoutWriteBack.h"
#include "layout/PageHalfWriter.h"
#include "layout/PreviewInputs.h"
#include "layout/PreviewProfiles.h"

// The heading preview's columns: the inscription with its title columns, or
// the two-line heading in its place, written into an emptied box whose
// insertion format is the spacer font. Its working values go into the job
// record's heading fields; an empty title or heading box of a pair in use
// is filled with three full-width blanks through the write-back. Every step
// that fails is skipped and the next one runs.
class HeadingPreviewLayout
{
public:
    HeadingPreviewLayout(LayoutJob &job, const PreviewInputs &inputs, PageHalfWriter &box,
                         LayoutWriteBack &writeBack, const HeadingPreviewProfile &profile = previewProfile().heading);

    // HeadingSizeOffset by the heading size class; set even when a sample
    // page is shown instead of the columns.
    void setSizeOffset();

    // The columns, after the box was emptied.
    void write();

private:
    void setCounts();
    void setVisibleFormat();
    void fillEmpty(QString &text, LayoutControl control);
    int16_t columnSize(int16_t base, const QString &text) const;
    void writeTitle();
    void writeTitleColumn(const QString &text);
    void writeSpacerLines();
    void writeTwoLineHeading();
    void writeHeadingLine(const QString &written, const QString &line);
    void writeInscription();

    LayoutJob &m_job;
    const PreviewInputs &m_inputs;
    PageHalfWriter &m_box;
    LayoutWriteBack &m_writeBack;
    const HeadingPreviewProfile &m_profile;
    const qsizetype m_length; // of the inscription, in characters
    HeadingOptionsForm m_form;
};
