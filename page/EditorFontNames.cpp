/*
 * Builds the font list the editor offers: four named Japanese faces plus every system font family,
 * with vertical faces beginning with "@" left out, sorted, and each name kept once. With no
 * printer the list is empty.
 */
#include "page/EditorFontNames.h"

#include <QFontDatabase>

#include <algorithm>

namespace page {

QStringList editorFontNames(const printing::PrinterDevice *printer)
{
    if (!printer)
        return {};
    QStringList names{QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("ＭＳ ゴシック"),
                      QStringLiteral("ＭＳ Ｐゴシック")};
    names += QFontDatabase::families();
    return fontBoxList(names);
}

QStringList fontBoxList(const QStringList &names)
{
    QStringList list;
    for (const QString &name : names) {
        if (!name.startsWith(u'@'))
            list << name;
    }
    std::sort(list.begin(), list.end());
    list.removeDuplicates();
    return list;
}

} // namespace page
