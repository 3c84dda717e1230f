#pragma once

#include <QString>

namespace platform {
class ProgramFolders;
} // namespace platform

namespace core {

class ProgramState;
class InscriptionList;
class RegisteredSizeTable;

// The user's registered sizes and inscriptions in "VozovevData.LOG": CP932
// text, one item a line, CR LF. Layout: the header; the size count; for each
// size and each name style kindName, SizeName and the three shifts; the
// inscription count; the inscriptions; for each size its width and height.
class SetupDataFile
{
public:
    static inline const QString FileName = QStringLiteral("VozovevData.LOG");
    static inline const QString Header
        = QStringLiteral("このファイルは初期設定されたデータが保存されています。 Qelmor REF023h");
    // The five-strip B5 sheet's former kind name, renamed on reading.
    static inline const QString OldB5FiveKindName = QStringLiteral("短冊シートＢ５");
    static inline const QString B5FiveKindName = QStringLiteral("短冊Ｂ５／５Ｐ");

    // The file in the per-user data folder.
    static QString filePath(const platform::ProgramFolders &folders);

    // An Integer item as the file has always held it: a sign place (blank or
    // "-"), the digits, one blank: " 5 ", "-2 ", " 0 ".
    static QString formatInteger(int value);

    // A text item as the file holds it: wrapped in double quotes when reading
    // would otherwise change it (edge blanks, or quotes at both ends).
    static QString formatText(const QString &item);

    // The whole file text of the tables.
    static QString format(const RegisteredSizeTable &sizes, const InscriptionList &inscriptions);

    struct ParseResult
    {
        QString header;
        bool complete = true; // false when the text ended early or a line did not read
    };

    // Reads a file text into the tables. Each item is one whole line with ASCII
    // blanks trimmed at both ends; a text wrapped in double quotes is unwrapped.
    // The read stops at the first missing line or the first line that is not a
    // whole number where an Integer belongs; only entries read completely are
    // kept, and the counts are held to 0..101 sizes and 0..201 inscriptions.
    // Anything but blank lines after the tables makes the read incomplete.
    static ParseResult parse(const QString &text, RegisteredSizeTable &sizes, InscriptionList &inscriptions);

    SetupDataFile() = delete;
};

struct SetupDataReadResult
{
    bool ok = true;  // false when the file was damaged or could not be read
    QString message; // what the user is told; empty when there is nothing to say
};

// Fills the tables and dataFileHeader from the file at path. A missing file
// leaves the tables empty and is no error; a damaged one keeps what was read
// completely and says so.
SetupDataReadResult readSetupDataFile(ProgramState &state, const QString &path);

// Whether the exit must rewrite the file: always once it was read whole in
// this run, otherwise only when the tables changed.
bool setupDataFileNeedsWriting(const ProgramState &state);

// Writes the tables to path through a temporary file and a rename, so a
// failed write leaves the old file as it was. A damaged or unreadable file is
// first kept beside it as "<name>.bak". Returns an empty text on success,
// else the message for the user.
QString writeSetupDataFile(ProgramState &state, const QString &path);

} // namespace core
