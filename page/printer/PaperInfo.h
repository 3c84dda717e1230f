#pragma once

#include "platform/printing/PrinterDevice.h"

#include <QList>
#include <QSize>
#include <QString>

namespace page {

// The texts the printer dialog shows about the current printer's paper.
class PaperInfo
{
public:
    // The name of a paper size code as the hidden code list keeps it: the
    // paper-size constant's name for 1 to 118 ("A4" for 9), "UNKNOWN(n)" for a
    // code below 256 without one (56 among them), "USER(n)" from 256 on. The
    // code is read as a signed 16-bit value.
    static QString paperCodeName(int code);

    // "このプリンターの最大印刷部数は　" with the number and "枚です。".
    static QString maxCopiesText(int copies);

    // What the paper source means; empty for a code without a text.
    static QString paperSourceText(int source);

    // What the orientation means; empty for anything but 1 and 2.
    static QString orientationText(int orientation);

    // The paper in use: the description of a standard paper 1 to 41, else
    // the physical size, as a user-defined size for 256.
    static QString currentPaperText(int code, int widthMm, int heightMm);

    // The papers a driver lists, each once: a driver may list one paper under
    // several codes (a plain and a "small" A4), and the user sees one name.
    // The first entry of a name is kept, in the driver's order.
    static QList<platform::printing::SupportedPaper> distinctPapers(const QList<platform::printing::SupportedPaper> &papers);

    // The whole sheet in whole millimetres (a half to even).
    static QSize physicalPageMm(const platform::printing::PrinterDevice &device);

    PaperInfo() = delete;
};

} // namespace page
