#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace platform {

// Whole-file reads and writes of the program's CP932 text files.
class TextFile
{
public:
    struct ReadResult
    {
        std::optional<QString> text; // absent when the file could not be read
        QString error;
    };

    struct BytesResult
    {
        std::optional<QByteArray> bytes; // absent when the file was not read
        QString error;                   // in Japanese
    };

    // The program's own text files are small; this is far beyond any of them.
    static constexpr qint64 TextFileLimit = 4 * 1024 * 1024;

    // Reads a regular file of at most maxBytes whole. Anything else (a FIFO, a
    // device, a folder, a larger file) is refused before it is opened or read,
    // so a path from the settings can neither hang the program nor flood memory.
    static BytesResult readBytes(const QString &path, qint64 maxBytes);
    // What readBytes says of a file larger than maxBytes.
    static QString tooLarge(qint64 maxBytes);

    // Reads the whole file (at most TextFileLimit bytes) and decodes it from
    // CP932 (line ends untouched).
    static ReadResult readCp932(const QString &path);

    // Splits a text into lines at CR LF, a lone CR or a lone LF. A final line
    // ending does not add an empty line.
    static QStringList splitLines(const QString &text);

    // Hands out the lines of a text one at a time, split as splitLines splits
    // them, with no list of them all: a file of a million short lines costs no
    // more memory than its text. The text must outlive the cursor.
    class LineCursor
    {
    public:
        explicit LineCursor(QStringView text)
            : m_text(text)
        {
        }

        // The next line; absent past the end.
        std::optional<QStringView> next();

    private:
        QStringView m_text;
        qsizetype m_next = 0;
    };

    // Encodes the text as CP932 and replaces the file only once the new content
    // is complete on disk (a temporary file beside it, then a rename), so a
    // failed write leaves the old file as it was. Returns an empty text on
    // success, else the cause in Japanese.
    static QString writeCp932Atomic(const QString &path, const QString &text);

    // Joins lines with CR LF, each line ended by one.
    static QString joinCrLf(const QStringList &lines);

    TextFile() = delete;
};

} // namespace platform
