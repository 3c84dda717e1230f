#include "core/Copies.h"

#include "core/CoreNamespace.h"
#include "platform/base/VbNumbers.h"

namespace core {

namespace copies {

std::optional<int> fromText(const QString &text)
{
    try {
        return vb::cint(text);
    } catch (const vb::VbError &) {
        return std::nullopt;
    }
}

Check check(const QString &text)
{
    const std::optional<int> count = fromText(text.isEmpty() ? QStringLiteral("1") : text);
    if (!count || !inRange(*count))
        return {Check::Verdict::Refuse, count.value_or(0)};
    if (*count > ConfirmAbove)
        return {Check::Verdict::Confirm, *count};
    return {Check::Verdict::Accept, *count};
}

std::optional<int> spinnerValueFor(const QString &text)
{
    if (!vb::isNumeric(text))
        return std::nullopt;
    const double value = vb::val(text);
    if (value == 0 || value > Maximum)
        return std::nullopt;
    const double rounded = vb::roundHalfEven(value);
    if (rounded < Minimum)
        return std::nullopt;
    return static_cast<int>(rounded);
}

QString confirmationText(const QString &text)
{
    return QStringLiteral("印刷部数は、") + text + QStringLiteral("枚です。印刷してもよろしいですか？");
}

} // namespace copies

} // namespace core
