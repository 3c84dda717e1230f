/*
 * Moves a half's contents sideways in vertical text by adding or removing empty lines at its
 * start, where each line takes one column of measured width. measuredSpacerLines supplies that
 * width. recentreForBoxWidth and centreInBox each work out a shift in millimetres and pass it to
 * shiftAcross. shiftAcross turns the shift into a line count, edits the text through the selection
 * and keeps the caret on its character.
 */
#include "page/model/HalfShift.h"

#include "platform/base/VbNumbers.h"
#include "platform/richtext/RichEdit.h"
#include "platform/vertical/TextMeasurer.h"
#include "platform/vertical/VerticalLayoutEngine.h"

#include <algorithm>
#include <optional>

using platform::FontLibrary;
using platform::LaidOutBox;
using platform::LaidOutColumn;
using platform::RichEdit;
using platform::TextMeasurer;
using platform::VbNumbers;
using platform::VerticalLayoutEngine;

namespace page {

namespace {

// The characters of the empty lines at the start of a text, and how many
// lines they are.
struct LeadingLines
{
    int characters = 0;
    int lines = 0;
};

// Counts up to wanted line breaks at the text's start. CRLF counts as one line, and so does a lone
// CR or LF. Counting stops at the first other character. For example, "\r\n\nA" with wanted 5
// gives 2 lines of 3 characters.
LeadingLines leadingEmptyLines(const QString &text, int wanted)
{
    LeadingLines found;
    int at = 0;
    while (found.lines < wanted && at < text.size()) {
        if (text.at(at) == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n')
            at += 2;
        else if (text.at(at) == u'\r' || text.at(at) == u'\n')
            at += 1;
        else
            break;
        found.characters = at;
        ++found.lines;
    }
    return found;
}

} // namespace

SpacerLines measuredSpacerLines(FontLibrary &fonts, const QString &fontName, double points)
{
    TextMeasurer measurer(fonts);
    measurer.setFont(fontName, points);
    // The width of one ideographic space at this font and size is taken as the width one spacer
    // line takes across the box.
    return {fontName, points, measurer.textWidth(QStringLiteral("\u3000"))};
}

int recentreForBoxWidth(RichEdit &half, double fromWidthMm, double toWidthMm, const SpacerLines &spacer)
{
    // The first column stands at the box's right edge, so the middle of the
    // contents moves by half the change of the width.
    return shiftAcross(half, (toWidthMm - fromWidthMm) / 2.0, spacer);
}

int centreInBox(RichEdit &half, double boxWidthMm, double columnLengthMm, FontLibrary &fonts,
                const SpacerLines &spacer)
{
    const LaidOutBox box = VerticalLayoutEngine(fonts).layout(half.formattedText(), boxWidthMm, columnLengthMm);
    std::optional<double> right;
    std::optional<double> left;
    for (const LaidOutColumn &column : box.columns) {
        const QStringView text = QStringView(box.text).mid(column.textStart, column.textEnd - column.textStart);
        // A column counts only if it holds an object or a character other than whitespace or an
        // ideographic space. Columns made only of blanks are skipped.
        const bool inked = !column.objects.isEmpty() || std::any_of(text.begin(), text.end(), [](QChar c) {
            return !c.isSpace() && c != QChar(0x3000);
        });
        if (!inked)
            continue;
        right = right ? std::max(*right, column.rightMm) : column.rightMm;
        left = left ? std::min(*left, column.leftMm()) : column.leftMm();
    }
    // With no inked column nothing is changed and 0 is returned.
    if (!right)
        return 0;
    // The shift is the inked middle minus the box middle. Ink from 10 to 30 mm in a 60 mm box
    // gives 20 − 30 = −10, which removes leading lines.
    return shiftAcross(half, (*right + *left) / 2.0 - boxWidthMm / 2.0, spacer);
}

int shiftAcross(RichEdit &half, double shiftMm, const SpacerLines &spacer)
{
    // This guards the division below and returns 0 without touching the text.
    if (spacer.widthMm <= 0 || shiftMm == 0)
        return 0;
    int lines = 0;
    try {
        // cint rounds to a whole line: 3.7 mm / 2.5 mm = 1.48 gives 1 line. A quotient too large
        // for cint throws, and the call returns 0.
        lines = VbNumbers::cint(shiftMm / spacer.widthMm);
    } catch (const VbNumbers::VbError &) {
        return 0;
    }
    // The caret stays at the character it stood before.
    const int caret = half.selStart();
    const int lengthBefore = int(half.text().size());
    // Collapsing the selection at the start makes the inserted lines come before everything and
    // take the spacer font set next.
    half.setSelStart(0);
    half.setSelLength(0);
    if (lines > 0) {
        half.setSelFontName(spacer.fontName);
        half.setSelFontSize(spacer.points);
        // A half held to the file limits may refuse them all.
        if (!half.setSelText(QStringLiteral("\r\n").repeated(lines)))
            lines = 0;
    } else if (lines < 0) {
        // Only the empty lines actually present are removed. Asking for −4 with 2 present removes
        // 2 and returns −2.
        const LeadingLines found = leadingEmptyLines(half.text(), -lines);
        half.setSelLength(found.characters);
        half.setSelText(QString());
        lines = -found.lines;
    }
    // The caret moves by the change in length, never below 0. Caret 5 with 4 lines added, 8
    // characters, moves to 13.
    half.setSelStart(std::max(0, caret + int(half.text().size()) - lengthBefore));
    return lines;
}

} // namespace page
