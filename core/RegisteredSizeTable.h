#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace core {

// The name styles, in the order of the main window's name-style list.
enum class NameStyle : int16_t {
    OneLine = 0,    // "１行印刷"
    TwoLine = 1,    // "２行印刷"
    JointNames = 2, // "連名印刷"
};
constexpr int NameStyleCount = 3;

// The list texts of the name styles, by their value.
QString nameStyleText(int style);

// The size classes of heading and name, 1..4: "標準", "大きめ", "小さめ",
// "特大". Any other number gives the empty text.
QString sizeClassText(int sizeClass);

// A registered size's settings for one name style. Shifts are in steps: a
// sideways step is one filler line (positive to the left), a downward step
// one more blank before the text (positive downward).
struct SizeStyleSetting
{
    QString kindName;
    QString sizeName;
    int16_t sidewaysShift = 0;
    int16_t headingDownShift = 0;
    int16_t nameDownShift = 0;

    friend bool operator==(const SizeStyleSetting &, const SizeStyleSetting &) = default;
};

// One registered strip size. kindName and SizeName are the same text in all
// three styles; widthMm or heightMm 0 means the paper kind's defaults.
struct RegisteredSize
{
    std::array<SizeStyleSetting, NameStyleCount> styles;
    int16_t widthMm = 0;
    int16_t heightMm = 0;

    // A new registration: the same names in every style, all shifts 0.
    static RegisteredSize make(const QString &kindName, const QString &sizeName, int16_t widthMm,
                               int16_t heightMm);

    // The settings of one name style, 0..2; any other style is an error.
    SizeStyleSetting &style(int nameStyle);
    const SizeStyleSetting &style(int nameStyle) const;
    SizeStyleSetting &style(NameStyle nameStyle) { return style(static_cast<int>(nameStyle)); }
    const SizeStyleSetting &style(NameStyle nameStyle) const
    {
        return style(static_cast<int>(nameStyle));
    }

    friend bool operator==(const RegisteredSize &, const RegisteredSize &) = default;
};

// The user's registered sizes, at most 101, in registration order.
class RegisteredSizeTable
{
public:
    static constexpr int Capacity = 101;

    int count() const { return m_count; }
    bool isFull() const { return m_count == Capacity; }

    // A registered entry, 0..count()-1, to read or edit in place; any other
    // index is an error.
    RegisteredSize &at(int index);
    const RegisteredSize &at(int index) const;

    // What a look-up's result names: the entry itself, or an absent entry
    // (empty texts, zeros) from count() up to Capacity, whatever a deletion
    // left behind there. Any other index is an error.
    RegisteredSize entryOrAbsent(int index) const;

    // Appends at index count(); false, and nothing changes, when the table is full.
    bool append(const RegisteredSize &size);
    // Removes one entry; the later entries move down by one.
    void removeAt(int index);
    void clear();

private:
    std::array<RegisteredSize, Capacity> m_entries;
    int m_count = 0;
};

// How a size name is compared: the main window and the editor remove leading
// and trailing ASCII blanks from both sides; the settings dialog and the
// set-up wizard compare the names as they stand.
enum class SizeNameMatch { Trimmed, Exact };

// The first entry whose SizeName in the given name style matches the wanted
// name; count() when none does.
int findRegisteredSize(const RegisteredSizeTable &table, const QString &wantedName, int nameStyle,
                       SizeNameMatch match);

} // namespace core
