/*
 * Writes the name preview box as one sequence of insertions. write either shows an embedded file's
 * path, or writes the block of the chosen name style followed by the address lines, each step
 * wrapped in skipOnFailure. The style writers first set the job record's size offset and spacer
 * line count, and the size helpers then read those fields, so each writer must assign them before
 * it takes any size. Each step sets the font size it needs before it inserts text.
 */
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
    // When an embedded file is named, only line breaks and its path are written; the name block
    // and the address lines are skipped, and false is returned.
    if (!objectFile.isEmpty()) {
        skipOnFailure([&] {
            m_box.setSelFontSize(m_profile.objectPathPoints);
            m_box.setSelText(LayoutText::lineBreaks(m_profile.objectPathLines) + objectFile);
        });
        return false;
    }
    // The style is compared with each style's text. A value that matches none writes no name
    // block, but the address lines still follow.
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

// A count of zero or less inserts nothing, yet the spacer font and the blank size are still set.
void NamePreviewLayout::writeSpacerBlanks(int count)
{
    m_box.setSelFontName(m_inputs.entries.spacerFontName);
    m_box.setSelFontSize(m_profile.blankPoints);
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
    // With the shown profile, under Larger an inscription of three or more characters gives 4; a
    // shorter one gives 6 for a five-character name and 8 otherwise. Under ExtraLarge, 4
    // characters give 8, 5 give 6, and any other length gives 10.
    const OneLineNamePreviewProfile &p = m_profile.oneLine;
    switch (nameClass()) {
    case SizeClass::Standard:
        return 0;
    case SizeClass::Larger:
        if (LayoutText::characterCount(m_inputs.entries.inscription) > p.shortInscriptionUpTo)
            return p.largerOffsetLongInscription;
        return byLength(p.largerOffsets, nameLength);
    case SizeClass::Smaller:
        return p.smallerOffset;
    case SizeClass::ExtraLarge:
        return byLength(p.extraLargeOffsets, nameLength);
    }
    // Reached only for a class value outside the four cases.
    return 0;
}

int16_t NamePreviewLayout::oneLineSpacerLines(qsizetype nameLength, bool furigana) const
{
    // Example with the shown profile: a three-character name on NT with furigana, where
    // isLargeClass holds, gives 10 - 2 - 3 - 1 = 4 lines. The result never drops below
    // leastSpacerLines, which is 1.
    const OneLineNamePreviewProfile &p = m_profile.oneLine;
    int count = byLength(p.spacerLinesWin9x, nameLength);
    if (isNt())
        count -= p.ntSpacerCut;
    if (furigana)
        count -= isNt() ? p.furiganaSpacerCutNt : p.furiganaSpacerCutWin9x;
    if (isLargeClass(nameClass()))
        count -= p.largeSpacerCut;
    return VbNumbers::toInt16(std::max<int>(count, p.leastSpacerLines));
}

// The full size of a name by its length; an empty name keeps the size in force.
int16_t NamePreviewLayout::oneLineFullSize(qsizetype nameLength) const
{
    const OneLineNamePreviewProfile &p = m_profile.oneLine;
    // Reads back whatever size is in force at the insertion point, rounded by cint.
    if (nameLength == 0)
        return VbNumbers::cint(m_box.selFontSize());
    // With six entries, withOffset is 5, so lengths 1 to 5 get the job's offset added. Beyond
    // that, longSizes is indexed from 0: a seven-character name reads longSizes[1], which is 28,
    // used as it stands.
    const qsizetype withOffset = qsizetype(p.sizesWithOffset.size()) - 1;
    if (nameLength <= withOffset)
        return VbNumbers::add16(m_job.nameSizeOffset, p.sizesWithOffset[nameLength]);
    return byLength(p.longSizes, nameLength - withOffset - 1);
}

void NamePreviewLayout::writeOneLineName()
{
    const OneLineNamePreviewProfile &p = m_profile.oneLine;
    const QString &name = m_inputs.entries.name;
    const qsizetype length = LayoutText::characterCount(name);
    const QString &furigana = m_inputs.entries.nameOptions.furigana;
    m_job.laidOutName = name;
    // oneLineFullSize reads this offset, so it has to be assigned before the size is taken.
    m_job.nameSizeOffset = oneLineOffset(length);
    m_job.spacerLineCount = oneLineSpacerLines(length, !furigana.isEmpty());
    writeEmptyLines(p.spacerLinePoints, m_job.spacerLineCount);
    if (!furigana.isEmpty())
        writeFurigana(furigana);
    // A special strip starts the name with no blanks. Otherwise, with the shown profile, a
    // one-character name gets 9 blanks and a name of eight or more characters gets 0.
    writeSpacerBlanks(m_inputs.specialStrip ? 0 : byLength(p.topBlanks, length));
    setVisibleFormat(m_inputs.entries.nameBold);
    const int16_t fullSize = oneLineFullSize(length);
    // The box is set to half the full size by integer division, so both 44 and 45 give 22.
    m_box.setSelFontSize(fullSize / 2);
    // Two characters are written with an ASCII blank between them, and laidOutName keeps this
    // spaced form.
    if (length == 2) {
        const QStringList pair = LayoutText::characters(name);
        m_job.laidOutName = pair[0] + u' ' + pair[1];
        m_box.setSelText(m_job.laidOutName);
    } else if (length >= p.spacedFrom && length <= p.spacedUpTo) {
        writeSpacedCharacters(name, fullSize);
    } else {
        m_box.setSelText(m_job.laidOutName);
    }
    // Every branch ends the name column with one line break.
    m_box.setSelText(LayoutText::CrLf);
}

