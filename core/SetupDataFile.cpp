#include "core/SetupDataFile.h"

#include "core/AsciiBlanks.h"
#include "core/InscriptionList.h"
#include "core/ProgramState.h"
#include "core/RegisteredSizeTable.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/ProgramFolders.h"
#include "platform/base/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

using platform::AtomicSave;
using platform::ProgramFolders;
using platform::TextFile;

namespace core {

QString SetupDataFile::filePath(const ProgramFolders &folders)
{
    return folders.dataFolderFile(FileName);
}

QString SetupDataFile::formatInteger(int value)
{
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(value)) + u' ';
}

QString SetupDataFile::formatText(const QString &item)
{
    // The reader trims edge blanks and unwraps one pair of quotes, so an
    // item it would change is wrapped to come back as it was.
    const bool changedByReading = AsciiBlanks::trimmed(item) != item
        || (item.size() >= 2 && item.startsWith(u'"') && item.endsWith(u'"'));
    return changedByReading ? u'"' + item + u'"' : item;
}

QString SetupDataFile::format(const RegisteredSizeTable &sizes, const InscriptionList &inscriptions)
{
    QStringList lines{Header, formatInteger(sizes.count())};
    for (int i = 0; i < sizes.count(); ++i) {
        for (const SizeStyleSetting &setting : sizes.at(i).styles) {
            lines << formatText(setting.kindName) << formatText(setting.sizeName)
                  << formatInteger(setting.sidewaysShift) << formatInteger(setting.headingDownShift)
                  << formatInteger(setting.nameDownShift);
        }
    }
    lines << formatInteger(inscriptions.count());
    for (int j = 0; j < inscriptions.count(); ++j)
        lines << formatText(inscriptions.at(j));
    for (int i = 0; i < sizes.count(); ++i)
        lines << formatInteger(sizes.at(i).widthMm) << formatInteger(sizes.at(i).heightMm);
    return TextFile::joinCrLf(lines);
}

namespace {

// Hands out the file's items one line at a time.
class LineReader
{
public:
    explicit LineReader(QStringView text)
        : m_lines(text)
    {
    }

    // A text item: the whole line, ASCII blanks trimmed, a double-quoted
    // text unwrapped. Absent past the end.
    std::optional<QString> text()
    {
        const std::optional<QStringView> line = m_lines.next();
        if (!line)
            return std::nullopt;
        QString item = AsciiBlanks::trimmed(line->toString());
        if (item.size() >= 2 && item.startsWith(u'"') && item.endsWith(u'"'))
            item = item.mid(1, item.size() - 2);
        return item;
    }

    // An Integer item: an optional sign and decimal digits in -32768..32767.
    // Absent past the end or when the line is anything else.
    std::optional<int16_t> integer()
    {
        const std::optional<QString> item = text();
        if (!item)
            return std::nullopt;
        return toInt16(*item);
    }

    // Whether anything but blank lines follows: this program never writes
    // past the tables, so more data means the file is not what it wrote.
    bool hasMoreData() const
    {
        TextFile::LineCursor rest = m_lines;
        while (const std::optional<QStringView> line = rest.next()) {
            if (std::any_of(line->begin(), line->end(), [](QChar c) { return c != u' '; }))
                return true;
        }
        return false;
    }

private:
    static std::optional<int16_t> toInt16(const QString &item)
    {
        qsizetype pos = (item.startsWith(u'-') || item.startsWith(u'+')) ? 1 : 0;
        if (pos == item.size() || item.size() - pos > 6)
            return std::nullopt;
        int value = 0;
        for (; pos < item.size(); ++pos) {
            const QChar c = item.at(pos);
            if (c < u'0' || c > u'9')
                return std::nullopt;
            value = value * 10 + (c.unicode() - u'0');
        }
        if (item.startsWith(u'-'))
            value = -value;
        if (value < -32768 || value > 32767)
            return std::nullopt;
        return static_cast<int16_t>(value);
    }

