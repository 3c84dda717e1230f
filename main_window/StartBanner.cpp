#include "main_window/StartBanner.h"

#include "core/ProgramState.h"
#include "platform/base/OsInfo.h"
#include "platform/base/VbNumbers.h"
#include "platform/printing/PrinterDevice.h"
#include "platform/printing/Twips.h"

using platform::OsInfo;
using platform::VbNumbers;
namespace printing = platform::printing;
using core::ProgramState;

namespace mainwindow {

namespace {

// Whole millimetres of a page length in twips, a half to the even neighbour.
long long wholeMillimetres(double twips)
{
    return static_cast<long long>(VbNumbers::roundHalfEven(twips / printing::TwipsPerMm));
}

} // namespace

QStringList startBannerLines(const OsInfo &os, const printing::PrinterDevice *printer)
{
    QStringList lines;
    lines << QString();
    // The running system by the name it gives itself, whatever family the
    // measuring rules take it for.
    lines << QStringLiteral(" ") + os.prettyName;
    lines << QStringLiteral(" ") + ProgramState::ApplicationTitle;
    lines << QStringLiteral(" ﾊﾞｰｼﾞｮﾝ %1.%2.%3")
                 .arg(ProgramVersion::Major)
                 .arg(ProgramVersion::Minor)
                 .arg(ProgramVersion::Revision);
    lines << QStringLiteral(" Printer : ");
    if (printer)
        lines << QStringLiteral(" ") + printer->deviceName();
    lines << QStringLiteral(" Printer Paper Size : ");
    if (printer) {
        lines << QStringLiteral(" W %1㎜ ×H %2㎜")
                     .arg(wholeMillimetres(printer->pageWidthTwips()))
                     .arg(wholeMillimetres(printer->pageHeightTwips()));
    }
    return lines;
}

} // namespace mainwindow
