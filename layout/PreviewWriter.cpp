/*
 * Holds the references that both previews write through: the inputs snapshot, the box, the job
 * record and the write-back. It gives them two shared helpers, an OS-family check on the entries
 * and setting the selection's font, ink and weight.
 */
#include "layout/PreviewWriter.h"

namespace layout {

PreviewWriter::PreviewWriter(LayoutScratch &job, const PreviewInputs &inputs, PageHalfWriter &box,
                             LayoutWriteBack &writeBack)
    : m_job(job)
    , m_inputs(inputs)
    , m_box(box)
    , m_writeBack(writeBack)
{
}

bool PreviewWriter::isNt() const
{
    return m_inputs.entries.osFamily == QLatin1String("NT/XP");
}

void PreviewWriter::setVisibleFormat(bool bold)
{
    m_box.setSelFontName(m_inputs.entries.fontName);
    m_box.setSelColor(m_inputs.ink);
    m_box.setSelBold(bold);
}

} // namespace layout
