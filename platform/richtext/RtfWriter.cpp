#include "platform/richtext/RtfWriter.h"

#include "platform/base/Cp932.h"
#include "platform/base/VbNumbers.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// A byte in these ranges begins a two-byte CP932 character, so writeEncoded takes it together with
// the byte after it.
bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

QByteArray hexEscape(unsigned char byte)
{
    static const char digits[] = "0123456789abcdef";
    // High nibble first, in lower case: 0x82 gives \'82.
    return QByteArray("\\'") + digits[byte >> 4] + digits[byte & 0xF];
}

QByteArray unicodeEscape(QChar unit)
{
    return "\\u" + QByteArray::number(static_cast<qint16>(unit.unicode())) + '?';
}

int halfPoints(double sizePt)
{
    // Rounded half to even and never below 1: 10.5 pt gives 21, 10.25 pt gives 20.5 and so 20, and
    // 0 pt gives 1.
    return std::max(1, static_cast<int>(VbNumbers::roundHalfEven(sizePt * 2.0)));
}

int offsetHalfPoints(int twips)
{
    // A half-point is 10 twips, rounded half to even: 25 twips gives 2, 35 gives 4, and -30 gives
    // -3, which is written as \dn3.
    return static_cast<int>(VbNumbers::roundHalfEven(twips / 10.0));
}

// Its tables and m_written fill as it runs, and writeRtf and writtenRtfSize each build a fresh
// one, so nothing carries over between calls.
class RtfWriter
{
public:
    enum class Mode { Write, Measure };

    RtfWriter(const RichDocument &document, qsizetype pos, qsizetype count, RtfScope scope, Mode mode)
        : m_doc(document), m_from(pos), m_to(pos + count), m_scope(scope), m_mode(mode) {}

    QByteArray write();
    qint64 measure();

private:
    void collectTables();
    void writeHeader();
    void writeBody();
    void writeFormat(const CharFormat &format);
    void writeText(QStringView text, bool inFontTable = false);
    void writeEncoded(QStringView segment);
    void countEncoded(QStringView segment);
    void writeObject(const EmbeddedObject &object);
    void writePicture(const EmbeddedPicture &picture);
    void writeHex(const QByteArray &bytes);
    bool isPlainText(qsizetype i, const CharFormat &format) const;

    const RichDocument &m_doc;
    const qsizetype m_from;
    const qsizetype m_to;
    const RtfScope m_scope;
    const Mode m_mode;
    QByteArray m_out;
    qint64 m_counted = 0; // bytes measured, not written
    QStringList m_fonts;
    QList<QRgb> m_colors;
    // The format a reader holds at this point of the output; writeFormat emits only what differs
    // from it and then takes the new format.
    CharFormat m_written;
};

QByteArray RtfWriter::write()
{
    collectTables();
    writeHeader();
    writeBody();
    if (m_scope == RtfScope::WholeDocument) {
        writeFormat(m_doc.endMarkFormat());
        m_out += "\\par\r\n";
    }
    m_out += "}\r\n";
    return m_out;
}

qint64 RtfWriter::measure()
{
    // In Measure mode write() leaves encoded text and hex out of m_out, so its size plus m_counted
    // is the size writeRtf would return.
    return write().size() + m_counted;
}

void RtfWriter::collectTables()
{
    const auto note = [this](const CharFormat &format) {
        if (!m_fonts.contains(format.fontName))
            m_fonts.append(format.fontName);
        // Entries are numbered by first use. Black gets no entry, because the colour table opens
        // with an empty slot that \cf0 selects.
        if (format.color != qRgb(0, 0, 0) && !m_colors.contains(format.color))
            m_colors.append(format.color);
    };
    for (qsizetype i = m_from; i < m_to; ++i)
        note(m_doc.formatAt(i));
    // The end mark's format is written before the final \par, so its font and colour need entries
    // too.
    if (m_scope == RtfScope::WholeDocument)
        note(m_doc.endMarkFormat());
}

void RtfWriter::writeHeader()
{
    m_out += "{\\rtf1\\ansi\\ansicpg932\\deff0\\deflang1033\\deflangfe1041{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        m_out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset128 ";
        // With inFontTable set, a ';' in a name falls to the encoded branch and becomes \'3b
        // rather than ending the entry.
        writeText(m_fonts.at(i), true);
        m_out += ";}";
    }
    m_out += "}\r\n";
    if (!m_colors.isEmpty()) {
        m_out += "{\\colortbl ;";
        for (const QRgb color : std::as_const(m_colors)) {
            m_out += "\\red" + QByteArray::number(qRed(color)) + "\\green" + QByteArray::number(qGreen(color))
                     + "\\blue" + QByteArray::number(qBlue(color)) + ';';
        }
        m_out += "}\r\n";
    }
    m_out += "\\viewkind4\\uc1\\pard\\lang1041";
    // What a reader assumes before the first format word: no font, no size.
    m_written = CharFormat();
    // Together with the negative size, this makes the first writeFormat emit \fs, and \f for any
    // non-empty font name.
    m_written.fontName.clear();
    m_written.sizePt = -1;
}

