#pragma once

#include <QString>

#include <array>

namespace platform {

// What a box read from RTF may hold at most, each limit a reason of its own
// for refusing data (RtfLimits gives their values).
enum class RtfLimit { Characters, Paragraphs, Formats, Objects, GroupDepth, FontNameLength };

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

    // Why data beyond a limit is refused, naming the limit and its value.
    // The characters of a box (RtfLimits::characters) include its final
    // paragraph mark, two of them that nobody types: the user is told the
    // number left for the text.
    static QString limitPassed(RtfLimit limit, qsizetype most)
    {
        constexpr qsizetype FinalMarkCharacters = 2;
        static const std::array<QString, 6> texts = {
            QStringLiteral("文字数が多すぎます（%1 文字まで）。"),
            QStringLiteral("段落が多すぎます（%1 段落まで）。"),
            QStringLiteral("書式が多すぎます（%1 種類まで）。"),
            QStringLiteral("図やオブジェクトが多すぎます（%1 個まで）。"),
            QStringLiteral("グループの入れ子が深すぎます（%1 段まで）。"),
            QStringLiteral("フォント名が長すぎます（%1 文字まで）。"),
        };
        return texts.at(size_t(limit)).arg(limit == RtfLimit::Characters ? most - FinalMarkCharacters : most);
    }

    RtfReadErrors() = delete;
};

} // namespace platform
