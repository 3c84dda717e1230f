// A save replaces only a regular file, after following links: a device node,
// a FIFO or a folder at the target is refused with a message and left as it
// was. Device nodes are made privately in a temporary folder (root only).
#include "platform/base/AtomicFile.h"
#include "platform/base/TextFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace platform;

namespace {

enum class Kind { CharDevice, Fifo, Folder };

struct KindCase
{
    const char *name;
    Kind kind;
    bool throughLink;
};

void PrintTo(const KindCase &kindCase, std::ostream *out)
{
    *out << kindCase.name;
}

mode_t typeOf(const QString &path)
{
    struct stat status
    { };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

// Makes the node; empty on success, else why it could not be made.
QString make(Kind kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Kind::CharDevice:
        // The numbers of /dev/null: harmless should anything write to it.
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
            ? QString()
            : QStringLiteral("cannot make a device node here (needs root)");
    case Kind::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0 ? QString() : QStringLiteral("mkfifo failed");
    case Kind::Folder:
        return QDir().mkdir(path) ? QString() : QStringLiteral("mkdir failed");
    }
    return {};
}

class AtomicFileKinds : public ::testing::TestWithParam<KindCase>
{ };

} // namespace

TEST_P(AtomicFileKinds, RefusesAnythingButARegularFileAndLeavesItAlone)
{
    QTemporaryDir dir;
    const QString node = dir.filePath(QStringLiteral("node"));
    if (const QString why = make(GetParam().kind, node); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const mode_t before = typeOf(node);
    QString target = node;
    if (GetParam().throughLink) {
        target = dir.filePath(QStringLiteral("VozovevData.LOG"));
        ASSERT_TRUE(QFile::link(node, target));
    }

    const QString failure = AtomicSave::write(target, QByteArrayLiteral("new\r\n"));

    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(typeOf(node), before);
    if (GetParam().throughLink) {
        EXPECT_EQ(typeOf(target), mode_t(S_IFLNK)) << "the link itself stays";
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(".tmp"),
              QStringList())
        << "no temporary file is left behind";
}

INSTANTIATE_TEST_SUITE_P(Kinds, AtomicFileKinds,
                         ::testing::Values(KindCase{"Device", Kind::CharDevice, false},
                                           KindCase{"DeviceThroughLink", Kind::CharDevice, true},
                                           KindCase{"Fifo", Kind::Fifo, false},
                                           KindCase{"FifoThroughLink", Kind::Fifo, true},
                                           KindCase{"Folder", Kind::Folder, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AtomicFile, ALinkToARegularFileReplacesTheFileAndKeepsTheLink)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    {
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    ASSERT_TRUE(QFile::link(real, link));

    EXPECT_EQ(AtomicSave::write(link, QByteArrayLiteral("new")), QString());

    EXPECT_EQ(typeOf(link), mode_t(S_IFLNK));
    const TextFile::BytesResult read = TextFile::readBytes(real, 100);
    ASSERT_TRUE(read.bytes);
    EXPECT_EQ(*read.bytes, QByteArrayLiteral("new"));
}

TEST(AtomicFile, ALinkThatLoopsIsRefused)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a"));
    const QString b = dir.filePath(QStringLiteral("b"));
    ASSERT_TRUE(QFile::link(b, a));
    ASSERT_TRUE(QFile::link(a, b));

    EXPECT_FALSE(AtomicSave::write(a, QByteArrayLiteral("new")).isEmpty());
    EXPECT_EQ(typeOf(a), mode_t(S_IFLNK));
    EXPECT_EQ(typeOf(b), mode_t(S_IFLNK));
}

// A file that opens but fails to read, or (when not run as a superuser)
// one that may not be read, is refused in Japanese words only.
TEST(TextFile, AReadThatFailsSaysWhyInJapanese)
{
    QTemporaryDir dir;
    QStringList paths{QStringLiteral("/proc/self/mem")}; // its first page is never mapped: EIO
    const QString locked = dir.filePath(QStringLiteral("locked.txt"));
    {
        QFile file(locked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("text");
    }
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    if (!QFile(locked).open(QIODevice::ReadOnly))
        paths << locked;
    for (const QString &path : paths) {
        const TextFile::BytesResult read = TextFile::readBytes(path, 100);
        ASSERT_FALSE(read.bytes) << path.toStdString();
        EXPECT_FALSE(read.error.isEmpty()) << path.toStdString();
        EXPECT_FALSE(read.error.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            << path.toStdString() << ": " << read.error.toStdString();
    }
}
