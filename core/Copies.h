#pragma once

#include "core/CommonTexts.h"

#include <QString>

#include <optional>

namespace core {

// The one rule for the number of copies, wherever a copies box is read:
// 1 to 1000 copies, the user confirms a number above 100 before a job.
class Copies
{
public:
    static constexpr int Minimum = 1;
    static constexpr int Maximum = 1000;
    // Above this many copies a job asks the user first.
    static constexpr int ConfirmAbove = 100;

    static constexpr bool inRange(int count) { return count >= Minimum && count <= Maximum; }

    // A copies box text as a 16-bit whole number (a fraction rounds half to
    // even); none when the text is no number or leaves -32768 to 32767.
    static std::optional<int> fromText(const QString &text);

    struct Check
    {
        enum class Verdict {
            Accept,  // print this many
            Confirm, // ask first
            Refuse,  // no number from Minimum to Maximum
        };
        Verdict verdict = Verdict::Refuse;
        int count = 0;
    };

    // The copies a job reads before anything else happens. An empty box is
    // taken as "1"; the caller writes that back.
    static Check check(const QString &text);

    // The value a text typed into a copies box gives its spinner: the number
    // rounded to a whole one (a half to even). Nothing for an empty text, a
    // text that is no number, 0, a number above Maximum, or one that rounds
    // below Minimum: the spinner then keeps its value.
    static std::optional<int> spinnerValueFor(const QString &text);

    // The refusal of a copies text outside Minimum to maximum, the numbers
    // in full-width digits.
    static QString refusalTextUpTo(int maximum);
    static inline const QString &RefusalTitle = CommonTexts::InputCheckTitle;
    static inline const QString RefusalText = refusalTextUpTo(Maximum);
    // A sheet of strips prints any 16-bit count from 1 up, unasked; its
    // spinner goes as far.
    static constexpr int SheetMaximum = 32767;
    static constexpr bool inSheetRange(int count) { return count >= Minimum && count <= SheetMaximum; }
    static inline const QString SheetRefusalText = refusalTextUpTo(SheetMaximum);
    static inline const QString ConfirmTitle = QStringLiteral("印刷部数の確認");
    // The tooltip of every copies box.
    static inline const QString BoxToolTip = QStringLiteral("印刷部数を入力してください。");

    // The question before a large number of copies, with the box's text as typed.
    static QString confirmationText(const QString &text);

    Copies() = delete;
};

} // namespace core
