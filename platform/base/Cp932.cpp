/*
 * Converts between CP932 bytes and QString through iconv one character at a time, so a bad byte or
 * an unencodable character is replaced on its own instead of failing the whole text. Decoding
 * walks the bytes, taking two when a lead byte has a byte after it; encoding walks UTF-16 units,
 * keeping a valid surrogate pair together. canEncode and storedForm both reuse the counting
 * encoder, and storedForm round-trips the text to show how it will read back. Each call opens and
 * closes its own converter.
 */
#include "platform/base/Cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace platform {

namespace {

// One iconv conversion descriptor, closed when done.
class Converter
{
public:
    Converter(const char *to, const char *from)
        : m_cd(iconv_open(to, from))
    {
        // iconv_open signals failure with (iconv_t)-1; throwing here stops any later call from
        // using that descriptor.
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert between CP932 and UTF-16LE");
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts one unit of input; returns false when iconv rejects it.
    bool convert(const char *in, size_t inLength, QByteArray &out)
    {
        // One character in either direction needs far fewer than 16 bytes; an output too large
        // would fail the call and count as a rejection.
        char buffer[16];
        char *inPtr = const_cast<char *>(in);
        char *outPtr = buffer;
        size_t outLeft = sizeof buffer;
        // Resets the conversion state, so each unit is converted on its own whatever came before
        // it.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        // Input left unconsumed, such as an incomplete two-byte unit, is also a rejection.
        if (iconv(m_cd, &inPtr, &inLength, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLength != 0)
            return false;
        out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
        return true;
    }

private:
    iconv_t m_cd;
};

bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

} // namespace

QString Cp932::decode(const QByteArray &bytes)
{
    Converter converter("UTF-16LE", "CP932");
    QByteArray utf16;
    utf16.reserve(bytes.size() * 2);
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes.at(pos));
        // A lead byte at the very end is tried alone; if iconv rejects it, it becomes one U+FFFD.
        const qsizetype length = (isLeadByte(b) && pos + 1 < bytes.size()) ? 2 : 1;
        if (converter.convert(bytes.constData() + pos, static_cast<size_t>(length), utf16)) {
            pos += length;
        } else {
            const char16_t replacement = 0xFFFD;
            utf16.append(reinterpret_cast<const char *>(&replacement), 2);
            // Only one byte is skipped after a failure, so the byte after a rejected lead byte is
            // tried again as the start of a unit.
            pos += 1;
        }
    }
    // The buffer holds UTF-16LE bytes, so half its size is the number of characters.
    return QString(reinterpret_cast<const QChar *>(utf16.constData()), utf16.size() / 2);
}

namespace {

// Encodes the text, "?" for each character the code page lacks; counts those.
QByteArray encodeCounting(const QString &text, qsizetype &missing)
{
    Converter converter("CP932", "UTF-16LE");
    QByteArray out;
    out.reserve(text.size() * 2);
    missing = 0;
    qsizetype pos = 0;
    while (pos < text.size()) {
        // A lone surrogate goes in as a single unit, which iconv rejects, giving one "?".
        const qsizetype length
            = (text.at(pos).isHighSurrogate() && pos + 1 < text.size() && text.at(pos + 1).isLowSurrogate())
            ? 2
            : 1;
        const auto *units = reinterpret_cast<const char *>(text.constData() + pos);
        // Each QChar is two bytes of UTF-16, so a pair passes four bytes.
        if (!converter.convert(units, static_cast<size_t>(length * 2), out)) {
            out.append('?');
            ++missing;
        }
        pos += length;
    }
    return out;
}

} // namespace

QByteArray Cp932::encode(const QString &text)
{
    qsizetype missing = 0;
    return encodeCounting(text, missing);
}

bool Cp932::canEncode(const QString &text)
{
    qsizetype missing = 0;
    encodeCounting(text, missing);
    return missing == 0;
}

QString Cp932::storedForm(const QString &text)
{
    // Encoding this text would turn its missing characters into "?", so it is returned as it
    // stands.
    if (!canEncode(text))
        return text;
    return decode(encode(text));
}

} // namespace platform
