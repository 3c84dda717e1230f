#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The Japanese ANSI code page of the program's files (Windows-31J), through
// iconv's "CP932". Never glibc's "SHIFT_JIS": it maps 0x8160 to U+301C and
// lacks the NEC and IBM rows.
namespace cp932 {

// Bytes that are not valid CP932 become U+FFFD, one per bad byte.
QString decode(const QByteArray &bytes);

// Characters the code page lacks become "?" (one per character, a
// surrogate pair counting as one).
QByteArray encode(const QString &text);

// True when every character of the text has a CP932 form.
bool canEncode(const QString &text);

} // namespace cp932

} // namespace platform
