/*
 * Checks a reader that serves a file through fixed windows of FileWindowSource::WindowSize bytes
 * against the bytes it wrote itself. SetUp builds the contents in memory and writes them once to a
 * temporary file. Each test opens its own source on that path, and slice gives the expected bytes
 * of any range. The tests cover reads, seeks from each origin, stepping back one byte, skipping
 * line ends, and a missing file.
 */
#include "platform/printing/FileWindowSource.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace platform;

using printing::FileWindowSource;

namespace {

constexpr qpdf_offset_t Window = FileWindowSource::WindowSize;

// A file of two and a half windows: a run of 'x' with line ends placed
// around the windows' edges.
class FileWindowSourceTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QByteArray contents;
    QString path = dir.filePath(QStringLiteral("drawn.pdf"));

    void SetUp() override
    {
        contents = QByteArray(int(Window * 5 / 2), 'x');
        // The run \r\n\n covers Window-2 to Window, so it ends one byte past the first window's
        // edge.
        contents[int(Window - 2)] = '\r';
        contents[int(Window - 1)] = '\n';
        contents[int(Window)] = '\n';
        // A lone line end ten bytes into the third window, the last line end in the file.
        contents[int(Window * 2 + 10)] = '\n';
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    std::string slice(qpdf_offset_t from, qpdf_offset_t length) const
    {
        // QByteArray::mid clips at the end of the contents, so a range past the end gives a short
        // or empty string, as a read there does.
        return contents.mid(qsizetype(from), qsizetype(length)).toStdString();
    }
};

} // namespace

TEST_F(FileWindowSourceTest, ReadsWhatTheFileHoldsAcrossItsWindows)
{
    FileWindowSource source(path);
    ASSERT_TRUE(source.isOpen());
    struct Case
    {
        qpdf_offset_t offset;
        size_t length;
    };
    // Within one window, across one edge, across two, and past the end.
    for (const Case &c : {Case{5, 100}, Case{Window - 50, 100}, Case{Window - 1, size_t(Window + 2)},
                          Case{Window * 5 / 2 - 10, 100}, Case{Window * 3, 10}}) {
        source.seek(c.offset, SEEK_SET);
        std::string read(c.length, '\0');
        // The string is cut to the count read: from Window*5/2-10 only 10 of the 100 bytes exist,
        // and from Window*3 there are none.
        read.resize(source.read(read.data(), c.length));
        EXPECT_EQ(read, slice(c.offset, qpdf_offset_t(c.length))) << c.offset;
        EXPECT_EQ(source.tell(), std::max(c.offset, c.offset + qpdf_offset_t(read.size())));
    }
}

TEST_F(FileWindowSourceTest, SeeksFromEachOriginAndStepsBack)
{
    FileWindowSource source(path);
    source.seek(-5, SEEK_END);
    EXPECT_EQ(source.tell(), qpdf_offset_t(contents.size()) - 5);
    source.seek(3, SEEK_CUR);
    EXPECT_EQ(source.tell(), qpdf_offset_t(contents.size()) - 2);
    source.unreadCh('x');
    EXPECT_EQ(source.tell(), qpdf_offset_t(contents.size()) - 3);
    source.rewind();
    // At offset 0 there is nothing to step back over, and the position stays 0.
    source.unreadCh('x');
    EXPECT_EQ(source.tell(), 0);
    EXPECT_THROW(source.seek(-1, SEEK_SET), std::runtime_error);
}

TEST_F(FileWindowSourceTest, SkipsToTheLineAfterTheNextLineEnds)
{
    FileWindowSource source(path);
    // A run of line ends that straddles a window's edge is skipped whole.
    source.seek(10, SEEK_SET);
    EXPECT_EQ(source.findAndSkipNextEOL(), Window - 2);
    EXPECT_EQ(source.tell(), Window + 1);
    EXPECT_EQ(source.findAndSkipNextEOL(), Window * 2 + 10);
    EXPECT_EQ(source.tell(), Window * 2 + 11);
    // No line end left: the end of the file.
    EXPECT_EQ(source.findAndSkipNextEOL(), qpdf_offset_t(contents.size()));
    EXPECT_EQ(source.tell(), qpdf_offset_t(contents.size()));
}

TEST(FileWindowSource, AMissingFileIsNotOpen)
{
    QTemporaryDir dir;
    FileWindowSource source(dir.filePath(QStringLiteral("missing.pdf")));
    EXPECT_FALSE(source.isOpen());
    EXPECT_FALSE(source.errorString().isEmpty());
}
