/*
 * Splits text into code points joined by '\n', so surrogate pairs stay whole; empty stays empty.
 */
#include "settings/wizard/WizardText.h"

#include <QStringList>

namespace settings {

QString oneCharacterPerLine(const QString &text)
{
    QStringList lines;
    for (const char32_t ch : text.toUcs4())
        lines.append(QString::fromUcs4(&ch, 1));
    return lines.join(u'\n');
}

} // namespace settings
