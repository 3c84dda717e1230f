#include "page/editor/EditorFontNames.h"

#include <QFontDatabase>

#include <algorithm>

namespace printing = platform::printing;

namespace page {

QStringList offeredFontNames(const printing::PrinterDevice *printer)
{
    if (!printer)
        return {};
    QStringList names{QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("ＭＳ ゴシック"),
                      QStringLiteral("ＭＳ Ｐゴシック")};
    for (const QString &family : QFontDatabase::families(QFontDatabase::Japanese)) {
        // A family several foundries provide is listed once more per foundry
        // as "Family [Foundry]": the plain name stands for all of them.
        const QString plain = family.section(QStringLiteral(" ["), 0, 0);
        if (!names.contains(plain))
            names << plain;
    }
    return names;
}

QStringList editorFontNames(const printing::PrinterDevice *printer)
{
    return fontBoxList(offeredFontNames(printer));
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
