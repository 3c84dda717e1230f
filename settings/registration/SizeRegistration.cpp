/*
 * Validates and applies registered-size changes to a RegisteredSizeTable. Width and height arrive
 * as typed text and are read through readMillimetres, which callers back with value_or. The refuse
 * functions return a message for the first failing rule, or nullopt. The caller applies
 * appendRegisteredSize or changeRegisteredSize only after a nullopt. Names are compared in the
 * one-line style throughout. The template and warning helpers support the panel's choice of a
 * paper kind and its width and height warnings.
 */
#include "settings/registration/SizeRegistration.h"

#include "core/LargestPaper.h"
#include "platform/base/VbNumbers.h"
#include "settings/registration/RegistrationTexts.h"

using platform::VbNumbers;
using core::findPaperKind;
using core::findRegisteredSize;
using core::NameStyle;
using core::NameStyleCount;
using core::PaperKindCatalogue;
using core::PaperKindLastIndex;
using core::RegisteredSize;
using core::RegisteredSizeTable;
using core::SizeNameMatch;

namespace settings {

namespace registration {

// Callers treat a result not below the table's count as "not found".
int findSizeByName(const RegisteredSizeTable &table, const QString &name)
{
    return findRegisteredSize(table, name, static_cast<int>(NameStyle::OneLine), SizeNameMatch::Exact);
}

std::optional<int16_t> readMillimetres(const QString &text)
{
    return VbNumbers::cintOrNothing(text);
}

bool appendRegisteredSize(RegisteredSizeTable &table, const QString &kindName, const QString &sizeName,
                          const QString &widthText, const QString &heightText)
{
    // An empty or unreadable width or height is passed to make as 0. The append's own success is
    // returned.
    return table.append(RegisteredSize::make(kindName, sizeName, readMillimetres(widthText).value_or(0),
                                             readMillimetres(heightText).value_or(0)));
}

void removeRegisteredSize(RegisteredSizeTable &table, int index)
{
    table.removeAt(index);
}

void changeRegisteredSize(RegisteredSizeTable &table, int index, const QString &sizeName,
                          const QString &widthText, const QString &heightText)
{
    // The name is written into every style, not only the one-line one. An unreadable width or
    // height keeps the old value: with widthMm 90 and "abc" typed, 90 stays.
    RegisteredSize &size = table.at(index);
    for (int style = 0; style < NameStyleCount; ++style)
        size.style(style).sizeName = sizeName;
    size.widthMm = readMillimetres(widthText).value_or(size.widthMm);
    size.heightMm = readMillimetres(heightText).value_or(size.heightMm);
}

namespace {

// A size below zero would send a page with nothing on it, one beyond the
// largest paper an empty page or a name off the page.
bool printableMillimetres(const QString &widthText, const QString &heightText)
{
    // Empty or unreadable text reads as 0 and passes the sign test.
    const int width = readMillimetres(widthText).value_or(0);
    const int height = readMillimetres(heightText).value_or(0);
    return width >= 0 && height >= 0 && core::fitsLargestPaper(width, height);
}

// Left empty, a new size takes its kind's own; anything else must be a
// number the data file can hold.
bool storableMillimetres(const QString &text)
{
    // Blanks alone count as empty, so "  " is accepted.
    return text.trimmed().isEmpty() || readMillimetres(text).has_value();
}

std::optional<QString> refuseUnstorable(const QString &sizeName, const QString &widthText,
                                        const QString &heightText)
{
    const StorableText storable = checkSizeName(sizeName);
    if (storable != StorableText::Fine)
        return storableTextMessage(storable);
    if (!printableMillimetres(widthText, heightText))
        return SizeNotAccepted;
    return std::nullopt;
}

} // namespace

std::optional<QString> refuseNewSize(const RegisteredSizeTable &table, const QString &sizeName,
                                     const QString &widthText, const QString &heightText)
{
    // Order: duplicate name, full table, readable numbers, then the name and printable-size checks
    // shared with changes.
    if (findSizeByName(table, sizeName) < table.count())
        return DuplicateSizeName;
    if (table.isFull())
        return SizeTableFull;
    if (!storableMillimetres(widthText) || !storableMillimetres(heightText))
        return SizeNotAccepted;
    return refuseUnstorable(sizeName, widthText, heightText);
}

std::optional<QString> refuseSizeChange(const RegisteredSizeTable &table, int index, const QString &sizeName,
                                        const QString &widthText, const QString &heightText)
{
    // The entry's own row is skipped, so a change may keep its current name.
    for (int other = 0; other < table.count(); ++other) {
        if (other != index && table.at(other).style(NameStyle::OneLine).sizeName == sizeName)
            return DuplicateSizeName;
    }
    return refuseUnstorable(sizeName, widthText, heightText);
}

QStringList registeredSizeNames(const RegisteredSizeTable &table)
{
    QStringList names;
    for (int index = 0; index < table.count(); ++index)
        names << table.at(index).style(NameStyle::OneLine).sizeName;
    return names;
}

std::optional<int> templateRow(const PaperKindCatalogue &catalogue, const QString &kindName)
{
    // Rows 1 to PaperKindLastIndex are searched, never row 0; a result past the last row means no
    // match.
    const int row = findPaperKind(catalogue, kindName, 1, PaperKindLastIndex);
    if (row > PaperKindLastIndex)
        return std::nullopt;
    return row;
}

bool isTooNarrow(const QString &widthText)
{
    // Uses val, not readMillimetres, so text without a number reads as 0 and counts as too narrow.
    return VbNumbers::val(widthText) < NarrowestWidthMm;
}

bool isTooShort(const PaperKindCatalogue &catalogue, int kindRow, const QString &heightText)
{
    // Too short only when the height falls more than HeightToleranceMm below the kind's default;
    // exactly that much below is still accepted.
    return VbNumbers::val(heightText) - catalogue.row(kindRow).defaultHeightMm < -HeightToleranceMm;
}

QString kindNameQuestion(const QString &name)
{
    // The \r\n splits the question over two lines in the message box.
    return QStringLiteral("短冊サイズのユーザー登録名は、") + name
        + QStringLiteral(
               "です。確認してください。\r\n「いいえ」を選択した場合は、短冊サイズ名を入力してください。");
}

} // namespace registration

} // namespace settings
