#pragma once

#include <QFile>
#include <QString>

#include <qpdf/InputSource.hh>

#include <string>
#include <vector>

namespace platform {

namespace printing {

// A file for qpdf to read. qpdf's reads are many and small, each at an
// offset of its own: through stdio each would cost a seek, and a mapping of
// the whole file would stay resident, a kilobyte for every copy of a print.
// A window of the file, read a block at a time, costs neither.
class FileWindowSource : public InputSource
{
public:
    static constexpr qint64 WindowSize = 64 * 1024;

    explicit FileWindowSource(const QString &path);

    bool isOpen() const { return m_file.isOpen(); }
    QString errorString() const { return m_file.errorString(); }

    std::string const &getName() const override { return m_name; }
    qpdf_offset_t tell() override { return m_offset; }
    void rewind() override { m_offset = 0; }
    void unreadCh(char) override;
    void seek(qpdf_offset_t offset, int whence) override;
    size_t read(char *buffer, size_t length) override;
    // Moves past the next end of line and any that follow it; answers where
    // it started, or the end of the file when there is none.
    qpdf_offset_t findAndSkipNextEOL() override;

private:
    void checkOffset() const;
    const char *window(qpdf_offset_t offset);

    QFile m_file;
    std::string m_name;
    qpdf_offset_t m_size = 0;
    qpdf_offset_t m_offset = 0;
    qpdf_offset_t m_windowStart = 0;
    std::vector<char> m_window;
};

} // namespace printing

} // namespace platform
