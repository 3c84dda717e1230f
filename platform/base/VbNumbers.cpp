#include "platform/base/VbNumbers.h"

#include <cmath>
#include <limits>

namespace platform {

// Working from the floor keeps negatives on the same path: 2.5 gives floor 2 and diff 0.5, an even
// floor, so 2; -2.5 gives floor -3, and fmod(-3, 2) is -1, which is odd, so -2.
double VbNumbers::roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double floorValue = std::floor(value);
    const double diff = value - floorValue;
    if (diff < 0.5)
        return floorValue;
    if (diff > 0.5)
        return floorValue + 1.0;
    return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

int16_t VbNumbers::cint(double value)
{
    if (std::isnan(value))
        throw VbError("Overflow");
    // Rounding comes before the range check, so 32767.5 rounds to 32768 and overflows, while
    // -32768.5 rounds to the even -32768 and fits.
    const double rounded = roundHalfEven(value);
    if (rounded < Int16Min || rounded > Int16Max)
        throw VbError("Overflow");
    return static_cast<int16_t>(rounded);
}

int16_t VbNumbers::cint(const QString &text)
{
    // isNumeric is stricter than val, so " 1 2" is a type mismatch here although val reads it as
    // 12.
    if (!isNumeric(text))
        throw VbError("Type mismatch");
    return cint(val(text));
}

std::optional<int16_t> VbNumbers::cintOrNothing(const QString &text)
{
    if (!isNumeric(text))
        return std::nullopt;
    try {
        return cint(val(text));
    } catch (const VbError &) {
        return std::nullopt;
    }
}

int32_t VbNumbers::clng(double value)
{
    if (std::isnan(value))
        throw VbError("Overflow");
    const double rounded = roundHalfEven(value);
    if (rounded < std::numeric_limits<int32_t>::min() || rounded > std::numeric_limits<int32_t>::max())
        throw VbError("Overflow");
    return static_cast<int32_t>(rounded);
}

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int digitValue(QChar c, int radix)
{
    int digit = -1;
    if (c >= u'0' && c <= u'9')
        digit = c.unicode() - u'0';
    else if (c.toUpper() >= u'A' && c.toUpper() <= u'F')
        digit = c.toUpper().unicode() - u'A' + 10;
    return digit < radix ? digit : -1;
}

double readRadix(const QString &text, qsizetype pos, int radix)
{
    double result = 0;
    // Blanks are skipped and the first non-digit ends the number, so "&H F F" reads 255 and "&O19"
    // reads 1 (9 is no octal digit); no digit at all gives 0.
    for (; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        if (isBlank(c))
            continue;
        const int digit = digitValue(c, radix);
        if (digit < 0)
            break;
        result = result * radix + digit;
    }
    return result;
}

} // namespace

double VbNumbers::val(const QString &text)
{
    qsizetype pos = 0;
    while (pos < text.size() && isBlank(text.at(pos)))
        ++pos;
    // The pos + 1 test keeps text.at(pos + 1) in range. A lone "&", or an unknown letter after it,
    // falls through to the decimal loop, which stops at "&" with no digit and gives 0.
    if (pos + 1 < text.size() && text.at(pos) == u'&') {
        const QChar kind = text.at(pos + 1).toUpper();
        if (kind == u'H')
            return readRadix(text, pos + 2, 16);
        if (kind == u'O')
            return readRadix(text, pos + 2, 8);
    }

    QString number;
    if (pos < text.size() && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
        number += text.at(pos);
        ++pos;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    for (; pos < text.size(); ++pos) {
        const QChar c = text.at(pos);
        if (isBlank(c))
            continue;
        if (isDigit(c)) {
            number += c;
            seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            number += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;

    // Optional exponent: only taken when digits follow it.
    if (pos < text.size()) {
        const QChar e = text.at(pos).toUpper();
        if (e == u'E' || e == u'D') {
            qsizetype p = pos + 1;
            QString exponent = QStringLiteral("e");
            if (p < text.size() && (text.at(p) == u'+' || text.at(p) == u'-'))
                exponent += text.at(p++);
            bool expDigit = false;
            while (p < text.size() && isDigit(text.at(p))) {
                exponent += text.at(p++);
                expDigit = true;
            }
            if (expDigit)
                number += exponent;
        }
    }
    return number.toDouble();
}

bool VbNumbers::isNumeric(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    // Trimming both ends first lets the final pos == end test reject inner blanks and trailing
    // text.
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    if (begin == end)
        return false;

    qsizetype pos = begin;
    if (text.at(pos) == u'+' || text.at(pos) == u'-')
        ++pos;
    bool digits = false;
    while (pos < end && isDigit(text.at(pos))) {
        ++pos;
        digits = true;
    }
    if (pos < end && text.at(pos) == u'.') {
        ++pos;
        while (pos < end && isDigit(text.at(pos))) {
            ++pos;
            digits = true;
        }
    }
    if (!digits)
        return false;
    if (pos < end && (text.at(pos).toUpper() == u'E' || text.at(pos).toUpper() == u'D')) {
        ++pos;
        if (pos < end && (text.at(pos) == u'+' || text.at(pos) == u'-'))
            ++pos;
        bool expDigits = false;
        while (pos < end && isDigit(text.at(pos))) {
            ++pos;
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    return pos == end;
}

int16_t VbNumbers::toInt16(long long value)
{
    if (value < Int16Min || value > Int16Max)
        throw VbError("Overflow");
    return static_cast<int16_t>(value);
}

int16_t VbNumbers::add16(int a, int b)
{
    // Widening before the addition keeps int overflow out: 30000 + 30000 is 60000 in long long,
    // and toInt16 refuses it instead of wrapping.
    return toInt16(static_cast<long long>(a) + b);
}

int16_t VbNumbers::sub16(int a, int b)
{
    return toInt16(static_cast<long long>(a) - b);
}

int16_t VbNumbers::mul16(int a, int b)
{
    return toInt16(static_cast<long long>(a) * b);
}

} // namespace platform
