#include "main_window/PrinterFonts.h"

#include <QFontDatabase>

QStringList printerFontNames(const printing::PrinterDevice *printer)
{
    if (!printer)
        return {};
    QStringList names{QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ Ｐ明朝"),
                      QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ Ｐゴシック")};
    for (const QString &family : QFontDatabase::families()) {
        if (!names.contains(family))
            names << family;
    }
    return names;
}
