#pragma once

#include "layout/LayoutText.h"
#include "layout/PreviewWriter.h"

namespace layout {

// The heading preview's columns: the inscription with its title columns, or
// the two-line heading in its place, written into an emptied box whose
// insertion format is the spacer font. Its working values go into the job
// record's heading fields; an empty title or heading box of a pair in use
// is filled with three full-width blanks through the write-back. Every step
// that fails is skipped and the next one runs.
class HeadingPreviewLayout : private PreviewWriter
{
public:
    using PreviewWriter::PreviewWriter;

    // headingSizeOffset by the heading size class; set even when a sample
    // page is shown instead of the columns.
    void setSizeOffset();

    // The columns, after the box was emptied.
    void write();

private:
    void setCounts();
    void fillEmpty(QString &text, LayoutControl control);
    int16_t columnSize(int16_t base, const QString &text) const;
    void writeTitle();
    void writeTitleColumn(const QString &text);
    void writeSpacerLines();
    void writeTwoLineHeading();
    void writeHeadingLine(const QString &written, const QString &line);
    void writeInscription();

    const HeadingPreviewProfile &m_profile = previewProfile().heading;
    const qsizetype m_length = LayoutText::characterCount(m_inputs.entries.inscription);
    HeadingOptionsForm m_form = m_inputs.entries.headingOptions; // with the fills written back
};

} // namespace layout
