#pragma once

#include <QString>

namespace platform {
class FontLibrary;
class RichEdit;
} // namespace platform

namespace page {

// The spacer lines that centre a composed half across its box: empty lines
// at the start of the half, in a small font, the first column standing at
// the box's right edge.
struct SpacerLines
{
    QString fontName;
    double points = 4.0;
    // The width one of them takes across the box.
    double widthMm = 0;
};

// The spacer lines of a font at a size, measured as the vertical layout
// gives a column its thickness.
SpacerLines measuredSpacerLines(platform::FontLibrary &fonts, const QString &fontName, double points);

// Moves what a half holds across its box by about shiftMm, to the left
// when positive: spacer lines are added at its start, or empty lines taken
// from its start (never more than there are). Returns the lines added,
// negative when taken: none when the half refused them (a half held to
// the file limits refuses lines past one).
int shiftAcross(platform::RichEdit &half, double shiftMm, const SpacerLines &spacer);

// What a half holds, composed or written for a box fromWidthMm wide, is
// moved so that it stands where it would in a box toWidthMm wide.
int recentreForBoxWidth(platform::RichEdit &half, double fromWidthMm, double toWidthMm, const SpacerLines &spacer);

// Moves what a half holds so that the columns that leave ink stand in the
// middle of a box boxWidthMm wide (a page written for another box).
int centreInBox(platform::RichEdit &half, double boxWidthMm, double columnLengthMm, platform::FontLibrary &fonts,
                const SpacerLines &spacer);

} // namespace page