void NamePreviewLayout::writeFurigana(const QString &furigana)
{
    // The blanks before the furigana take the furigana's size. The spacer font is set again
    // afterwards for the blanks that follow.
    m_box.setSelFontSize(m_profile.oneLine.furiganaPoints);
    m_box.setSelText(LayoutText::asciiBlanks(m_profile.oneLine.furiganaBlanks));
    setVisibleFormat(m_inputs.entries.nameBold);
    m_box.setSelText(furigana + LayoutText::CrLf);
    m_box.setSelFontName(m_inputs.entries.spacerFontName);
}

void NamePreviewLayout::writeSpacedCharacters(const QString &name, int16_t fullSize)
{
    // Stores the full size in the job record. Each character is set at half of it, and a blank of
    // innerBlankPoints falls only between characters, never after the last.
    m_job.savedSelFontSize = fullSize;
    const QStringList chars = LayoutText::characters(name);
    for (qsizetype i = 0; i < chars.size(); ++i) {
        m_box.setSelFontSize(m_job.savedSelFontSize / 2);
        m_box.setSelText(chars[i]);
        if (i + 1 < chars.size()) {
            m_box.setSelFontSize(m_profile.oneLine.innerBlankPoints);
            m_box.setSelText(QStringLiteral(" "));
        }
    }
}

// ---- "２行印刷"

int16_t NamePreviewLayout::companySize(qsizetype length) const
{
    const TwoLineNamePreviewProfile &p = m_profile.twoLine;
    // With the shown profile, 11 characters give 10 and 14 or more give 7, with no offset added.
    // Shorter company names get the offset plus 10.
    if (length >= p.companyLongFrom)
        return byLength(p.companyLongSizes, length - p.companyLongFrom);
    return VbNumbers::add16(m_job.nameSizeOffset, p.companyBaseSize);
}

void NamePreviewLayout::writeTwoLineName()
{
    const TwoLineNamePreviewProfile &p = m_profile.twoLine;
    m_job.nameSizeOffset = p.sizeOffsets[sizeClassIndex(nameClass())];
    m_job.spacerLineCount = isNt() ? p.spacerLinesNt : p.spacerLinesWin9x;
    if (isLargeClass(nameClass()))
        m_job.spacerLineCount = VbNumbers::sub16(m_job.spacerLineCount, p.largeSpacerCut);
    writeEmptyLines(p.spacerLinePoints, m_job.spacerLineCount);
    m_job.topBlankCount = m_inputs.specialStrip ? 0 : p.topBlanks;
    writeSpacerBlanks(m_job.topBlankCount);

    // The form is copied. The trimmed company name is written back only when trimming changed it,
    // and its size is taken from the trimmed length.
    TwoLineNameForm form = m_inputs.entries.twoLineName;
    const QString company = LayoutText::trimBlanks(form.company, LayoutText::BlankTrim::AsciiOnly);
    if (company != form.company)
        m_writeBack.write(LayoutControl::CompanyName, company);
    setVisibleFormat(m_inputs.entries.nameBold);
    m_box.setSelFontSize(companySize(LayoutText::characterCount(company)));
    m_box.setSelText(company + LayoutText::CrLf);

    m_box.setSelFontName(m_inputs.entries.spacerFontName);
    writeEmptyLines(m_profile.blankPoints, 1);
    // The indent includes the top blanks, so a special strip gets just indentBlanks, which is 2.
    m_box.setSelText(LayoutText::asciiBlanks(p.indentBlanks + m_job.topBlankCount));
    writeTwoLinePersonalName(form);
}

void NamePreviewLayout::writeTwoLinePersonalName(const TwoLineNameForm &form)
{
    const TwoLineNamePreviewProfile &p = m_profile.twoLine;
    setVisibleFormat(m_inputs.entries.nameBold);
    m_box.setSelFontSize(p.titlePoints);
    m_box.setSelText(form.title + u' ');
    const QStringList chars = LayoutText::characters(form.personalName);
    // The gap grows as the name falls short of its maximum. With a maximum of 5, a three-character
    // name leaves a shortfall of 2, giving a gap of 1 blank. A name longer than its maximum reads
    // the first entry, 0.
    const int gap = byLength(p.gaps, form.personalNameMaxLength - chars.size());
    for (qsizetype i = 0; i < chars.size(); ++i) {
        m_box.setSelFontSize(p.nameCharacterPoints);
        m_box.setSelText(chars[i]);
        if (i + 1 < chars.size()) {
            m_box.setSelFontSize(m_profile.blankPoints);
            m_box.setSelText(LayoutText::asciiBlanks(gap));
        }
    }
    m_box.setSelText(LayoutText::CrLf);
}

