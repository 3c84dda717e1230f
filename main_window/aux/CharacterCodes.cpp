/*
 * Turns a text into one hexadecimal code per UTF-16 unit, in upper case and without leading zeros.
 * The Shift-JIS code comes from the Cp932 encoding of the unit, and the Unicode code is the unit's
 * own value. Both lists walk the text one unit at a time, so they always have the same length.
 * Each list is then joined behind a fixed prefix to make one display line.
 */
#include "main_window/aux/CharacterCodes.h"

#include "platform/base/Cp932.h"

using platform::Cp932;

namespace mainwindow {

namespace {

QString hex(uint value)
{
    return QString::number(value, 16).toUpper();
}

// Half of a surrogate pair has no Windows-31J form of its own.
QString shiftJisCode(QChar unit)
{
    // A lone surrogate half is never sent to the encoder, so it is shown as "3F".
    if (unit.isSurrogate())
        return hex('?');
    const QByteArray bytes = Cp932::encode(QString(unit));
    // The encoded bytes are folded big-endian: bytes 0x82 and 0xA0 give 0x82 * 256 + 0xA0 =
    // 0x82A0, shown as "82A0". The unsigned char cast keeps bytes of 0x80 and above from turning
    // negative.
    uint value = 0;
    for (const char byte : bytes)
        value = value * 256 + static_cast<unsigned char>(byte);
    return hex(value);
}

QString line(const QString &prefix, const QStringList &codes)
{
    // An empty list gives an empty string, so the prefix is not shown either.
    if (codes.isEmpty())
        return {};
    QString text = prefix;
    for (const QString &code : codes)
        text += u' ' + code;
    return text;
}

} // namespace

QStringList CharacterCodes::shiftJisCodes(const QString &text)
{
    QStringList codes;
    for (const QChar unit : text)
        codes << shiftJisCode(unit);
    return codes;
}

QStringList CharacterCodes::unicodeCodes(const QString &text)
{
    QStringList codes;
    for (const QChar unit : text)
        codes << hex(unit.unicode());
    return codes;
}

QString CharacterCodes::shiftJisLine(const QString &text)
{
    return line(QStringLiteral("shift JIS Code "), shiftJisCodes(text));
}

QString CharacterCodes::unicodeLine(const QString &text)
{
    return line(QStringLiteral("       Unicode "), unicodeCodes(text));
}

} // namespace mainwindow
