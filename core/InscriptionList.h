#pragma once

#include <QString>

#include <array>

namespace core {

// The user's registered heading inscriptions, at most 201, in registration
// order. The main window lists them after "無　地".
class InscriptionList
{
public:
    static constexpr int Capacity = 201;

    int count() const { return m_count; }
    bool isFull() const { return m_count == Capacity; }

    // A registered inscription, 0..count()-1; any other index is an error.
    QString &at(int index);
    const QString &at(int index) const;

    // The inscription, or the empty text from count() up to Capacity; any
    // other index is an error.
    QString entryOrAbsent(int index) const;

    // Appends at index count(); false, and nothing changes, when the list is full.
    bool append(const QString &inscription);
    // Removes one inscription; the later ones move down by one.
    void removeAt(int index);
    void clear();

private:
    std::array<QString, Capacity> m_entries;
    int m_count = 0;
};

} // namespace core