// ---- "連名印刷"

int16_t NamePreviewLayout::jointSize(qsizetype length) const
{
    const JointNamesPreviewProfile &p = m_profile.joint;
    const int16_t size = byLength(p.sizes, length);
    // Example: length 3 with an offset of 4 gives 19 + 4 = 23, while length 7 gives 10 unchanged.
    return length <= p.sizesWithOffsetUpTo ? VbNumbers::add16(m_job.nameSizeOffset, size) : size;
}

// The largest size at which every joint name, a column each with an empty
// line after it, fits into the preview box beside the spacer lines.
double NamePreviewLayout::fittingJointSize(int count) const
{
    // Converts points to millimetres at 72 points per inch.
    constexpr double MmPerPoint = 25.4 / 72;
    // With no names there is no limit, so the std::min in writeJointNames keeps jointSize.
    if (count <= 0)
        return std::numeric_limits<double>::max();
    // Reads the spacer count that writeJointNames has just set. Example: 2 lines of 4 points take
    // about 2.82 mm. A 100 mm box holding 3 names then leaves about 32.39 mm per name; less a
    // 5-point blank line, that is about 30.63 mm, or near 86.8 points. The result is never below 1
    // point.
    const double spacerMm = m_job.spacerLineCount * m_profile.joint.spacerLinePoints * MmPerPoint;
    const double room = m_inputs.nameBoxWidthMm - spacerMm;
    return std::max(1.0, (room / count - m_profile.blankPoints * MmPerPoint) / MmPerPoint);
}

void NamePreviewLayout::writeJointNames()
{
    const JointNamesPreviewProfile &p = m_profile.joint;
    m_job.topBlankCount = m_inputs.specialStrip ? 0 : p.topBlanks;
    m_job.nameSizeOffset = p.sizeOffsets[sizeClassIndex(nameClass())];
    m_job.spacerLineCount = isNt() ? p.spacerLinesNt : p.spacerLinesWin9x;
    if (isLargeClass(nameClass()))
        m_job.spacerLineCount = VbNumbers::sub16(m_job.spacerLineCount, p.largeSpacerCut);
    writeEmptyLines(p.spacerLinePoints, m_job.spacerLineCount);

    const int count = jointNameCount(m_inputs.entries.jointNameCount);
    // Taken after the spacer count is assigned, because fittingJointSize reads it.
    const double fitting = fittingJointSize(count);
    for (int i = 0; i < count; ++i) {
        const QString &name = m_inputs.entries.jointNames.names[i];
        m_box.setSelFontName(m_inputs.entries.spacerFontName);
        // Bold is turned off before each column's leading blanks.
        m_box.setSelBold(false);
        m_box.setSelFontSize(m_profile.blankPoints);
        m_box.setSelText(LayoutText::asciiBlanks(m_job.topBlankCount));
        setVisibleFormat(m_inputs.entries.nameBold);
        // Takes the smaller of the length's size and the shared fitting size, so a crowded list
        // caps every name at the same size.
        m_box.setSelFontSize(std::min<double>(jointSize(LayoutText::characterCount(name)), fitting));
        m_box.setSelText(name + LayoutText::CrLf);
        writeEmptyLines(m_profile.blankPoints, 1);
    }
}

// ---- address lines

void NamePreviewLayout::writeAddressLines()
{
    const NameOptionsForm &options = m_inputs.entries.nameOptions;
    const AddressPreviewProfile &p = m_profile.address;
    // The postal code and the address lines are skipped when empty. TEL and FAX are written even
    // when empty, each then giving an indented empty line.
    if (!options.postalCode.isEmpty())
        writeAddressLine(options.postalCode, p.postalCodePoints);
    for (const QString &line : options.addressLines) {
        if (!line.isEmpty())
            writeAddressLine(line, p.linePoints);
    }
    writeAddressLine(options.telephone, p.linePoints);
    writeAddressLine(options.fax, p.linePoints);
}

void NamePreviewLayout::writeAddressLine(const QString &text, double points)
{
    m_box.setSelFontName(m_inputs.entries.spacerFontName);
    m_box.setSelFontSize(m_profile.address.indentPoints);
    // With the shown profile, this is ten full-width blanks at 2 points.
    m_box.setSelText(LayoutText::repeated(LayoutText::FullWidthBlank, m_profile.address.indentBlanks));
    setVisibleFormat(m_inputs.entries.nameBold);
    m_box.setSelFontSize(points);
    m_box.setSelText(text + LayoutText::CrLf);
}

} // namespace layout
