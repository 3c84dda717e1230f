#include "core/Copies.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

using Verdict = Copies::Check::Verdict;

// What a job makes of the main window's copies box before it starts.
TEST(Copies, AJobAcceptsOneToAThousandAndAsksAboveAHundred)
{
    const struct
    {
        const char *text;
        Verdict verdict;
        int count;
    } cases[] = {
        {"", Verdict::Accept, 1}, // an empty box reads 1
        {"1", Verdict::Accept, 1},
        {"100", Verdict::Accept, 100},
        {"101", Verdict::Confirm, 101},
        {"1000", Verdict::Confirm, 1000},
        {"2.5", Verdict::Accept, 2}, // a half rounds to even
        {"3.5", Verdict::Accept, 4},
        {" 7 ", Verdict::Accept, 7},
        {"1001", Verdict::Refuse, 1001},
        {"0", Verdict::Refuse, 0},
        {"-2", Verdict::Refuse, -2},
        {"abc", Verdict::Refuse, 0},
        {"40000", Verdict::Refuse, 0}, // beyond 16 bits: no number at all
    };
    for (const auto &c : cases) {
        const Copies::Check check = Copies::check(QString::fromUtf8(c.text));
        EXPECT_EQ(check.verdict, c.verdict) << c.text;
        EXPECT_EQ(check.count, c.count) << c.text;
    }
    EXPECT_EQ(Copies::confirmationText(QStringLiteral("150")),
              QStringLiteral("印刷部数は、150枚です。印刷してもよろしいですか？"));
}

// What a typed text gives the spinner beside a copies box; nothing leaves
// the spinner as it was.
TEST(Copies, TheSpinnerFollowsOnlyTextsWithinTheRange)
{
    const struct
    {
        const char *text;
        std::optional<int> value;
    } cases[] = {
        {"5", 5},
        {"1000", 1000},
        {"2.5", 2},
        {"0.6", 1},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"0", std::nullopt},
        {"0.4", std::nullopt}, // rounds below 1
        {"-3", std::nullopt},
        {"1001", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Copies::spinnerValueFor(QString::fromUtf8(c.text)), c.value) << c.text;
}

// A refusal names the range its spinner and check keep to, in full-width
// digits.
TEST(Copies, TheRefusalNamesItsMaximum)
{
    EXPECT_EQ(Copies::refusalTextUpTo(5), QStringLiteral("印刷部数は１から５までの数で入力してください。"));
    EXPECT_EQ(Copies::refusalTextUpTo(Copies::Maximum),
              QStringLiteral("印刷部数は１から１０００までの数で入力してください。"));
    EXPECT_EQ(Copies::refusalTextUpTo(Copies::SheetMaximum),
              QStringLiteral("印刷部数は１から３２７６７までの数で入力してください。"));
}

} // namespace
