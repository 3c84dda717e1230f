#include "layout/NamePreviewLayout.h"

#include "core/RegisteredSizeTable.h"
#include "core/StepFailures.h"
#include "layout/JointNames.h"
#include "layout/LayoutText.h"
#include "platform/base/VbNumbers.h"

#include <algorithm>
#include <limits>

using platform::VbNumbers;
using core::NameStyle;
using core::nameStyleText;
using core::skipOnFailure;

namespace layout {

bool NamePreviewLayout::write()
{
    const QString &objectFile = m_inputs.entries.nameOptions.embeddedFilePath;
    if (!objectFile.isEmpty()) {
        skipOnFailure([&] {
            m_box.setSelFontSize(m_profile.ObjectPathPoints);
            m_box.setSelText(LayoutText::lineBreaks(m_profile.ObjectPathLines) + objectFile);
        });
        return false;
    }
    const QString &style = m_inputs.entries.nameStyle;
    if (style == nameStyleText(int(NameStyle::OneLine)))
        skipOnFailure([this] { writeOneLineName(); });
    else if (style == nameStyleText(int(NameStyle::TwoLine)))
        skipOnFailure([this] { writeTwoLineName(); });
    else if (style == nameStyleText(int(NameStyle::JointNames)))
        skipOnFailure([this] { writeJointNames(); });
    skipOnFailure([this] { writeAddressLines(); });
    return true;
}

// "標準" when no class is chosen.
SizeClass NamePreviewLayout::nameClass() const
{
    return m_inputs.entries.nameSizeClass.value_or(SizeClass::Standard);
}

void NamePreviewLayout::writeSpacerBlanks(int count)
{
    m_box.setSelFontName(m_inputs.entries.SpacerFontName);
    m_box.setSelFontSize(m_profile.BlankPoints);
    m_box.setSelText(LayoutText::asciiBlanks(count));
}

void NamePreviewLayout::writeEmptyLines(double points, int count)
{
    m_box.setSelFontSize(points);
    m_box.setSelText(LayoutText::lineBreaks(count));
}

// ---- "１行印刷"

int16_t NamePreviewLayout::oneLineOffset(qsizetype nameLength) const
{
    const OneLineNamePreviewProfile &p = m_profile.oneLine;
    switch (nameClass()) {
    case SizeClass::Standard:
        return 0;
    case SizeClass::Larger:
        if (LayoutText::characterCount(m_inputs.entries.inscription) > p.ShortInscriptionUpTo)
            return p.LargerOffsetLongInscription;
        return byLength(p.LargerOffsets, nameLength);
    case SizeClass::Smaller:
        return p.SmallerOffset;
    case SizeClass::ExtraLarge:
        return byLength(p.ExtraLargeOffsets, nameLength);
    }
    return 0;
}

int16_t NamePreviewLayout::oneLineSpacerLines(qsizetype nameLength, bool furigana) const
{
    const OneLineNamePreviewProfile &p = m_profile.oneLine;
    int count = byLength(p.SpacerLinesWin9x, nameLength);
    if (isNt())
        count -= p.NtSpacerCut;
    if (furigana)
        count -= isNt() ? p.FuriganaSpacerCutNt : p.FuriganaSpacerCutWin9x;
    if (isLargeClass(nameClass()))
        count -= p.LargeSpacerCut;
    return VbNumbers::toInt16(std::max<int>(count, p.LeastSpacerLines));
}

// The full size of a name by its length; an empty name keeps the size in force.
int16_t NamePreviewLayout::oneLineFullSize(qsizetype nameLength) const
{
    const OneLineNamePreviewProfile &p = m_profile.oneLine;
    if (nameLength == 0)
        return VbNumbers::cint(m_box.selFontSize());
    const qsizetype withOffset = qsizetype(p.SizesWithOffset.size()) - 1;
    if (nameLength <= withOffset)
        return VbNumbers::add16(m_job.NameSizeOffset, p.SizesWithOffset[nameLength]);
    return byLength(p.LongSizes, nameLength - withOffset - 1);
}

void NamePreviewLayout::writeOneLineName()
{
    const OneLineNamePreviewProfile &p = m_profile.oneLine;
    const QString &name = m_inputs.entries.name;
    const qsizetype length = LayoutText::characterCount(name);
    const QString &furigana = m_inputs.entries.nameOptions.furigana;
    m_job.LaidOutName = name;
    m_job.NameSizeOffset = oneLineOffset(length);
    m_job.SpacerLineCount = oneLineSpacerLines(length, !furigana.isEmpty());
    writeEmptyLines(p.SpacerLinePoints, m_job.SpacerLineCount);
    if (!furigana.isEmpty())
        writeFurigana(furigana);
    writeSpacerBlanks(m_inputs.specialStrip ? 0 : byLength(p.TopBlanks, length));
    setVisibleFormat(m_inputs.entries.nameBold);
    const int16_t fullSize = oneLineFullSize(length);
    m_box.setSelFontSize(fullSize / 2);
    if (length == 2) {
        const QStringList pair = LayoutText::characters(name);
        m_job.LaidOutName = pair[0] + u' ' + pair[1];
        m_box.setSelText(m_job.LaidOutName);
    } else if (length >= p.SpacedFrom && length <= p.SpacedUpTo) {
        writeSpacedCharacters(name, fullSize);
    } else {
        m_box.setSelText(m_job.LaidOutName);
    }
    m_box.setSelText(LayoutText::CrLf);
}

void NamePreviewLayout::writeFurigana(const QString &furigana)
{
    m_box.setSelFontSize(m_profile.oneLine.FuriganaPoints);
    m_box.setSelText(LayoutText::asciiBlanks(m_profile.oneLine.FuriganaBlanks));
    setVisibleFormat(m_inputs.entries.nameBold);
    m_box.setSelText(furigana + LayoutText::CrLf);
    m_box.setSelFontName(m_inputs.entries.SpacerFontName);
}

void NamePreviewLayout::writeSpacedCharacters(const QString &name, int16_t fullSize)
{
    m_job.SavedSelFontSize = fullSize;
    const QStringList chars = LayoutText::characters(name);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        m_box.setSelFontSize(m_job.SavedSelFontSize / 2);
        m_box.setSelText(chars[i]);
        if (i + 1 < chars.size()) {
            m_box.setSelFontSize(m_profile.oneLine.InnerBlankPoints);
            m_box.setSelText(QStringLiteral(" "));
        }
    }
}

