/*
 * Serves qpdf's reads and seeks on a file through one cached block of up to WindowSize bytes, so
 * byte-by-byte scanning does not go to the file each time. seek only moves the logical offset,
 * which may pass the end of the file. read and findAndSkipNextEOL check that offset, then fetch
 * bytes through window, which loads the aligned block holding an offset whenever it lies outside
 * the cached one.
 */
#include "platform/printing/FileWindowSource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace printing {

namespace {

bool isEol(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

FileWindowSource::FileWindowSource(const QString &path)
    : m_file(path)
    , m_name(QFile::encodeName(path).toStdString())
{
    // Unbuffered because the window is the only buffer needed.
    if (m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        m_size = m_file.size();
}

void FileWindowSource::unreadCh(char)
{
    if (m_offset > 0)
        --m_offset;
}

void FileWindowSource::seek(qpdf_offset_t offset, int whence)
{
    // For example, SEEK_END with -10 on a 100-byte file gives 90; only a negative result throws,
    // so a read past the end returns 0 bytes.
    const qpdf_offset_t base = whence == SEEK_END ? m_size : whence == SEEK_CUR ? m_offset : 0;
    if (base + offset < 0)
        throw std::runtime_error(m_name + ": seek before the start of the file");
    m_offset = base + offset;
}

size_t FileWindowSource::read(char *buffer, size_t length)
{
    checkOffset();
    last_offset = std::min(m_offset, m_size);
    size_t done = 0;
    while (done < length && m_offset < m_size) {
        const char *at = window(m_offset);
        // Copies what is left of the window from the offset: with the window at 4096 to 8191 and
        // the offset at 8000, at most 192 bytes, then the loop loads the next block.
        const size_t part = std::min(length - done, size_t(m_windowStart + qpdf_offset_t(m_window.size()) - m_offset));
        std::memcpy(buffer + done, at, part);
        done += part;
        m_offset += qpdf_offset_t(part);
    }
    return done;
}

qpdf_offset_t FileWindowSource::findAndSkipNextEOL()
{
    checkOffset();
    m_offset = std::min(m_offset, m_size);
    // Returns where the first line-end byte starts, or the size when none remains. The run after
    // it is skipped whole, so "\r\n" and blank lines alike are passed.
    while (m_offset < m_size && !isEol(*window(m_offset)))
        ++m_offset;
    const qpdf_offset_t found = m_offset;
    while (m_offset < m_size && isEol(*window(m_offset)))
        ++m_offset;
    last_offset = found;
    return found;
}

void FileWindowSource::checkOffset() const
{
    if (m_offset < 0)
        throw std::logic_error(m_name + ": read before the start of the file");
}

// The byte at offset (below the file's size), the window moved to it when
// it lies outside.
const char *FileWindowSource::window(qpdf_offset_t offset)
{
    if (offset < m_windowStart || offset >= m_windowStart + qpdf_offset_t(m_window.size())) {
        // Blocks start at multiples of WindowSize; the last one is shorter.
        m_windowStart = offset - offset % WindowSize;
        m_window.resize(size_t(std::min<qint64>(WindowSize, m_size - m_windowStart)));
        if (!m_file.seek(m_windowStart)
            || m_file.read(m_window.data(), qint64(m_window.size())) != qint64(m_window.size())) {
            // Emptied so the next call reloads instead of using partial bytes.
            m_window.clear();
            throw std::runtime_error(m_name + ": " + m_file.errorString().toStdString());
        }
    }
    return m_window.data() + (offset - m_windowStart);
}

} // namespace printing

} // namespace platform
