#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace platform {

// The program's number rules: 16-bit integers that raise an error instead of
// wrapping, conversion to a whole number that rounds a half to even (cint),
// and forgiving readings of typed text (val, isNumeric).
class VbNumbers
{
public:
    // Raised where a calculation leaves its range or a text is not the number
    // it must be (overflow, type mismatch). Callers treat it as a failure of
    // the step that performs the arithmetic.
    class VbError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr int Int16Min = -32768;
    static constexpr int Int16Max = 32767;

    // Rounds to the nearest whole number, a half to the even neighbour.
    // Never use qRound for this: it rounds halves away from zero.
    static double roundHalfEven(double value);

    // CInt: rounds half to even; an error outside -32768..32767 or for NaN.
    static int16_t cint(double value);

    // CInt of a text: the text must read as a number (isNumeric), else a
    // type-mismatch error.
    static int16_t cint(const QString &text);
    // The same for a typed text that may be wrong: nothing where CInt would
    // raise its error (no number, outside 16 bits).
    static std::optional<int16_t> cintOrNothing(const QString &text);

    // CLng-like conversion with the same rounding, for values that leave the
    // 16-bit range legitimately (twips on a page); an error outside int32.
    static int32_t clng(double value);

    // Val: reads the longest number at the start of the text and ignores the
    // rest. Accepted: leading blanks (space, tab, CR, LF), blanks between the
    // digits, one sign, digits with at most one decimal point, an exponent
    // E/e/D/d with its own sign; "&H" and "&O" prefixes. Nothing readable gives 0.
    static double val(const QString &text);

    // IsNumeric: the whole text, ASCII blanks at both ends allowed, is one
    // number: optional sign, digits with at most one decimal point (a digit on
    // at least one side), optional exponent. An empty text is not numeric.
    static bool isNumeric(const QString &text);

    // Checked 16-bit arithmetic: an error instead of wrapping.
    static int16_t add16(int a, int b);
    static int16_t sub16(int a, int b);
    static int16_t mul16(int a, int b);
    // A value that must fit the 16-bit range: an error instead of a cut.
    static int16_t toInt16(long long value);

    VbNumbers() = delete;
};

} // namespace platform
