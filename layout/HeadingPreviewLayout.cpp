#include "layout/HeadingPreviewLayout.h"

#include "core/CommonTexts.h"
#include "core/StepFailures.h"
#include "layout/LayoutText.h"
#include "platform/base/VbNumbers.h"

using platform::VbNumbers;
using core::CommonTexts;
using core::skipOnFailure;

namespace layout {

void HeadingPreviewLayout::setSizeOffset()
{
    const SizeClass sizeClass = m_inputs.entries.headingSizeClass;
    m_job.HeadingSizeOffset = sizeClass == SizeClass::ExtraLarge && m_length >= m_profile.ExtraLargeLongFrom
                                  ? m_profile.ExtraLargeLongOffset
                                  : m_profile.SizeOffsets[sizeClassIndex(sizeClass)];
}

void HeadingPreviewLayout::write()
{
    skipOnFailure([this] { setCounts(); });
    skipOnFailure([this] {
        if (isLargeClass(m_inputs.entries.headingSizeClass))
            m_job.SpacerLineCount = VbNumbers::sub16(m_job.SpacerLineCount, m_profile.LargeSpacerCut);
    });
    if (!m_form.titleRight.isEmpty() || !m_form.titleLeft.isEmpty())
        skipOnFailure([this] { writeTitle(); });
    if (!m_form.headingRight.isEmpty() || !m_form.headingLeft.isEmpty())
        skipOnFailure([this] { writeTwoLineHeading(); });
    else
        skipOnFailure([this] { writeInscription(); });
    skipOnFailure([this] {
        m_box.setSelText(LayoutText::CrLf);
        m_box.setSelBold(false);
    });
}

void HeadingPreviewLayout::setCounts()
{
    const PreviewLengthCounts counts = byLength(m_profile.CountsByLength, m_length);
    m_job.TopBlankCount = counts.topBlanks;
    m_job.SpacerLineCount = isNt() ? counts.spacerLinesNt : counts.spacerLinesWin9x;
}

// An empty box of a pair in use is filled with three full-width blanks,
// which stay in the form.
void HeadingPreviewLayout::fillEmpty(QString &text, LayoutControl control)
{
    if (!text.isEmpty())
        return;
    text = LayoutText::ThreeFullWidthBlanks;
    m_writeBack.write(control, text);
}

int16_t HeadingPreviewLayout::columnSize(int16_t base, const QString &text) const
{
    const ColumnShrinkSteps &shrink = m_profile.ColumnShrink;
    const qsizetype length = LayoutText::characterCount(text);
    if (length <= shrink.fullUpTo)
        return base;
    return VbNumbers::sub16(base, length <= shrink.midUpTo ? shrink.midCut : shrink.longCut);
}

void HeadingPreviewLayout::writeTitle()
{
    m_job.TitleFontSize = VbNumbers::add16(m_job.HeadingSizeOffset / 2, m_profile.TitleBaseSize);
    m_job.TitleBlankCount = m_profile.TitleBlanks;
    setVisibleFormat(m_inputs.entries.headingBold);
    fillEmpty(m_form.titleRight, LayoutControl::TitleRight);
    fillEmpty(m_form.titleLeft, LayoutControl::TitleLeft);
    writeTitleColumn(m_form.titleRight);
    m_box.setSelFontSize(m_profile.TitleGapPoints);
    m_box.setSelText(LayoutText::CrLf);
    writeTitleColumn(m_form.titleLeft);
    m_job.SpacerLineCount = 0;
}

void HeadingPreviewLayout::writeTitleColumn(const QString &text)
{
    m_box.setSelFontSize(m_profile.BlankPoints);
    m_box.setSelText(LayoutText::asciiBlanks(m_job.TitleBlankCount));
    m_box.setSelFontSize(columnSize(m_job.TitleFontSize, text));
    m_box.setSelText(text + LayoutText::CrLf);
}

void HeadingPreviewLayout::writeSpacerLines()
{
    m_box.setSelFontSize(m_profile.SpacerLinePoints);
    m_box.setSelText(LayoutText::lineBreaks(m_job.SpacerLineCount));
}

void HeadingPreviewLayout::writeTwoLineHeading()
{
    writeSpacerLines();
    m_job.TwoLineHeadingFontSize
        = VbNumbers::add16(m_job.HeadingSizeOffset, m_profile.TwoLineHeadingBaseSize);
    m_job.TitleBlankCount = m_profile.TwoLineHeadingBlanks;
    fillEmpty(m_form.headingRight, LayoutControl::TwoLineHeadingRight);
    fillEmpty(m_form.headingLeft, LayoutControl::TwoLineHeadingLeft);
    writeHeadingLine(m_form.headingRight + LayoutText::CrLf, m_form.headingRight);
    writeHeadingLine(m_form.headingLeft, m_form.headingLeft);
}

void HeadingPreviewLayout::writeHeadingLine(const QString &written, const QString &line)
{
    m_box.setSelFontName(m_inputs.entries.SpacerFontName);
    m_box.setSelFontSize(m_profile.BlankPoints);
    m_box.setSelText(LayoutText::asciiBlanks(m_job.TitleBlankCount));
    setVisibleFormat(m_inputs.entries.headingBold);
    m_box.setSelFontSize(columnSize(m_job.TwoLineHeadingFontSize, line));
    m_box.setSelText(written);
}

void HeadingPreviewLayout::writeInscription()
{
    writeSpacerLines();
    m_box.setSelFontSize(m_profile.BlankPoints);
    m_box.setSelText(LayoutText::asciiBlanks(m_job.TopBlankCount));
    setVisibleFormat(m_inputs.entries.headingBold);
    if (m_length == 0)
        return;
    const QString &inscription = m_inputs.entries.inscription;
    QString written = inscription;
    int16_t base = byLength(m_profile.InscriptionSizes, m_length);
    if (inscription == CommonTexts::PlainInscription) {
        written = LayoutText::ThreeFullWidthBlanks;
        base = m_profile.PlainInscriptionSize;
    } else if (m_length == 2) {
        const QStringList pair = LayoutText::characters(inscription);
        written = pair[0] + u' ' + pair[1];
    }
    m_box.setSelFontSize(VbNumbers::add16(m_job.HeadingSizeOffset, base));
    m_box.setSelText(written);
}

} // namespace layout
