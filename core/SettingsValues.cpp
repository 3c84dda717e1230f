/*
 * Converts the settings store's texts to typed values and back. A reader returns nullopt rather
 * than a default whenever the text does not convert. readInteger, readColor and readSizeClass each
 * build on readNumber, so any text that readNumber rejects is rejected by them too.
 */
#include "core/SettingsValues.h"

#include "core/AsciiBlanks.h"
#include "core/ColorValue.h"
#include "platform/base/VbNumbers.h"

#include <cmath>

using platform::VbNumbers;

namespace core {

std::optional<bool> SettingsValues::readBoolean(const QString &text)
{
    const QString word = AsciiBlanks::trimmed(text);
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // A numeric word counts as a boolean: "-1" or "2" read as true, and "0" reads as false.
    if (VbNumbers::isNumeric(word))
        return VbNumbers::val(word) != 0.0;
    return std::nullopt;
}

QString SettingsValues::writeBoolean(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> SettingsValues::readCheckValue(const QString &text)
{
    const std::optional<int16_t> value = readInteger(text);
    // An empty optional compares unequal to both 0 and 1. Unreadable text therefore yields
    // nullopt, and so does "2".
    if (value == 0 || value == 1)
        return *value == 1;
    return std::nullopt;
}

QString SettingsValues::writeCheckValue(bool checked)
{
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

std::optional<double> SettingsValues::readNumber(const QString &text)
{
    if (!VbNumbers::isNumeric(text))
        return std::nullopt;
    const double value = VbNumbers::val(text);
    // A text that VbNumbers accepts can still give an infinite or NaN value, and that is refused
    // here.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

QString SettingsValues::writeNumber(double value)
{
    // Seven significant digits, as a single-precision coordinate has.
    return QString::number(value, 'g', 7);
}

std::optional<int16_t> SettingsValues::readInteger(const QString &text)
{
    const std::optional<double> number = readNumber(text);
    if (!number)
        return std::nullopt;
    try {
        return VbNumbers::cint(*number);
    } catch (const VbNumbers::VbError &) {
        return std::nullopt;
    }
}

std::optional<uint32_t> SettingsValues::readColor(const QString &text)
{
    const std::optional<double> number = readNumber(text);
    // Only a whole number from 0 to MaxRgbValue is accepted. "12632256" passes, while "-1" and
    // "1.5" are refused.
    if (!number || *number < 0 || *number > ColorValue::MaxRgbValue || *number != std::floor(*number))
        return std::nullopt;
    return static_cast<uint32_t>(*number);
}

QString SettingsValues::writeColor(uint32_t rgbValue)
{
    return QString::number(rgbValue);
}

std::optional<int> SettingsValues::readSizeClass(const QString &text)
{
    const std::optional<double> number = readNumber(text);
    if (!number)
        return std::nullopt;
    for (int sizeClass = 1; sizeClass <= 4; ++sizeClass) {
        // This is a numeric comparison, not a text one. "2.0" therefore reads as class 2, while
        // "2.5" reads as no class.
        if (*number == sizeClass)
            return sizeClass;
    }
    return std::nullopt;
}

} // namespace core
