#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace platform {
class RichEdit;
} // namespace platform

namespace page {

// The files the editor keeps its halves in. A name file is the name half as
// RTF; beside it a two-line record names the registered size it was
// composed for. A heading file is the heading half as RTF, without a record.
class NameFiles
{
public:
    // The record's path: the name file's path with the extension of its file
    // name (from the last "." after the last "/") replaced by ".ndb", or ".ndb"
    // appended when the file name has none.
    static QString nameSizeRecordPath(const QString &nameFilePath);

    // A name file whose own extension is ".ndb" (in any case) would share its
    // path with its record, which would then overwrite the rich text.
    static bool isRecordPath(const QString &nameFilePath);

    // The names the save dialogs propose, from the name the dialog used last
    // (its folder kept): a name file ends in ".nd2", a heading file in
    // "（表書き）.nd2", so that the two halves never share a name and each shows
    // under the dialogs' "*.nd2" filter.
    static QString proposedNameFileName(const QString &lastName);
    static QString proposedHeadingFileName(const QString &lastName);

    // A heading file is an ".nd2" without a record beside it or a size mark
    // in it; a file that has either is a name file.
    static bool isNameFile(const QString &path);

    // The record: the page's paper kind (seven characters, full-width padding
    // included) and the size name, one a line.
    struct NameSizeRecord
    {
        QString kindName;
        QString sizeName;

        friend bool operator==(const NameSizeRecord &, const NameSizeRecord &) = default;
    };

    // Writes the two lines in CP932, each ended by CR LF, replacing the file
    // only once it is complete. Returns an empty text, or what went wrong.
    static QString writeNameSizeRecord(const QString &recordPath, const NameSizeRecord &record);

    // Reads the first two lines as kind and size name, each line one item with
    // ASCII blanks trimmed and a double-quoted text unwrapped, as the setup data
    // file is read. Nothing when the file cannot be read or has fewer lines.
    static std::optional<NameSizeRecord> readNameSizeRecord(const QString &recordPath);

    // The rich text of a name file carries its record too, as an ignored RTF
    // group at its end ("{\*\hfnamesize <the record's bytes in hex>}"):
    // the two files are replaced one after the other, and the page must
    // still be laid out for the size it was saved with when only the first
    // was. Readers of RTF skip the group; the record beside it stays as it
    // always was for readers that know only the record.
    static QByteArray withSizeMark(const QByteArray &rtf, const NameSizeRecord &record);
    // The record marked in a name file's rich text; nothing when it has none.
    static std::optional<NameSizeRecord> sizeMarkOf(const QByteArray &rtf);
    // The size a name file was saved for: its mark, else the record beside it.
    static std::optional<NameSizeRecord> recordOfNameFile(const QString &nameFilePath, const QByteArray &rtf);

    // The steps of saving a name file, in order.
    enum class SaveStep { NameWritten, RecordWritten, NameReplaced, RecordReplaced };
    struct SaveFailure
    {
        QString path;
        QString cause;
    };
    // Saves a name file: both files are written out in full beside their
    // places before either is replaced, then the marked rich text replaces
    // its file before the record does. Interrupted anywhere, the pair opens
    // as it was or as it was saved. reached is told each step as it is done.
    // Rich text that would not open again (RichEdit::LargestFileBytes)
    // replaces neither.
    static std::optional<SaveFailure> saveNameFile(const QString &nameFilePath, const QByteArray &rtf,
                                                   const NameSizeRecord &record,
                                                   const std::function<void(SaveStep)> &reached = {});

    // Turns every face of a box into its vertical face ("@" in front of the
    // name), for every character and at the caret behind the text, as one
    // undo step; faces that already begin with "@" stay. The caret ends behind
    // the text.
    static void useVerticalFaces(platform::RichEdit &box);

    NameFiles() = delete;
};

} // namespace page
