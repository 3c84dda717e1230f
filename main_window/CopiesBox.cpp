/*
 * Turns the text of the copies box into a spinner value, or into nothing.
 */
#include "main_window/CopiesBox.h"

#include "platform/base/VbNumbers.h"

namespace copiesbox {

std::optional<int> spinnerValueFor(const QString &text)
{
    if (!vb::isNumeric(text))
        return std::nullopt;
    const double value = vb::val(text);
    // Zero and values above 1000 are refused before rounding. Example: 0.4 passes this check but
    // rounds to 0 and is refused below, while 2.5 rounds to 2.
    if (value == 0 || value > MaximumCopies)
        return std::nullopt;
    const double rounded = vb::roundHalfEven(value);
    if (rounded < MinimumCopies)
        return std::nullopt;
    return static_cast<int>(rounded);
}

} // namespace copiesbox