// ---- "２行印刷"

int16_t NamePreviewLayout::companySize(qsizetype length) const
{
    const TwoLineNamePreviewProfile &p = m_profile.twoLine;
    if (length >= p.CompanyLongFrom)
        return byLength(p.CompanyLongSizes, length - p.CompanyLongFrom);
    return VbNumbers::add16(m_job.NameSizeOffset, p.CompanyBaseSize);
}

void NamePreviewLayout::writeTwoLineName()
{
    const TwoLineNamePreviewProfile &p = m_profile.twoLine;
    m_job.NameSizeOffset = p.SizeOffsets[sizeClassIndex(nameClass())];
    m_job.SpacerLineCount = isNt() ? p.SpacerLinesNt : p.SpacerLinesWin9x;
    if (isLargeClass(nameClass()))
        m_job.SpacerLineCount = VbNumbers::sub16(m_job.SpacerLineCount, p.LargeSpacerCut);
    writeEmptyLines(p.SpacerLinePoints, m_job.SpacerLineCount);
    m_job.TopBlankCount = m_inputs.specialStrip ? 0 : p.TopBlanks;
    writeSpacerBlanks(m_job.TopBlankCount);

    TwoLineNameForm form = m_inputs.entries.twoLineName;
    const QString company = LayoutText::trimBlanks(form.company, LayoutText::BlankTrim::AsciiOnly);
    if (company != form.company)
        m_writeBack.write(LayoutControl::CompanyName, company);
    setVisibleFormat(m_inputs.entries.nameBold);
    m_box.setSelFontSize(companySize(LayoutText::characterCount(company)));
    m_box.setSelText(company + LayoutText::CrLf);

    m_box.setSelFontName(m_inputs.entries.SpacerFontName);
    writeEmptyLines(m_profile.BlankPoints, 1);
    m_box.setSelText(LayoutText::asciiBlanks(p.IndentBlanks + m_job.TopBlankCount));
    writeTwoLinePersonalName(form);
}

