/*
 * Reads and writes whole text files. readBytes checks that a path is an existing regular file
 * within a size limit before reading it; readCp932 decodes those bytes, and writeCp932Atomic
 * encodes text and hands it to the atomic save. splitLines and LineCursor split text at CR LF, a
 * lone CR or a lone LF, and joinCrLf ends each line with CR LF.
 */
#include "platform/base/TextFile.h"

#include "platform/base/AtomicFile.h"
#include "platform/base/Cp932.h"
#include "platform/base/ErrorCause.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>

namespace platform {

QString TextFile::tooLarge(qint64 maxBytes)
{
    // Whole megabytes, rounded down: a limit of 4 * 1024 * 1024 reads as 4.
    return QStringLiteral("ファイルが大きすぎます（%1 MB まで）。").arg(maxBytes / (1024 * 1024));
}

TextFile::BytesResult TextFile::readBytes(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {std::nullopt, QStringLiteral("ファイルがありません。")};
    if (!info.isFile())
        return {std::nullopt, QStringLiteral("通常のファイルではありません。")};
    if (info.size() > maxBytes)
        return {std::nullopt, tooLarge(maxBytes)};
    QFile file(path);
    // Cleared so the cause reported after a failed open or read is not a leftover value.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("ファイルを開けません（%1）。")
                                  .arg(ErrorCause::of(errno, ErrorCause::Access::Read))};
    // The file may have grown since it was looked at.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, QStringLiteral("ファイルを読み込めません（%1）。")
                                  .arg(ErrorCause::of(errno, ErrorCause::Access::Read))};
    // Reading one byte past the limit tells a file that grew beyond it apart from one exactly at
    // it.
    if (bytes.size() > maxBytes)
        return {std::nullopt, tooLarge(maxBytes)};
    return {std::move(bytes), {}};
}

TextFile::ReadResult TextFile::readCp932(const QString &path)
{
    BytesResult read = readBytes(path, TextFileLimit);
    if (!read.bytes)
        return {std::nullopt, read.error};
    return {Cp932::decode(*read.bytes), {}};
}

QStringList TextFile::splitLines(const QString &text)
{
    QStringList lines;
    LineCursor cursor(text);
    while (const std::optional<QStringView> line = cursor.next())
        lines << line->toString();
    return lines;
}

std::optional<QStringView> TextFile::LineCursor::next()
{
    // A text ending in a line break leaves m_next at its size, so no empty last line is handed
    // out.
    if (m_next >= m_text.size())
        return std::nullopt;
    qsizetype end = m_next;
    while (end < m_text.size() && m_text.at(end) != u'\r' && m_text.at(end) != u'\n')
        ++end;
    const QStringView line = m_text.sliced(m_next, end - m_next);
    m_next = end + 1;
    // CR LF is stepped over as a single break; "a\r\nb" gives "a" then "b", while "a\n\rb" gives
    // "a", "" and "b".
    if (end + 1 < m_text.size() && m_text.at(end) == u'\r' && m_text.at(end + 1) == u'\n')
        ++m_next;
    return line;
}

QString TextFile::writeCp932Atomic(const QString &path, const QString &text)
{
    return AtomicSave::write(path, Cp932::encode(text));
}

QString TextFile::joinCrLf(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace platform
