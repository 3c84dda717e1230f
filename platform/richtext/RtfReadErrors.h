#pragma once

#include <QString>

namespace platform {

// Why RTF data did not read, as the user is told it: the reader's errors
// reach the message boxes of every window that opens a rich-text file.
class RtfReadErrors
{
public:
    static inline const QString NotRtf = QStringLiteral("RTF 形式のデータではありません。");
    static inline const QString GroupsNotClosed
        = QStringLiteral("RTF のデータが、グループを閉じないうちに終わっています。");
    static inline const QString EndsInControlWord
        = QStringLiteral("RTF のデータが、制御語の途中で終わっています。");
    static inline const QString EndsInHexCharacter
        = QStringLiteral("RTF のデータが、16 進数で書かれた文字の途中で終わっています。");
    static inline const QString EndsInBinaryData
        = QStringLiteral("RTF のデータが、バイナリデータの途中で終わっています。");

    RtfReadErrors() = delete;
};

} // namespace platform
