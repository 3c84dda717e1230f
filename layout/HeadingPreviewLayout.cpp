/*
 * Builds the heading preview in the order write() sets. First come the counts, then a cut of
 * spacer lines for the large size classes, then the title columns when either title box holds
 * text. After that comes the two-line heading when either heading box holds text, or otherwise the
 * inscription, and last a CRLF with bold cleared. Sizes come from the preview profile plus
 * headingSizeOffset, so setSizeOffset must run before write(). Each step runs under skipOnFailure,
 * so a step that fails leaves the remaining steps to run.
 */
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
    // Only the extra-large class looks at the length: from extraLargeLongFrom characters on, it
    // takes its own offset. Every other case indexes sizeOffsets by class.
    m_job.headingSizeOffset = sizeClass == SizeClass::ExtraLarge && m_length >= m_profile.extraLargeLongFrom
        ? m_profile.extraLargeLongOffset
        : m_profile.sizeOffsets[sizeClassIndex(sizeClass)];
}

void HeadingPreviewLayout::write()
{
    skipOnFailure([this] { setCounts(); });
    skipOnFailure([this] {
        // The cut runs after setCounts, so it lowers the count just chosen. A title written later
        // sets the count to zero anyway.
        if (isLargeClass(m_inputs.entries.headingSizeClass))
            m_job.spacerLineCount = VbNumbers::sub16(m_job.spacerLineCount, m_profile.largeSpacerCut);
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
    const PreviewLengthCounts counts = byLength(m_profile.countsByLength, m_length);
    m_job.topBlankCount = counts.topBlanks;
    // isNt() chooses which of the length row's two spacer counts is used.
    m_job.spacerLineCount = isNt() ? counts.spacerLinesNt : counts.spacerLinesWin9x;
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
    const ColumnShrinkSteps &shrink = m_profile.columnShrink;
    const qsizetype length = LayoutText::characterCount(text);
    // Worked example: with fullUpTo at 4 and midUpTo at 6, a five-character text gets base minus
    // midCut, and a seven-character text gets base minus longCut.
    if (length <= shrink.fullUpTo)
        return base;
    return VbNumbers::sub16(base, length <= shrink.midUpTo ? shrink.midCut : shrink.longCut);
}

void HeadingPreviewLayout::writeTitle()
{
    // The title size takes half the heading offset. Integer division truncates toward zero, so an
    // offset of -3 contributes -1.
    m_job.titleFontSize = VbNumbers::add16(m_job.headingSizeOffset / 2, m_profile.titleBaseSize);
    m_job.titleBlankCount = m_profile.titleBlanks;
    setVisibleFormat(m_inputs.entries.headingBold);
    fillEmpty(m_form.titleRight, LayoutControl::TitleRight);
    fillEmpty(m_form.titleLeft, LayoutControl::TitleLeft);
    writeTitleColumn(m_form.titleRight);
    m_box.setSelFontSize(m_profile.titleGapPoints);
    m_box.setSelText(LayoutText::CrLf);
    writeTitleColumn(m_form.titleLeft);
    // Zeroed so that the heading or inscription written after the title writes no spacer lines.
    m_job.spacerLineCount = 0;
}

void HeadingPreviewLayout::writeTitleColumn(const QString &text)
{
    m_box.setSelFontSize(m_profile.blankPoints);
    m_box.setSelText(LayoutText::asciiBlanks(m_job.titleBlankCount));
    m_box.setSelFontSize(columnSize(m_job.titleFontSize, text));
    m_box.setSelText(text + LayoutText::CrLf);
}

void HeadingPreviewLayout::writeSpacerLines()
{
    m_box.setSelFontSize(m_profile.spacerLinePoints);
    m_box.setSelText(LayoutText::lineBreaks(m_job.spacerLineCount));
}

void HeadingPreviewLayout::writeTwoLineHeading()
{
    writeSpacerLines();
    m_job.twoLineHeadingFontSize
        = VbNumbers::add16(m_job.headingSizeOffset, m_profile.twoLineHeadingBaseSize);
    m_job.titleBlankCount = m_profile.twoLineHeadingBlanks;
    fillEmpty(m_form.headingRight, LayoutControl::TwoLineHeadingRight);
    fillEmpty(m_form.headingLeft, LayoutControl::TwoLineHeadingLeft);
    // Only the right line carries a CRLF, so the left line follows in a new column. columnSize is
    // still judged on the bare line, so the break does not count toward its length.
    writeHeadingLine(m_form.headingRight + LayoutText::CrLf, m_form.headingRight);
    writeHeadingLine(m_form.headingLeft, m_form.headingLeft);
}

void HeadingPreviewLayout::writeHeadingLine(const QString &written, const QString &line)
{
    m_box.setSelFontName(m_inputs.entries.spacerFontName);
    m_box.setSelFontSize(m_profile.blankPoints);
    m_box.setSelText(LayoutText::asciiBlanks(m_job.titleBlankCount));
    setVisibleFormat(m_inputs.entries.headingBold);
    m_box.setSelFontSize(columnSize(m_job.twoLineHeadingFontSize, line));
    m_box.setSelText(written);
}

void HeadingPreviewLayout::writeInscription()
{
    writeSpacerLines();
    m_box.setSelFontSize(m_profile.blankPoints);
    m_box.setSelText(LayoutText::asciiBlanks(m_job.topBlankCount));
    setVisibleFormat(m_inputs.entries.headingBold);
    // An empty inscription stops after the blanks and the format, and writes no column.
    if (m_length == 0)
        return;
    const QString &inscription = m_inputs.entries.inscription;
    QString written = inscription;
    int16_t base = byLength(m_profile.inscriptionSizes, m_length);
    // The plain inscription is written as three full-width blanks at its own size. A two-character
    // inscription gets an ASCII space between its characters.
    if (inscription == CommonTexts::PlainInscription) {
        written = LayoutText::ThreeFullWidthBlanks;
        base = m_profile.plainInscriptionSize;
    } else if (m_length == 2) {
        const QStringList pair = LayoutText::characters(inscription);
        written = pair[0] + u' ' + pair[1];
    }
    // An add16 overflow here fails this step only; skipOnFailure lets write() continue.
    m_box.setSelFontSize(VbNumbers::add16(m_job.headingSizeOffset, base));
    m_box.setSelText(written);
}

} // namespace layout
