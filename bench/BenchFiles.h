#pragma once

#include "platform/base/Cp932.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace benchsupport {

// Writes a benchmark's input file into the folder; empty when it could not
// be written whole.
inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Text as a page half's RTF holds it: its Shift-JIS bytes, each as \'hh.
inline QByteArray rtfEscaped(const QString &text)
{
    const QByteArray hex = platform::Cp932::encode(text).toHex();
    QByteArray out;
    for (qsizetype at = 0; at < hex.size(); at += 2)
        out += "\\'" + hex.mid(at, 2);
    return out;
}

} // namespace benchsupport
