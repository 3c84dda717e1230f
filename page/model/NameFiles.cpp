#include "page/model/NameFiles.h"

#include "core/AsciiBlanks.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Cp932.h"
#include "platform/base/TextFile.h"
#include "platform/richtext/RichEdit.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cctype>

using core::AsciiBlanks;
using platform::AtomicFile;
using platform::Cp932;
using platform::RichEdit;
using platform::TextFile;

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

// The record as its file holds it: two items in CP932, each ended by CR LF.
QByteArray recordBytes(const NameFiles::NameSizeRecord &record)
{
    return Cp932::encode(TextFile::joinCrLf({record.kindName, record.sizeName}));
}

// Only the first two lines count, however long the text.
std::optional<NameFiles::NameSizeRecord> recordOfText(const QString &text)
{
    TextFile::LineCursor lines(text);
    const std::optional<QStringView> kindName = lines.next();
    const std::optional<QStringView> sizeName = lines.next();
    if (!sizeName)
        return std::nullopt;
    return NameFiles::NameSizeRecord{recordItem(kindName->toString()), recordItem(sizeName->toString())};
}

const QByteArray SizeMarkStart = QByteArrayLiteral("{\\*\\hfnamesize ");
// The mark sits at the very end of the rich text; this much of a file's
// tail always holds it.
constexpr qint64 SizeMarkTail = 4096;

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
    if (QFileInfo::exists(nameSizeRecordPath(path)))
        return true;
    // Only a regular file is opened: a FIFO would block the read.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(0, file.size() - SizeMarkTail)))
        return false;
    return sizeMarkOf(file.readAll()).has_value();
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
    return recordOfText(*read.text);
}

QByteArray NameFiles::withSizeMark(const QByteArray &rtf, const NameSizeRecord &record)
{
    const qsizetype end = rtf.lastIndexOf('}');
    if (end < 0)
        return rtf;
    QByteArray marked = rtf;
    marked.insert(end, SizeMarkStart + recordBytes(record).toHex().toUpper() + '}');
    return marked;
}

std::optional<NameFiles::NameSizeRecord> NameFiles::sizeMarkOf(const QByteArray &rtf)
{
    // The group closes right before the document's own closing brace.
    const qsizetype documentEnd = rtf.lastIndexOf('}');
    if (documentEnd < 1 || rtf.at(documentEnd - 1) != '}')
        return std::nullopt;
    const qsizetype start = rtf.lastIndexOf(SizeMarkStart, documentEnd - 1);
    if (start < 0)
        return std::nullopt;
    const qsizetype digitsStart = start + SizeMarkStart.size();
    const QByteArray digits = rtf.mid(digitsStart, documentEnd - 1 - digitsStart);
    const bool allHex
        = std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(uchar(c)); });
    if (!allHex || digits.size() % 2 != 0)
        return std::nullopt;
    return recordOfText(Cp932::decode(QByteArray::fromHex(digits)));
}

std::optional<NameFiles::NameSizeRecord> NameFiles::recordOfNameFile(const QString &nameFilePath,
                                                                     const QByteArray &rtf)
{
    if (std::optional<NameSizeRecord> marked = sizeMarkOf(rtf))
        return marked;
    return readNameSizeRecord(nameSizeRecordPath(nameFilePath));
}

std::optional<NameFiles::SaveFailure> NameFiles::saveNameFile(const QString &nameFilePath,
                                                              const QByteArray &rtf,
                                                              const NameSizeRecord &record,
                                                              const std::function<void(SaveStep)> &reached)
{
    const auto step = [&reached](SaveStep done) {
        if (reached)
            reached(done);
    };
    // The marked rich text is what the open reads, within its limit.
    const QByteArray marked = withSizeMark(rtf, record);
    if (marked.size() > RichEdit::LargestFileBytes)
        return SaveFailure{nameFilePath, TextFile::tooLarge(RichEdit::LargestFileBytes)};
    const QString recordPath = nameSizeRecordPath(nameFilePath);
    AtomicFile nameFile(nameFilePath);
    AtomicFile recordFile(recordPath);
    const auto writeOut = [](AtomicFile &file, const QByteArray &bytes) {
        if (!file.open(QIODevice::WriteOnly))
            return file.failure();
        file.write(bytes);
        return file.writeToDisk();
    };
    if (const QString cause = writeOut(nameFile, marked); !cause.isEmpty())
        return SaveFailure{nameFilePath, cause};
    step(SaveStep::NameWritten);
    if (const QString cause = writeOut(recordFile, recordBytes(record)); !cause.isEmpty())
        return SaveFailure{recordPath, cause};
    step(SaveStep::RecordWritten);
    if (const QString cause = nameFile.commit(); !cause.isEmpty())
        return SaveFailure{nameFilePath, cause};
    step(SaveStep::NameReplaced);
    // From here the new rich text names its own size, whatever the record
    // beside it says.
    if (const QString cause = recordFile.commit(); !cause.isEmpty())
        return SaveFailure{recordPath, cause};
    step(SaveStep::RecordReplaced);
    return std::nullopt;
}

void NameFiles::useVerticalFaces(RichEdit &box)
{
    const auto vertical = [](CharFormat &format) {
        if (!format.fontName.startsWith(VerticalMark))
            format.fontName.prepend(VerticalMark);
    };
    const int length = int(box.text().size());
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
