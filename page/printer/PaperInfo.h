#pragma once

#include "page/PageNamespace.h"

#include <QSize>
#include <QString>

namespace platform::printing {
class PrinterDevice;
}

namespace page {

// The texts the printer dialog shows about the current printer's paper.
namespace paperinfo {

// The name of a paper size code as the hidden code list keeps it: the
// paper-size constant's name for 1 to 118 ("A4" for 9), "UNKNOWN(n)" for a
// code below 256 without one (56 among them), "USER(n)" from 256 on. The
// code is read as a signed 16-bit value.
QString paperCodeName(int code);

// "このプリンターの最大印刷部数は　" with the number and "枚です。".
QString maxCopiesText(int copies);

// What the paper source means; empty for a code without a text.
QString paperSourceText(int source);

// What the orientation means; empty for anything but 1 and 2.
QString orientationText(int orientation);

// The paper in use: the description of a standard paper 1 to 41, else
// the physical size, as a user-defined size for 256.
QString currentPaperText(int code, int widthMm, int heightMm);

// The whole sheet in whole millimetres (a half to even).
QSize physicalPageMm(const printing::PrinterDevice &device);

} // namespace paperinfo

} // namespace page
