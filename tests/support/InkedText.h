#pragma once

#include <QChar>
#include <QString>

namespace testsupport {

// The characters of a text that leave ink: no blanks, no line ends.
inline QString inked(const QString &text)
{
    QString ink;
    for (const QChar c : text) {
        if (!c.isSpace() && c != u'\u3000')
            ink += c;
    }
    return ink;
}

} // namespace testsupport