bool RtfWriter::isPlainText(qsizetype i, const CharFormat &format) const
{
    const QChar ch = m_doc.text().at(i);
    // Formats are compared by value, so a run continues across characters whose formats are equal.
    return !m_doc.objectAt(i) && ch != u'\r' && ch != u'\n' && m_doc.formatAt(i) == format;
}

void RtfWriter::writeBody()
{
    const QString &text = m_doc.text();
    qsizetype i = m_from;
    while (i < m_to) {
        const CharFormat &format = m_doc.formatAt(i);
        // Called on every step; it writes nothing when the format is unchanged.
        writeFormat(format);
        if (const EmbeddedObjectPtr &object = m_doc.objectAt(i)) {
            writeObject(*object);
            ++i;
        } else if (text.at(i) == u'\r' || text.at(i) == u'\n') {
            m_out += "\\par\r\n";
            // A \r\n pair makes one \par, and a lone \r or \n makes one each. A \r whose \n lies
            // past the range end gives one \par by itself.
            i += (text.at(i) == u'\r' && i + 1 < m_to && text.at(i + 1) == u'\n') ? 2 : 1;
        } else {
            // The first character is already known to be plain; the run grows while the following
            // characters are plain and share its format, so one writeFormat covers all of them.
            qsizetype end = i + 1;
            while (end < m_to && isPlainText(end, format))
                ++end;
            writeText(QStringView(text).mid(i, end - i));
            i = end;
        }
    }
}

void RtfWriter::writeFormat(const CharFormat &format)
{
    QByteArray words;
    const auto flag = [&words](bool now, bool before, const char *on, const char *off) {
        if (now != before)
            words += now ? on : off;
    };
    if (format.fontName != m_written.fontName)
        words += "\\f" + QByteArray::number(m_fonts.indexOf(format.fontName));
    if (m_written.sizePt < 0 || halfPoints(format.sizePt) != halfPoints(m_written.sizePt))
        words += "\\fs" + QByteArray::number(halfPoints(format.sizePt));
    flag(format.bold, m_written.bold, "\\b", "\\b0");
    flag(format.italic, m_written.italic, "\\i", "\\i0");
    flag(format.underline, m_written.underline, "\\ul", "\\ulnone");
    flag(format.strikeThru, m_written.strikeThru, "\\strike", "\\strike0");
    // indexOf gives -1 for black, so +1 yields \cf0; other colours are counted from 1, after the
    // table's empty first slot.
    if (format.color != m_written.color)
        words += "\\cf" + QByteArray::number(m_colors.indexOf(format.color) + 1);
    const int offset = offsetHalfPoints(format.charOffsetTwips);
    if (offset != offsetHalfPoints(m_written.charOffsetTwips))
        words += offset < 0 ? "\\dn" + QByteArray::number(-offset) : "\\up" + QByteArray::number(offset);
    m_written = format;
    // The trailing space ends the last control word, so following text is not read as part of it.
    if (!words.isEmpty())
        m_out += words + ' ';
}

void RtfWriter::writeText(QStringView text, bool inFontTable)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar ch = text.at(i);
        // Backslash and braces are RTF syntax and are written with a backslash before them.
        if (ch == u'\\' || ch == u'{' || ch == u'}') {
            m_out += '\\';
            m_out += char(ch.unicode());
        } else if (ch == u'\t' && !inFontTable) {
            m_out += "\\tab ";
        } else if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F && !(inFontTable && ch == u';')) {
            m_out += char(ch.unicode());
        } else {
            // Gathers the whole stretch of non-ASCII and control characters so that one call
            // converts it.
            qsizetype end = i + 1;
            while (end < text.size() && (text.at(end).unicode() >= 0x7F || text.at(end).unicode() < 0x20))
                ++end;
            if (m_mode == Mode::Measure)
                countEncoded(text.mid(i, end - i));
            else
                writeEncoded(text.mid(i, end - i));
            i = end;
            continue;
        }
        ++i;
    }
}

