#pragma once

#include <QIODevice>
#include <QSaveFile>
#include <QString>

namespace platform {

// The one way the program replaces a file: the bytes go to a temporary file
// beside it, every write and the final flush are checked, the data is synced
// to disk, and only then is the temporary file renamed over the old one. A
// full disk, a file-size limit or a missing permission therefore leaves the
// old file whole and is told in words the user understands.
//
// Writes are buffered here rather than in QSaveFile, whose flush inside
// commit() ignores errors and would rename a short file over a sound one.
class AtomicFile : public QIODevice
{
public:
    explicit AtomicFile(const QString &path);
    ~AtomicFile() override; // an uncommitted file is discarded

    // Only QIODevice::WriteOnly is accepted. On failure failure() says why.
    bool open(OpenMode mode) override;
    // Writes out what is buffered and syncs it, leaving commit() only the
    // rename: files saved together are all on disk before one is replaced.
    // Returns an empty text on success, else the cause in Japanese.
    QString writeToDisk();
    // Writes out what is buffered, syncs and renames. Returns an empty text
    // on success, else the cause in Japanese; the old file is then untouched.
    QString commit();
    // The first failure met, in Japanese; empty while all went well.
    QString failure() const { return m_failure; }
    QString fileName() const { return m_file.fileName(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool writeOut();
    void fail(int errorNumber);
    void discard();

    QSaveFile m_file;
    QByteArray m_buffer;
    QString m_failure;
};

class AtomicSave
{
public:
    // Replaces the file at path with bytes; empty text on success, else the
    // cause in Japanese.
    static QString write(const QString &path, const QByteArray &bytes);

    // The file a save at path replaces: symbolic links followed to their end,
    // whether that end exists or not.
    static QString resolvedTarget(const QString &path);

    // Why a save must not replace what is at path (after its links): empty when
    // nothing is there or it is a regular file; else, in Japanese, that it is a
    // device, FIFO, socket or folder, or a link that cannot be followed.
    static QString refusalOf(const QString &path);

    // The cause of an operating-system error number, as the user is told it.
    static QString causeOf(int errorNumber);

    AtomicSave() = delete;
};

} // namespace platform
