/*
 * Checks a copy count typed as text: it converts the text the VB way, sorts the count into refuse,
 * confirm or accept, maps the text to a spinner value, and builds the messages.
 */
#include "core/Copies.h"

#include "platform/base/VbNumbers.h"

using platform::VbNumbers;

namespace core {

std::optional<int> Copies::fromText(const QString &text)
{
    try {
        return VbNumbers::cint(text);
    } catch (const VbNumbers::VbError &) {
        return std::nullopt;
    }
}

Copies::Check Copies::check(const QString &text)
{
    // An empty box counts as one copy.
    const std::optional<int> count = fromText(text.isEmpty() ? QStringLiteral("1") : text);
    if (!count || !inRange(*count))
        return {Check::Verdict::Refuse, count.value_or(0)};
    if (*count > ConfirmAbove)
        return {Check::Verdict::Confirm, *count};
    return {Check::Verdict::Accept, *count};
}

std::optional<int> Copies::spinnerValueFor(const QString &text)
{
    if (!VbNumbers::isNumeric(text))
        return std::nullopt;
    const double value = VbNumbers::val(text);
    // Zero and values above Maximum are turned away before rounding; half-even rounding then sends
    // 2.5 to 2 and 3.5 to 4, and a result under Minimum is refused.
    if (value == 0 || value > Maximum)
        return std::nullopt;
    const double rounded = VbNumbers::roundHalfEven(value);
    if (rounded < Minimum)
        return std::nullopt;
    return static_cast<int>(rounded);
}

QString Copies::refusalTextUpTo(int maximum)
{
    const auto fullWidth = [](int number) {
        QString digits = QString::number(number);
        // Each ASCII digit is shifted by its distance from '0' onto '０' to '９', so 12 becomes
        // "１２".
        for (QChar &digit : digits)
            digit = QChar(digit.unicode() - u'0' + u'０');
        return digits;
    };
    return QStringLiteral("印刷部数は%1から%2までの数で入力してください。")
        .arg(fullWidth(Minimum), fullWidth(maximum));
}

QString Copies::confirmationText(const QString &text)
{
    return QStringLiteral("印刷部数は、") + text + QStringLiteral("枚です。印刷してもよろしいですか？");
}

} // namespace core