    TextFile::LineCursor m_lines;
};

std::optional<SizeStyleSetting> readStyleSetting(LineReader &reader)
{
    SizeStyleSetting setting;
    const auto kindName = reader.text();
    const auto sizeName = reader.text();
    const auto sideways = reader.integer();
    const auto headingDown = reader.integer();
    const auto nameDown = reader.integer();
    if (!kindName || !sizeName || !sideways || !headingDown || !nameDown)
        return std::nullopt;
    setting.kindName
        = *kindName == SetupDataFile::OldB5FiveKindName ? SetupDataFile::B5FiveKindName : *kindName;
    setting.sizeName = *sizeName;
    setting.sidewaysShift = *sideways;
    setting.headingDownShift = *headingDown;
    setting.nameDownShift = *nameDown;
    return setting;
}

std::optional<RegisteredSize> readSize(LineReader &reader)
{
    RegisteredSize size;
    for (SizeStyleSetting &setting : size.styles) {
        const auto read = readStyleSetting(reader);
        if (!read)
            return std::nullopt;
        setting = *read;
    }
    return size;
}

// What one pass over the file collected, before it goes into the tables.
struct Collected
{
    std::vector<RegisteredSize> sizes;
    std::vector<QString> inscriptions;
    bool complete = true;
};

// Reads `count` entries with `readOne`, keeping those within the capacity;
// false when the file ended or a line did not read before all were read.
template <typename Entry, typename ReadOne>
bool readEntries(int count, int capacity, std::vector<Entry> &kept, ReadOne readOne)
{
    for (int i = 0; i < count; ++i) {
        std::optional<Entry> entry = readOne();
        if (!entry)
            return false;
        if (i < capacity)
            kept.push_back(std::move(*entry));
    }
    return true;
}

bool readWidthsAndHeights(LineReader &reader, int count, std::vector<RegisteredSize> &sizes)
{
    for (int i = 0; i < count; ++i) {
        const auto width = reader.integer();
        const auto height = reader.integer();
        if (!width || !height)
            return false;
        if (i < static_cast<int>(sizes.size())) {
            sizes[i].widthMm = *width;
            sizes[i].heightMm = *height;
        }
    }
    return true;
}

// A count outside 0..capacity did not come from this program.
bool countFits(int count, int capacity)
{
    return count >= 0 && count <= capacity;
}

Collected collect(LineReader &reader, QString &header)
{
    Collected result;
    const auto headerLine = reader.text();
    const auto sizeCount = reader.integer();
    if (!headerLine || !sizeCount) {
        result.complete = false;
        if (headerLine)
            header = *headerLine;
        return result;
    }
    header = *headerLine;
    result.complete = countFits(*sizeCount, RegisteredSizeTable::Capacity);
    if (!readEntries(*sizeCount, RegisteredSizeTable::Capacity, result.sizes,
                     [&reader] { return readSize(reader); })) {
        result.complete = false;
        return result;
    }
    const auto inscriptionCount = reader.integer();
    if (!inscriptionCount) {
        result.complete = false;
        return result;
    }
    result.complete = result.complete && countFits(*inscriptionCount, InscriptionList::Capacity);
    if (!readEntries(*inscriptionCount, InscriptionList::Capacity, result.inscriptions,
                     [&reader] { return reader.text(); })
        || !readWidthsAndHeights(reader, *sizeCount, result.sizes) || reader.hasMoreData()) {
        result.complete = false;
    }
    return result;
}

} // namespace

SetupDataFile::ParseResult SetupDataFile::parse(const QString &text, RegisteredSizeTable &sizes,
                                                InscriptionList &inscriptions)
{
    LineReader reader(text);
    ParseResult result;
    const Collected collected = collect(reader, result.header);
    result.complete = collected.complete;
    sizes.clear();
    for (const RegisteredSize &size : collected.sizes)
        sizes.append(size);
    inscriptions.clear();
    for (const QString &inscription : collected.inscriptions)
        inscriptions.append(inscription);
    return result;
}

namespace {

QString emptyTablesText()
{
    return SetupDataFile::format(RegisteredSizeTable{}, InscriptionList{});
}

QString damagedMessage(const QString &path, const ProgramState &state)
{
    return QStringLiteral("初期設定データファイル「%1」の一部が壊れていたため、"
                          "読み込めた短冊サイズ %2 件と表書き %3 件だけを使います。")
        .arg(QDir::toNativeSeparators(path))
        .arg(state.sizes.count())
        .arg(state.inscriptions.count());
}

// Beyond any data file this program wrote, yet a damaged one is still kept.
constexpr qint64 KeptFileLimit = 64 * 1024 * 1024;
// Earlier copies are kept too, each under a number of its own; no run of
// damaged starts a user could meet uses up the numbers.
constexpr int MostBackups = 99999;

QString backupNameOf(const QString &path, int number)
{
    return path + QStringLiteral(".bak") + (number == 1 ? QString() : QString::number(number));
}

// Where the copy of a damaged file goes: the first free name of
// "<name>.bak", "<name>.bak2", …, since a copy kept earlier holds what an
// earlier run could not read and is never replaced. A name taken by
// something other than a file is not passed over: the user has put it
// there, and is told.
struct BackupName
{
    QString name;
    QString cause;   // why no copy can be kept; empty when name is free
    int earlier = 0; // copies kept before, "<name>.bak" to the one before name
};

BackupName freeBackupName(const QString &path)
{
    BackupName found;
    for (int number = 1; number <= MostBackups; ++number) {
        found.name = backupNameOf(path, number);
        const QFileInfo info(found.name);
        if (!info.exists() && !info.isSymLink())
            return found;
        if (info.isSymLink() || !info.isFile()) {
            found.cause = QStringLiteral("「%1」はファイルではないため、控えの名前に使えません。"
                                         "名前を変えるか、不要なら削除してください。")
                              .arg(QDir::toNativeSeparators(found.name));
            return found;
        }
        found.earlier = number;
    }
    found.cause = QStringLiteral("控えの名前を使い切りました。");
    return found;
}

QString notKeptMessage(const QString &path, const BackupName &backup, const QString &cause)
{
    QString message = QStringLiteral("初期設定データファイル「%1」の控えを「%2」に残せなかったため、"
                                     "登録内容を書き込みませんでした。\n%3")
                          .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(backup.name), cause)
                          .trimmed();
    if (backup.earlier == 1) {
        message += QStringLiteral("\n以前の控え「%1」は、中身を確かめたうえで削除してかまいません。")
                       .arg(QDir::toNativeSeparators(backupNameOf(path, 1)));
    } else if (backup.earlier > 1) {
        message += QStringLiteral("\n以前の控え「%1」から「%2」まで（%3 個）は、中身を確かめたうえで"
                                  "削除してかまいません。")
                       .arg(QDir::toNativeSeparators(backupNameOf(path, 1)),
                            QDir::toNativeSeparators(backupNameOf(path, backup.earlier)))
                       .arg(backup.earlier);
    }
    return message;
}

