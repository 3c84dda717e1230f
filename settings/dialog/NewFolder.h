#pragma once

#include <QString>

#include <optional>

namespace settings {

// Makes one new folder inside an open folder, for "新規フォルダ(&N)". The
// name typed must name one folder: blanks only, "." or "..", a "/" or a
// NUL, or a name that exists already are refused, and the folder is never
// made anywhere but directly inside the open folder.
class NewFolder
{
public:
    static inline const QString Prompt
        = QStringLiteral("新しいフォルダのディレクトリを選択して、フォルダ名を入力してください。");
    static inline const QString Title = QStringLiteral("新しいフォルダの作成");
    static inline const QString Refused = QStringLiteral("不正なディレクトリです。");

    // Whether the trimmed name can be one folder's name.
    static bool isOneFolderName(const QString &name);

    // The path of the folder made, or nothing when it was refused or could not
    // be made (no right to write, the open folder gone).
    static std::optional<QString> make(const QString &openFolder, const QString &typedName);

    NewFolder() = delete;
};

} // namespace settings
