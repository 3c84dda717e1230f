#pragma once

#include <QString>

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

    // A heading file is an ".nd2" without a record beside it; a file that has
    // one is a name file.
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

    // Turns every face of a box into its vertical face ("@" in front of the
    // name), for every character and at the caret behind the text, as one
    // undo step; faces that already begin with "@" stay. The caret ends behind
    // the text.
    static void useVerticalFaces(platform::RichEdit &box);

    NameFiles() = delete;
};

} // namespace page