// A damaged or unreadable file may still hold what the user registered: it
// is kept beside the new one before it is replaced. Only a regular file is
// copied; anything else (a FIFO would block the copy for ever) is refused.
QString keepOldFile(const ProgramState &state, const QString &path)
{
    if (state.setupDataLoad != SetupDataLoad::Damaged && state.setupDataLoad != SetupDataLoad::Unreadable)
        return {};
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    const BackupName backup = freeBackupName(path);
    if (!backup.cause.isEmpty())
        return notKeptMessage(path, backup, backup.cause);
    const TextFile::BytesResult old = TextFile::readBytes(path, KeptFileLimit);
    if (!old.bytes)
        return notKeptMessage(path, backup, old.error);
    const QString failure = AtomicSave::write(backup.name, *old.bytes);
    return failure.isEmpty() ? QString() : notKeptMessage(path, backup, failure);
}

} // namespace

SetupDataReadResult readSetupDataFile(ProgramState &state, const QString &path)
{
    state.sizes.clear();
    state.inscriptions.clear();
    if (!QFileInfo::exists(path)) {
        state.setupDataLoad = SetupDataLoad::Missing;
        state.setupDataAsLoaded = emptyTablesText();
        return {};
    }
    const TextFile::ReadResult read = TextFile::readCp932(path);
    if (!read.text) {
        state.setupDataLoad = SetupDataLoad::Unreadable;
        state.setupDataAsLoaded = emptyTablesText();
        return {false,
                QStringLiteral("初期設定データファイル「%1」を読み込めませんでした。\n%2")
                    .arg(QDir::toNativeSeparators(path), read.error)};
    }
    const SetupDataFile::ParseResult parsed
        = SetupDataFile::parse(*read.text, state.sizes, state.inscriptions);
    state.dataFileHeader = parsed.header;
    // Bytes that are not CP932 mean the names themselves are damaged.
    const bool sound = parsed.complete && !read.text->contains(QChar::ReplacementCharacter);
    state.setupDataLoad = sound ? SetupDataLoad::Read : SetupDataLoad::Damaged;
    state.setupDataAsLoaded = SetupDataFile::format(state.sizes, state.inscriptions);
    if (sound)
        return {};
    return {false, damagedMessage(path, state)};
}

bool setupDataFileNeedsWriting(const ProgramState &state)
{
    if (state.setupDataLoad == SetupDataLoad::Read)
        return true;
    const QString before
        = state.setupDataLoad == SetupDataLoad::NotRead ? emptyTablesText() : state.setupDataAsLoaded;
    return SetupDataFile::format(state.sizes, state.inscriptions) != before;
}

QString writeSetupDataFile(ProgramState &state, const QString &path)
{
    state.dataFileHeader = SetupDataFile::Header;
    const QString text = SetupDataFile::format(state.sizes, state.inscriptions);
    if (const QString kept = keepOldFile(state, path); !kept.isEmpty())
        return kept;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString error = TextFile::writeCp932Atomic(path, text);
    if (!error.isEmpty()) {
        return QStringLiteral("初期設定データファイル「%1」に書き込めませんでした。\n%2\n"
                              "以前のファイルはそのまま残っています。")
            .arg(QDir::toNativeSeparators(path), error);
    }
    state.setupDataLoad = SetupDataLoad::Read;
    state.setupDataAsLoaded = text;
    return {};
}

} // namespace core
