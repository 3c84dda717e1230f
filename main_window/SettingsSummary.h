#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace core {
class ProgramState;
class RegisteredSizeTable;
} // namespace core

namespace mainwindow {

// The size and name style the main window's boxes name, as the settings
// summary finds them.
struct SummarySelection
{
    int16_t nameStyle = 0; // the style box's position; no selection counts as 0
    int16_t sizeIndex = 0; // the size's index, or the size count when none matched
    bool found = false;
};

// Finds the size named in the size box (ASCII blanks trimmed on both
// sides) in the style at styleIndex (-1 for no selection).
SummarySelection selectSummarySize(const core::RegisteredSizeTable &sizes, const QString &sizeBoxText,
                                   int styleIndex);

// Whether the current printer takes the printer offsets: a printer that
// writes a file has no paper path to make up for.
enum class PrinterOffsets : bool { NotApplied, Applied };

// The summary lines for a selection, from the not-found line (when the
// size was not found) down to the folder line. A size that was not found
// reads as empty texts and zeros. Offsets the current printer does not take
// are followed by a line that says so.
QStringList settingsSummaryLines(const core::ProgramState &state, const SummarySelection &selection,
                                 PrinterOffsets offsets);

// The last line: the file the name options embed into the name half.
QString objectSummaryLine(const QString &insertedObjectFile);

} // namespace mainwindow
