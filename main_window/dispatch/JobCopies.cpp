/*
 * Turns the copies box text into a verdict: an empty box counts as 1, no number or one outside 1
 * to 1000 is refused, and above 100 asks first.
 */
#include "main_window/dispatch/JobCopies.h"

#include "page/PagePrintPlan.h"

namespace jobcopies {

CopiesCheck checkCopies(const QString &copiesText)
{
    const QString text = copiesText.isEmpty() ? QStringLiteral("1") : copiesText;
    const std::optional<int> copies = page::plan::copiesOf(text);
    // A refusal still carries the number read, or 0 when none was read; e.g. 150 gives Confirm and
    // 1500 gives Refuse with 1500.
    if (!copies || *copies < MinCopies || *copies > MaxCopies)
        return {CopiesCheck::Verdict::Refuse, copies.value_or(0)};
    if (*copies > ConfirmAbove)
        return {CopiesCheck::Verdict::Confirm, *copies};
    return {CopiesCheck::Verdict::Accept, *copies};
}

QString confirmationText(const QString &copiesText)
{
    return QStringLiteral("印刷部数は、") + copiesText + QStringLiteral("枚です。印刷してもよろしいですか？");
}

} // namespace jobcopies
