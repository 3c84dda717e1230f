#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace core {

// The text forms of the settings store's values. A reading that gives no
// value means the stored text does not convert, and the one assignment that
// needed it is skipped.
class SettingsValues
{
public:
    // "True"/"False" in any case, or a number (non-zero is true).
    static std::optional<bool> readBoolean(const QString &text);
    static QString writeBoolean(bool value);

    // "0" unchecked, "1" checked.
    static std::optional<bool> readCheckValue(const QString &text);
    static QString writeCheckValue(bool checked);

    // A number; window coordinates may carry a fraction.
    static std::optional<double> readNumber(const QString &text);
    static QString writeNumber(double value);

    // A number rounded to a 16-bit Integer, half to even.
    static std::optional<int16_t> readInteger(const QString &text);

    // A colour as the decimal 0x00BBGGRR value.
    static std::optional<uint32_t> readColor(const QString &text);
    static QString writeColor(uint32_t rgbValue);

    // A size class "1".."4"; anything else selects no class.
    static std::optional<int> readSizeClass(const QString &text);

    SettingsValues() = delete;
};

} // namespace core
