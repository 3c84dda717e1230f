#pragma once

#include <QRgb>
#include <QString>

#include <optional>

class NoshiMain;
class ProgramState;
class QRadioButton;
enum class SizeClass : int;

// What the heading and the name preview share.
namespace previewcommon {

// The column length of both previews: half the default height of the
// catalogue's row 7 (the B6 sheet), 91 mm.
constexpr int ColumnLengthRow = 7;
int columnLengthMm(const ProgramState &state);

// A preview's own ink: the grey-ink colour while grey ink is checked, else
// black. It is never the job's ink.
QRgb ink(const NoshiMain &main);

// Clears what is drawn on the preview surface (the start banner goes, the
// picture stays) and leaves its text position 28 lines down and its text
// colour white.
void clearSurface(NoshiMain &main);

// The chosen class of a group of four size-class options in the order
// "標準", "大きめ", "小さめ", "特大"; "標準" when none is chosen.
SizeClass chosenClass(QRadioButton *standard, QRadioButton *larger, QRadioButton *smaller,
                      QRadioButton *extraLarge);

} // namespace previewcommon
