// Spacer lines added at the start of a half, or taken from it, and the count
// the shift reports.
#include "page/model/HalfShift.h"

#include "platform/richtext/RichEdit.h"

#include <gtest/gtest.h>

using platform::RichEdit;
using page::shiftAcross;
using page::SpacerLines;

namespace {

const QString Line = QStringLiteral("\r\n");

int leadingLines(const QString &text)
{
    int lines = 0;
    while (text.mid(2 * lines, 2) == Line)
        ++lines;
    return lines;
}

} // namespace

TEST(HalfShiftTest, ReportsTheLinesItWrote)
{
    const SpacerLines spacer{QStringLiteral("ＭＳ 明朝"), 4, 1.5};
    // A half at the file's paragraph limit: its last paragraph holds the text.
    const QString full = Line.repeated(int(RichEdit::LargestParagraphs) - 1) + QStringLiteral("御");
    const struct
    {
        const char *what;
        bool held;
        QString text;
        double shiftMm;
        int reported;
    } cases[] = {
        {"added", false, QStringLiteral("御"), 3.0, 2},
        {"taken, no more than there are", false, Line + QStringLiteral("御"), -4.5, -1},
        {"added to a held half within its limits", true, QStringLiteral("御"), 3.0, 2},
        {"added past a limit to a half not held", false, full, 3.0, 2},
        {"refused by a held half", true, full, 3.0, 0},
        {"taken from a held half", true, full, -3.0, -2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RichEdit half;
        half.setText(c.text);
        half.setHeldToFileLimits(c.held);
        half.setSelStart(int(c.text.size()));
        const int before = leadingLines(c.text);
        EXPECT_EQ(shiftAcross(half, c.shiftMm, spacer), c.reported);
        EXPECT_EQ(leadingLines(half.text()), before + c.reported);
        EXPECT_TRUE(half.text().endsWith(QStringLiteral("御")));
        // The caret stays behind the text.
        EXPECT_EQ(half.selStart(), int(half.text().size()));
    }
}
