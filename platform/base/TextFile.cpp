#include "platform/base/TextFile.h"

#include "platform/base/AtomicFile.h"
#include "platform/base/Cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace textfile {

namespace {

QString tooLarge(qint64 maxBytes)
{
    return QStringLiteral("ファイルが大きすぎます（%1 MB まで）。").arg(maxBytes / (1024 * 1024));
}

} // namespace

BytesResult readBytes(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {std::nullopt, QStringLiteral("ファイルがありません。")};
    if (!info.isFile())
        return {std::nullopt, QStringLiteral("通常のファイルではありません。")};
    if (info.size() > maxBytes)
        return {std::nullopt, tooLarge(maxBytes)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("ファイルを開けません（%1）。").arg(file.errorString())};
    // The file may have grown since it was looked at.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, QStringLiteral("ファイルを読み込めません（%1）。").arg(file.errorString())};
    if (bytes.size() > maxBytes)
        return {std::nullopt, tooLarge(maxBytes)};
    return {std::move(bytes), {}};
}

ReadResult readCp932(const QString &path)
{
    BytesResult read = readBytes(path, TextFileLimit);
    if (!read.bytes)
        return {std::nullopt, read.error};
    return {cp932::decode(*read.bytes), {}};
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines << current;
            current.clear();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

QString writeCp932Atomic(const QString &path, const QString &text)
{
    return atomicfile::write(path, cp932::encode(text));
}

QString joinCrLf(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace textfile
