#include "core/SettingsValues.h"

#include "core/AsciiBlanks.h"
#include "core/ColorValue.h"
#include "core/CoreNamespace.h"
#include "platform/base/VbNumbers.h"

#include <cmath>

namespace core {

namespace settingsvalues {

std::optional<bool> readBoolean(const QString &text)
{
    const QString word = asciiblanks::trimmed(text);
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (vb::isNumeric(word))
        return vb::val(word) != 0.0;
    return std::nullopt;
}

QString writeBoolean(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> readCheckValue(const QString &text)
{
    const std::optional<int16_t> value = readInteger(text);
    if (value == 0 || value == 1)
        return *value == 1;
    return std::nullopt;
}

QString writeCheckValue(bool checked)
{
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

std::optional<double> readNumber(const QString &text)
{
    if (!vb::isNumeric(text))
        return std::nullopt;
    const double value = vb::val(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

QString writeNumber(double value)
{
    // Seven significant digits, as a single-precision coordinate has.
    return QString::number(value, 'g', 7);
}

std::optional<int16_t> readInteger(const QString &text)
{
    const std::optional<double> number = readNumber(text);
    if (!number)
        return std::nullopt;
    try {
        return vb::cint(*number);
    } catch (const vb::VbError &) {
        return std::nullopt;
    }
}

std::optional<uint32_t> readColor(const QString &text)
{
    const std::optional<double> number = readNumber(text);
    if (!number || *number < 0 || *number > colorvalue::MaxRgbValue
        || *number != std::floor(*number))
        return std::nullopt;
    return static_cast<uint32_t>(*number);
}

QString writeColor(uint32_t rgbValue)
{
    return QString::number(rgbValue);
}

std::optional<int> readSizeClass(const QString &text)
{
    const std::optional<double> number = readNumber(text);
    if (!number)
        return std::nullopt;
    for (int sizeClass = 1; sizeClass <= 4; ++sizeClass) {
        if (*number == sizeClass)
            return sizeClass;
    }
    return std::nullopt;
}

} // namespace settingsvalues

} // namespace core
