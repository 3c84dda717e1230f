/*
 * Holds up to 201 inscriptions packed from slot 0, with m_count slots in use. Appending writes at
 * m_count, and removing shifts the later entries down and empties the freed slot, so every slot
 * from m_count on holds an empty text.
 */
#include "core/InscriptionList.h"

#include "core/TableIndex.h"

#include <algorithm>

namespace core {

QString &InscriptionList::at(int index)
{
    TableIndex::check(index, 0, m_count - 1);
    return m_entries[index];
}

const QString &InscriptionList::at(int index) const
{
    TableIndex::check(index, 0, m_count - 1);
    return m_entries[index];
}

QString InscriptionList::entryOrAbsent(int index) const
{
    TableIndex::check(index, 0, Capacity);
    return index < m_count ? m_entries[index] : QString();
}

bool InscriptionList::append(const QString &inscription)
{
    if (isFull())
        return false;
    m_entries[m_count++] = inscription;
    return true;
}

void InscriptionList::removeAt(int index)
{
    TableIndex::check(index, 0, m_count - 1);
    // Example: with 3 entries, removeAt(0) moves entries 1 and 2 to slots 0 and 1, then clears
    // slot 2 and leaves the count at 2.
    std::move(m_entries.begin() + index + 1, m_entries.begin() + m_count,
              m_entries.begin() + index);
    m_entries[--m_count].clear();
}

void InscriptionList::clear()
{
    m_entries.fill(QString());
    m_count = 0;
}

} // namespace core