void NamePreviewLayout::writeTwoLinePersonalName(const TwoLineNameForm &form)
{
    const TwoLineNamePreviewProfile &p = m_profile.twoLine;
    setVisibleFormat(m_inputs.entries.nameBold);
    m_box.setSelFontSize(p.TitlePoints);
    m_box.setSelText(form.title + u' ');
    const QStringList chars = LayoutText::characters(form.personalName);
    const int gap = byLength(p.Gaps, form.personalNameMaxLength - chars.size());
    for (qsizetype i = 0; i < chars.size(); ++i) {
        m_box.setSelFontSize(p.NameCharacterPoints);
        m_box.setSelText(chars[i]);
        if (i + 1 < chars.size()) {
            m_box.setSelFontSize(m_profile.BlankPoints);
            m_box.setSelText(LayoutText::asciiBlanks(gap));
        }
    }
    m_box.setSelText(LayoutText::CrLf);
}

// ---- "連名印刷"

int16_t NamePreviewLayout::jointSize(qsizetype length) const
{
    const JointNamesPreviewProfile &p = m_profile.joint;
    const int16_t size = byLength(p.Sizes, length);
    return length <= p.SizesWithOffsetUpTo ? VbNumbers::add16(m_job.NameSizeOffset, size) : size;
}

// The largest size at which every joint name, a column each with an empty
// line after it, fits into the preview box beside the spacer lines.
double NamePreviewLayout::fittingJointSize(int count) const
{
    constexpr double MmPerPoint = 25.4 / 72;
    if (count <= 0)
        return std::numeric_limits<double>::max();
    const double spacerMm = m_job.SpacerLineCount * m_profile.joint.SpacerLinePoints * MmPerPoint;
    const double room = m_inputs.nameBoxWidthMm - spacerMm;
    return std::max(1.0, (room / count - m_profile.BlankPoints * MmPerPoint) / MmPerPoint);
}

void NamePreviewLayout::writeJointNames()
{
    const JointNamesPreviewProfile &p = m_profile.joint;
    m_job.TopBlankCount = m_inputs.specialStrip ? 0 : p.TopBlanks;
    m_job.NameSizeOffset = p.SizeOffsets[sizeClassIndex(nameClass())];
    m_job.SpacerLineCount = isNt() ? p.SpacerLinesNt : p.SpacerLinesWin9x;
    if (isLargeClass(nameClass()))
        m_job.SpacerLineCount = VbNumbers::sub16(m_job.SpacerLineCount, p.LargeSpacerCut);
    writeEmptyLines(p.SpacerLinePoints, m_job.SpacerLineCount);

    const int count = jointNameCount(m_inputs.entries.jointNameCount);
    const double fitting = fittingJointSize(count);
    for (int i = 0; i < count; ++i) {
        const QString &name = m_inputs.entries.jointNames.names[i];
        m_box.setSelFontName(m_inputs.entries.SpacerFontName);
        m_box.setSelBold(false);
        m_box.setSelFontSize(m_profile.BlankPoints);
        m_box.setSelText(LayoutText::asciiBlanks(m_job.TopBlankCount));
        setVisibleFormat(m_inputs.entries.nameBold);
        m_box.setSelFontSize(std::min<double>(jointSize(LayoutText::characterCount(name)), fitting));
        m_box.setSelText(name + LayoutText::CrLf);
        writeEmptyLines(m_profile.BlankPoints, 1);
    }
}

// ---- address lines

void NamePreviewLayout::writeAddressLines()
{
    const NameOptionsForm &options = m_inputs.entries.nameOptions;
    const AddressPreviewProfile &p = m_profile.address;
    if (!options.postalCode.isEmpty())
        writeAddressLine(options.postalCode, p.PostalCodePoints);
    for (const QString &line : options.addressLines) {
        if (!line.isEmpty())
            writeAddressLine(line, p.LinePoints);
    }
    writeAddressLine(options.telephone, p.LinePoints);
    writeAddressLine(options.fax, p.LinePoints);
}

void NamePreviewLayout::writeAddressLine(const QString &text, double points)
{
    m_box.setSelFontName(m_inputs.entries.SpacerFontName);
    m_box.setSelFontSize(m_profile.address.IndentPoints);
    m_box.setSelText(LayoutText::repeated(LayoutText::FullWidthBlank, m_profile.address.IndentBlanks));
    setVisibleFormat(m_inputs.entries.nameBold);
    m_box.setSelFontSize(points);
    m_box.setSelText(text + LayoutText::CrLf);
}

} // namespace layout
