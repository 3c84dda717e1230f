/*
 * Supplies the list texts for name styles and size classes, and the storage behind the
 * registered-size table: bounds-checked access, appending, removal and search by size name. Slots
 * from m_count up to Capacity always hold default RegisteredSize values, because removeAt and
 * clear reset them. That is what lets entryOrAbsent hand back an empty entry for any index from
 * count() to Capacity.
 */
#include "core/RegisteredSizeTable.h"

#include "core/AsciiBlanks.h"
#include "core/TableIndex.h"

#include <algorithm>

namespace core {

QString nameStyleText(int style)
{
    static const char16_t *const texts[NameStyleCount] = {u"１行印刷", u"２行印刷", u"連名印刷"};
    TableIndex::check(style, 0, NameStyleCount - 1);
    return QString::fromUtf16(texts[style]);
}

QString sizeClassText(int sizeClass)
{
    static const char16_t *const texts[] = {u"標準", u"大きめ", u"小さめ", u"特大"};
    // Size classes are numbered from 1, so 2 gives texts[1], "大きめ". Unlike nameStyleText, an
    // out-of-range class such as 0 or 5 yields the empty text rather than failing the check.
    if (sizeClass < 1 || sizeClass > 4)
        return {};
    return QString::fromUtf16(texts[sizeClass - 1]);
}

RegisteredSize RegisteredSize::make(const QString &kindName, const QString &sizeName,
                                    int16_t widthMm, int16_t heightMm)
{
    RegisteredSize size;
    for (SizeStyleSetting &setting : size.styles) {
        setting.kindName = kindName;
        setting.sizeName = sizeName;
    }
    size.widthMm = widthMm;
    size.heightMm = heightMm;
    return size;
}

SizeStyleSetting &RegisteredSize::style(int nameStyle)
{
    TableIndex::check(nameStyle, 0, NameStyleCount - 1);
    return styles[nameStyle];
}

const SizeStyleSetting &RegisteredSize::style(int nameStyle) const
{
    TableIndex::check(nameStyle, 0, NameStyleCount - 1);
    return styles[nameStyle];
}

RegisteredSize &RegisteredSizeTable::at(int index)
{
    TableIndex::check(index, 0, m_count - 1);
    return m_entries[index];
}

const RegisteredSize &RegisteredSizeTable::at(int index) const
{
    TableIndex::check(index, 0, m_count - 1);
    return m_entries[index];
}

RegisteredSize RegisteredSizeTable::entryOrAbsent(int index) const
{
    // The upper bound is Capacity itself, not Capacity - 1. Since m_count never exceeds Capacity,
    // that index always takes the absent branch and never reads past the array.
    TableIndex::check(index, 0, Capacity);
    return index < m_count ? m_entries[index] : RegisteredSize{};
}

bool RegisteredSizeTable::append(const RegisteredSize &size)
{
    if (isFull())
        return false;
    m_entries[m_count++] = size;
    return true;
}

void RegisteredSizeTable::removeAt(int index)
{
    TableIndex::check(index, 0, m_count - 1);
    // After shifting, the now-vacated last slot is reset so that slots past count() stay empty.
    // For example, with count 3, removing index 1 moves entry 2 to 1, clears slot 2 and leaves
    // count 2.
    std::move(m_entries.begin() + index + 1, m_entries.begin() + m_count,
              m_entries.begin() + index);
    m_entries[--m_count] = RegisteredSize{};
}

void RegisteredSizeTable::clear()
{
    m_entries.fill(RegisteredSize{});
    m_count = 0;
}

int findRegisteredSize(const RegisteredSizeTable &table, const QString &wantedName, int nameStyle,
                       SizeNameMatch match)
{
    TableIndex::check(nameStyle, 0, NameStyleCount - 1);
    // The wanted name and each stored name go through the same rule, so with Trimmed the blanks
    // are ignored on both sides.
    const auto comparable = [match](const QString &name) {
        return match == SizeNameMatch::Trimmed ? AsciiBlanks::trimmed(name) : name;
    };
    const QString wanted = comparable(wantedName);
    for (int index = 0; index < table.count(); ++index) {
        if (comparable(table.at(index).style(nameStyle).sizeName) == wanted)
            return index;
    }
    // When nothing matches, the result is count(), which entryOrAbsent turns into an absent entry.
    return table.count();
}

} // namespace core
