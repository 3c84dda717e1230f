#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The Japanese ANSI code page of the program's files (Windows-31J), through
// iconv's "CP932". Never glibc's "SHIFT_JIS": it maps 0x8160 to U+301C and
// lacks the NEC and IBM rows.
class Cp932
{
public:
    // Bytes that are not valid CP932 become U+FFFD, one per bad byte.
    static QString decode(const QByteArray &bytes);

    // Characters the code page lacks become "?" (one per character, a
    // surrogate pair counting as one).
    static QByteArray encode(const QString &text);

    // True when every character of the text has a CP932 form.
    static bool canEncode(const QString &text);

    // The text as it reads back after a write in CP932: characters that share a
    // code with another come back as that one (〜 U+301C as ～ U+FF5E, − U+2212
    // as － U+FF0D, ¥ as \). A text with characters the code page lacks comes
    // back unchanged.
    static QString storedForm(const QString &text);

    Cp932() = delete;
};

} // namespace platform
