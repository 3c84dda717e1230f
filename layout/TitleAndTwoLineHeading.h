#pragma once

#include "layout/LayoutContext.h"

#include <cstdint>

namespace layout {

// The title (two short columns right of the inscription) and the two-line
// heading (the inscription set as two columns). The caller sets
// titleFontSize, twoLineHeadingFontSize and titleBlankCount before each call;
// nothing here depends on the paper kind.

// The size of a column by the number of its characters: the base size up to
// 5 characters, 4 less from 6, 8 less from 9.
int16_t columnSizeByLength(int16_t baseSize, const QString &text);

// measuredBlockWidth := right column, gap line, left column, gap line.
void measureTitleBlock(LayoutContext &context);
// measuredBlockWidth := right line, 12-point gap, left line.
void measureTwoLineHeading(LayoutContext &context);

// Appends the two title columns, each followed by a gap line. Fills an empty
// title box with three full-width blanks first.
void writeTitleColumns(LayoutContext &context);
// Appends the two heading columns with a gap line between them, fills an
// empty box first, then leaves three full-width blanks in the inscription
// box so the inscription column that follows is blank.
void writeTwoLineHeading(LayoutContext &context);

} // namespace layout