// Characters CP932 has as \'hh bytes, the rest as \uN? per UTF-16 unit. A
// character counts as CP932 only when it reads back as itself.
void RtfWriter::writeEncoded(QStringView segment)
{
    const QByteArray bytes = Cp932::encode(segment.toString());
    const QString back = Cp932::decode(bytes);
    qsizetype byteAt = 0;
    qsizetype backAt = 0;
    for (qsizetype i = 0; i < segment.size();) {
        const bool pair = segment.at(i).isHighSurrogate() && i + 1 < segment.size()
                          && segment.at(i + 1).isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        qsizetype length = 0;
        if (byteAt < bytes.size())
            length = (isLeadByte(static_cast<unsigned char>(bytes.at(byteAt))) && byteAt + 1 < bytes.size()) ? 2 : 1;
        // A character is written as its bytes only when the decoded text holds the same character
        // at this position.
        const bool same = !pair && backAt < back.size() && back.at(backAt) == segment.at(i);
        if (same && length > 0) {
            for (qsizetype b = byteAt; b < byteAt + length; ++b)
                m_out += hexEscape(static_cast<unsigned char>(bytes.at(b)));
        } else {
            for (qsizetype u = i; u < i + units; ++u)
                m_out += unicodeEscape(segment.at(u));
        }
        byteAt += length;
        ++backAt;
        i += units;
    }
}

// Each UTF-16 unit is written alone, as \'hh bytes or as \uN?, whatever
// stands beside it: its size is what writing it alone takes, learnt once a
// unit. Writing asks the code page of every segment, far too slow for a
// measure on each key typed.
void RtfWriter::countEncoded(QStringView segment)
{
    // Being thread_local, each thread keeps its own table, so no lock is needed.
    thread_local std::array<qint8, 0x10000> sizes{}; // 0 while not yet learnt
    for (const QChar unit : segment) {
        qint8 &size = sizes[unit.unicode()];
        if (size == 0) {
            // m_out serves as scratch: the unit is written, its length is taken and the bytes are
            // cut off again, so only m_counted grows. A two-byte CP932 character learns 8, for
            // \'hh\'hh.
            const qsizetype before = m_out.size();
            writeEncoded(QStringView(&unit, 1));
            size = qint8(m_out.size() - before);
            m_out.truncate(before);
        }
        m_counted += size;
    }
}

void RtfWriter::writeObject(const EmbeddedObject &object)
{
    if (object.kind == EmbeddedObject::Kind::Picture) {
        writePicture(object.picture);
        return;
    }
    // An OLE object carries its class name, its size in twips, its data as hex and a picture as
    // its \result.
    m_out += "{\\object\\" + object.oleKind + "{\\*\\objclass ";
    for (const char byte : object.oleClass) {
        const auto b = static_cast<unsigned char>(byte);
        const bool literal = b >= 0x20 && b < 0x7F && byte != '\\' && byte != '{' && byte != '}';
        m_out += literal ? QByteArray(1, byte) : hexEscape(b);
    }
    m_out += "}\\objw" + QByteArray::number(object.oleWidthTwips) + "\\objh"
             + QByteArray::number(object.oleHeightTwips) + "{\\*\\objdata\r\n";
    writeHex(object.oleData);
    m_out += "}{\\result";
    writePicture(object.picture);
    m_out += "}}";
}

void RtfWriter::writePicture(const EmbeddedPicture &picture)
{
    m_out += "{\\pict";
    if (!picture.blipType.isEmpty())
        m_out += '\\' + picture.blipType;
    m_out += "\\picw" + QByteArray::number(picture.picw) + "\\pich" + QByteArray::number(picture.pich);
    if (picture.goalWidthTwips != 0)
        m_out += "\\picwgoal" + QByteArray::number(picture.goalWidthTwips);
    if (picture.goalHeightTwips != 0)
        m_out += "\\pichgoal" + QByteArray::number(picture.goalHeightTwips);
    // 100 is the scale RTF assumes without \picscalex or \picscaley, so leaving it out reads back
    // the same.
    if (picture.scaleXPercent != 100)
        m_out += "\\picscalex" + QByteArray::number(picture.scaleXPercent);
    if (picture.scaleYPercent != 100)
        m_out += "\\picscaley" + QByteArray::number(picture.scaleYPercent);
    m_out += "\r\n";
    writeHex(picture.data);
    m_out += '}';
}

void RtfWriter::writeHex(const QByteArray &bytes)
{
    constexpr qsizetype BytesPerLine = 64;
    if (m_mode == Mode::Measure) {
        // Two digits a byte and a line end a line: the bulk of a large box,
        // counted without being written.
        m_counted += 2 * bytes.size() + 2 * ((bytes.size() + BytesPerLine - 1) / BytesPerLine);
        return;
    }
    // Each line holds 64 bytes as 128 hex digits and a CRLF.
    for (qsizetype i = 0; i < bytes.size(); i += BytesPerLine)
        m_out += bytes.mid(i, BytesPerLine).toHex() + "\r\n";
}

} // namespace

QByteArray writeRtf(const RichDocument &document, qsizetype pos, qsizetype count, RtfScope scope)
{
    return RtfWriter(document, pos, count, scope, RtfWriter::Mode::Write).write();
}

qint64 writtenRtfSize(const RichDocument &document, qsizetype pos, qsizetype count, RtfScope scope)
{
    return RtfWriter(document, pos, count, scope, RtfWriter::Mode::Measure).measure();
}

} // namespace platform
