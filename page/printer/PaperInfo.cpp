/*
 * Produces the texts and lists the printer dialog shows about paper: names of paper-size codes,
 * the copy count, paper source and orientation meanings, the current paper's description, the
 * sheet size in millimetres, and a driver's papers without repeated names. Each function is static
 * and keeps no state. Only physicalPageMm reads a printer device; the rest work from the numbers
 * and lists passed in.
 */
#include "page/printer/PaperInfo.h"

#include "platform/base/VbNumbers.h"
#include "platform/printing/PaperSizes.h"
#include "platform/printing/PrinterDevice.h"
#include "platform/printing/Twips.h"

#include <array>
#include <cstdint>

#include <QSet>

using platform::VbNumbers;
namespace printing = platform::printing;

namespace page {

namespace {

// The paper-size constants 1 to 118 without their common prefix; 56 is
// missing on purpose: the list the program always showed has no name for
// it, and a driver's code 56 is listed as unknown.
constexpr std::array<const char *, 118> PaperCodeNames = {
    "LETTER", "LETTERSMALL", "TABLOID", "LEDGER", "LEGAL", "STATEMENT", "EXECUTIVE", "A3", "A4", "A4SMALL",
    "A5", "B4", "B5", "FOLIO", "QUARTO", "10X14", "11X17", "NOTE", "ENV_9", "ENV_10",
    "ENV_11", "ENV_12", "ENV_14", "CSHEET", "DSHEET", "ESHEET", "ENV_DL", "ENV_C5", "ENV_C3", "ENV_C4",
    "ENV_C6", "ENV_C65", "ENV_B4", "ENV_B5", "ENV_B6", "ENV_ITALY", "ENV_MONARCH", "ENV_PERSONAL",
    "FANFOLD_US", "FANFOLD_STD_GERMAN",
    "FANFOLD_LGL_GERMAN", "ISO_B4", "JAPANESE_POSTCARD", "9X11", "10X11", "15X11", "ENV_INVITE",
    "RESERVED_48", "RESERVED_49", "LETTER_EXTRA",
    "LEGAL_EXTRA", "TABLOID_EXTRA", "A4_EXTRA", "LETTER_TRANSVERSE", "A4_TRANSVERSE", nullptr, "A_PLUS",
    "B_PLUS", "LETTER_PLUS", "A4_PLUS",
    "A5_TRANSVERSE", "B5_TRANSVERSE", "A3_EXTRA", "A5_EXTRA", "B5_EXTRA", "A2", "A3_TRANSVERSE",
    "A3_EXTRA_TRANSVERSE", "DBL_JAPANESE_POSTCARD", "A6",
    "JENV_KAKU2", "JENV_KAKU3", "JENV_CHOU3", "JENV_CHOU4", "LETTER_ROTATED", "A3_ROTATED", "A4_ROTATED",
    "A5_ROTATED", "B4_JIS_ROTATED", "B5_JIS_ROTATED",
    "JAPANESE_POSTCARD_ROTATED", "DBL_JAPANESE_POSTCARD_ROTATED", "A6_ROTATED", "JENV_KAKU2_ROTATED",
    "JENV_KAKU3_ROTATED", "JENV_CHOU3_ROTATED", "JENV_CHOU4_ROTATED", "B6_JIS", "B6_JIS_ROTATED", "12X11",
    "JENV_YOU4", "JENV_YOU4_ROTATED", "P16K", "P32K", "P32KBIG", "PENV_1", "PENV_2", "PENV_3", "PENV_4",
    "PENV_5",
    "PENV_6", "PENV_7", "PENV_8", "PENV_9", "PENV_10", "P16K_ROTATED", "P32K_ROTATED", "P32KBIG_ROTATED",
    "PENV_1_ROTATED", "PENV_2_ROTATED",
    "PENV_3_ROTATED", "PENV_4_ROTATED", "PENV_5_ROTATED", "PENV_6_ROTATED", "PENV_7_ROTATED",
    "PENV_8_ROTATED", "PENV_9_ROTATED", "PENV_10_ROTATED",
};

} // namespace

QString PaperInfo::paperCodeName(int code)
{
    // The cast wraps larger codes into 16 bits, so 65535 is read as -1 and shown as UNKNOWN(-1).
    const int value = static_cast<int16_t>(code);
    // The table is indexed from code 1. Its empty entry at code 56 fails the null test and falls
    // through to the numbered name.
    if (value >= 1 && value <= int(PaperCodeNames.size()) && PaperCodeNames[value - 1])
        return QString::fromLatin1(PaperCodeNames[value - 1]);
    const QString number = u'(' + QString::number(value) + u')';
    // Codes from PaperCode::User up are named USER(n); every other unnamed code, negative ones
    // included, is UNKNOWN(n).
    return (value >= printing::PaperCode::User ? QStringLiteral("USER") : QStringLiteral("UNKNOWN")) + number;
}

QString PaperInfo::maxCopiesText(int copies)
{
    return QStringLiteral("このプリンターの最大印刷部数は　") + QString::number(copies) + QStringLiteral("枚です。");
}

QString PaperInfo::paperSourceText(int source)
{
    // Codes 12, 13 and any above 14 have no text and give an empty string.
    switch (source) {
    case 1: return QStringLiteral("上段のトレーの用紙を使います。");
    case 2: return QStringLiteral("下段のトレーの用紙を使います。");
    case 3: return QStringLiteral("中央のトレーの用紙を使います。");
    case 4: return QStringLiteral("用紙が1枚ずつ手差しで供給されるまで待機します。");
    case 5: return QStringLiteral("封筒フィーダの封筒を使います。");
    case 6: return QStringLiteral("封筒フィーダの封筒が手差しで供給されるまで待機します。");
    case 7: return QStringLiteral("現在の既定値のトレーの用紙を使います。");
    case 8: return QStringLiteral("トラクタフィーダの用紙を使います。");
    case 9: return QStringLiteral("小さいペーパーフィーダの用紙を使います。");
    case 10: return QStringLiteral("大きいペーパーフィーダの用紙を使います。");
    case 11: return QStringLiteral("容量の大きいフィーダの用紙を使います。");
    case 14: return QStringLiteral("カセットカートリッジの用紙を使います。");
    default: return {};
    }
}

QString PaperInfo::orientationText(int orientation)
{
    switch (orientation) {
    case printing::Orientation::Portrait: return QStringLiteral("用紙幅の狭い側を上にして印刷されます。");
    case printing::Orientation::Landscape: return QStringLiteral("用紙幅の広い側を上にして印刷されます｡");
    default: return {};
    }
}

QString PaperInfo::currentPaperText(int code, int widthMm, int heightMm)
{
    // A code the standard table knows is described by its own text, and the millimetres passed in
    // are not used.
    if (const printing::StandardPaper *paper = printing::standardPaper(code))
        return paper->text();
    const QString size = QStringLiteral("H %1 × W %2㎜").arg(heightMm).arg(widthMm);
    // Only the User code gets the Japanese label; any other unknown code is labelled "User Size".
    // Both show the height before the width.
    return (code == printing::PaperCode::User ? QStringLiteral("ユーザー定義サイズ  ") : QStringLiteral("User Size  "))
           + size;
}

QSize PaperInfo::physicalPageMm(const printing::PrinterDevice &device)
{
    // Twips are turned into millimetres and rounded half to even by clng: 11906 twips / 56.7 is
    // about 209.98, which gives 210 mm.
    return {int(VbNumbers::clng(device.pageWidthTwips() / printing::TwipsPerMm)),
            int(VbNumbers::clng(device.pageHeightTwips() / printing::TwipsPerMm))};
}

QList<printing::SupportedPaper> PaperInfo::distinctPapers(const QList<printing::SupportedPaper> &papers)
{
    QList<printing::SupportedPaper> distinct;
    // Names already kept. The match is on the exact name string, so names differing only in case
    // both stay.
    QSet<QString> names;
    for (const printing::SupportedPaper &paper : papers) {
        if (!names.contains(paper.name)) {
            names.insert(paper.name);
            distinct.append(paper);
        }
    }
    // Keeps the input order, with each name's first entry; an empty input gives an empty list.
    return distinct;
}

} // namespace page
