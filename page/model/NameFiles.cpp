#include "page/model/NameFiles.h"

#include "core/AsciiBlanks.h"
#include "platform/base/TextFile.h"
#include "platform/richtext/RichEdit.h"

#include <QFileInfo>
#include <QStringList>

using platform::RichEdit;
using platform::TextFile;
using core::AsciiBlanks;

namespace page {

namespace {

const QString RecordExtension = QStringLiteral(".ndb");
const QChar VerticalMark = u'@';

// One item of the record: the whole line, as the setup data file reads it.
QString recordItem(const QString &line)
{
    QString item = AsciiBlanks::trimmed(line);
    if (item.size() >= 2 && item.startsWith(u'"') && item.endsWith(u'"'))
        item = item.mid(1, item.size() - 2);
    return item;
}

} // namespace

namespace {

const QString Nd2Extension = QStringLiteral(".nd2");
const QString HeadingSuffix = QStringLiteral("（表書き）");

// The last name without its extension (".nd2" or ".ndb") and without the
// heading file's suffix: the stem both halves' names are made of.
QString fileStem(const QString &lastName)
{
    QString stem = lastName;
    for (const QString &extension : {Nd2Extension, RecordExtension}) {
        if (stem.endsWith(extension, Qt::CaseInsensitive))
            stem.chop(extension.size());
    }
    if (stem.endsWith(HeadingSuffix))
        stem.chop(HeadingSuffix.size());
    return stem;
}

} // namespace

QString NameFiles::proposedNameFileName(const QString &lastName)
{
    const QString stem = fileStem(lastName);
    return stem.isEmpty() ? stem : stem + Nd2Extension;
}

QString NameFiles::proposedHeadingFileName(const QString &lastName)
{
    return fileStem(lastName) + HeadingSuffix + Nd2Extension;
}

bool NameFiles::isNameFile(const QString &path)
{
    return QFileInfo::exists(nameSizeRecordPath(path));
}

QString NameFiles::nameSizeRecordPath(const QString &nameFilePath)
{
    const qsizetype nameStart = nameFilePath.lastIndexOf(u'/') + 1;
    const qsizetype dot = nameFilePath.lastIndexOf(u'.');
    const QString stem = dot >= nameStart ? nameFilePath.left(dot) : nameFilePath;
    return stem + RecordExtension;
}

bool NameFiles::isRecordPath(const QString &nameFilePath)
{
    return nameSizeRecordPath(nameFilePath).compare(nameFilePath, Qt::CaseInsensitive) == 0;
}

QString NameFiles::writeNameSizeRecord(const QString &recordPath, const NameSizeRecord &record)
{
    return TextFile::writeCp932Atomic(recordPath, TextFile::joinCrLf({record.kindName, record.sizeName}));
}

std::optional<NameFiles::NameSizeRecord> NameFiles::readNameSizeRecord(const QString &recordPath)
{
    const TextFile::ReadResult read = TextFile::readCp932(recordPath);
    if (!read.text)
        return std::nullopt;
    // Only the first two lines count, however long the file.
    TextFile::LineCursor lines(*read.text);
    const std::optional<QStringView> kindName = lines.next();
    const std::optional<QStringView> sizeName = lines.next();
    if (!sizeName)
        return std::nullopt;
    return NameSizeRecord{recordItem(kindName->toString()), recordItem(sizeName->toString())};
}

void NameFiles::useVerticalFaces(RichEdit &box)
{
    const auto vertical = [](CharFormat &format) {
        if (!format.fontName.startsWith(VerticalMark))
            format.fontName.prepend(VerticalMark);
    };
    const int length = int(box.Text().size());
    // The whole text in one pass (a long heading file opens in linear time),
    // then the insertion format behind it.
    box.setSelStart(0);
    box.setSelLength(length);
    box.changeSelFormat(vertical);
    box.setSelStart(length);
    box.setSelLength(0);
    box.changeSelFormat(vertical);
}

} // namespace page
