/*
 * Reads INI bytes into a map from "section/key" to entries, and writes that map back out as bytes.
 * parse walks logical lines with nextLine and turns each [section] header into a "name/" prefix.
 * It decodes each key with unescapeKey and each value with textOfValue, and keeps the value's raw
 * bytes beside its decoded text. toBytes groups keys by the part before the first slash. It writes
 * an entry's raw bytes while it still has them, else the escapeValue form of its text, so values
 * nobody changed go back byte for byte. setValue and remove touch only the map in memory.
 */
#include "platform/base/IniSettings.h"

#include <QStringEncoder>

#include <algorithm>

namespace platform {

namespace {

// Whitespace skipped before a logical line starts, line ends included; trailing trims elsewhere
// take only space and tab.
bool isLineSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

bool isLineSpecial(char ch)
{
    // The bytes nextLine has to act on; every other byte is passed over with no further test.
    return ch == '\n' || ch == '\r' || ch == '"' || ch == ';' || ch == '=' || ch == '\\';
}

// One hex digit in either case, or -1, so a caller can test a byte and decode it in one call.
int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

int octValue(char ch)
{
    return ch >= '0' && ch <= '7' ? ch - '0' : -1;
}

// Returns 0 for a byte that is not a one-letter escape, which the caller takes as "try the numeric
// forms"; no mapped result is 0.
char simpleEscape(char ch)
{
    switch (ch) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return ch;
    default:
        return 0;
    }
}

// Byte span of one logical line inside the data, plus the offset of its first unquoted "=".
struct Line
{
    // Past any leading whitespace and skipped comment lines, so it can lie beyond the pos the call
    // began at.
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1; // in the data, -1 when the line has none
};

// One logical line from pos on: a quoted value and an escaped line end go
// on over the end of the line, a comment ends it.
bool nextLine(const QByteArray &data, qsizetype &pos, Line &line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    qsizetype start = pos;
    while (start < size && isLineSpace(data.at(start)))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char ch = data.at(i++);
        if (!isLineSpecial(ch))
            continue;
        // Only the first "=" outside quotes splits key from value, so "a=b=c" gives key "a" and
        // value "b=c".
        if (ch == '=') {
            if (!inQuotes && line.equals == -1)
                line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            // A backslash swallows the next byte, and also the partner of a CR LF or LF CR pair,
            // so an escaped line end continues the line.
            if (i < size) {
                const char next = data.at(i++);
                if (i < size) {
                    const char after = data.at(i);
                    if ((next == '\n' && after == '\r') || (next == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (i == start + 1) { // ';' opening a comment line
            while (i < size && data.at(i) != '\n' && data.at(i) != '\r')
                ++i;
            while (i < size && isLineSpace(data.at(i)))
                ++i;
            start = i;
        } else if (!inQuotes) {
            --i;
            break;
        }
    }
    pos = i;
    line.start = start;
    line.length = i - start;
    // False only when nothing is left, which ends parse's loop.
    return line.length > 0;
}

// Section and key names: "\" stands for "/", %XX and %UXXXX for a character.
QString unescapeKey(const QByteArray &key)
{
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    QString result;
    result.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        const QChar ch = decoded.at(i);
        // "x\\y" decodes to "x/y", "a%20b" to "a b", and "%U00E9" to a single character.
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        // A "%" as the last character is kept literally.
        if (ch != u'%' || i == size - 1) {
            result += ch;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (decoded.at(first) == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code = first + digits <= size ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16) : 0;
        // A "%" with no valid hex after it is kept, and decoding resumes at the character after
        // it, so "%G1" stays "%G1".
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

// Letters, digits, "_", "-" and "." pass through; "/" becomes "\", other characters up to 0xFF
// become "%XX", and the rest become "%UXXXX". For example, "a b/c" gives "a%20b\c".
QByteArray escapeKey(const QString &key)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray result;
    for (const QChar qch : key) {
        const char16_t ch = qch.unicode();
        if (ch == u'/') {
            result += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9')
                   || ch == u'_' || ch == u'-' || ch == u'.') {
            result += char(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += hex[ch >> 4];
            result += hex[ch & 0xF];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hex[(ch >> shift) & 0xF];
        }
    }
    return result;
}

// limit protects text that came from escapes or quotes, so only spaces typed plainly after it are
// trimmed.
void chopTrailingSpaces(QString &text, qsizetype limit)
{
    qsizetype end = text.size();
    while (end > limit && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
        --end;
    text.truncate(end);
}

// A value: quotes, C escapes, and a comma outside quotes that makes a list.
// Returns whether the value is a list (then in items, else in text).
bool unescapeValue(const QByteArray &str, QString &text, QStringList &items)
{
    const qsizetype size = str.size();
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;
    // An escape that runs into the end of the value keeps what it ends on.
    bool chop = true;
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < size && (str.at(i) == ' ' || str.at(i) == '\t'))
            ++i;
    };
    skipSpaces();
    qsizetype chopLimit = 0;
    while (i < size) {
        const char ch = str.at(i);
        if (ch == '\\') {
            // A backslash at the very end adds nothing and turns off the final trim.
            if (++i >= size) {
                chop = false;
                break;
            }
            const char escaped = str.at(i++);
            if (const char plain = simpleEscape(escaped)) {
                text += QLatin1Char(plain);
            } else if (escaped == 'x' || octValue(escaped) >= 0) {
                const bool isHex = escaped == 'x';
                const auto digit = [&](char c) { return isHex ? hexValue(c) : octValue(c); };
                if (isHex && i >= size) {
                    chop = false;
                    break;
                }
                // "\x41" and "\101" both give "A": octal starts from the escaped digit (1, then 8,
                // then 65).
                if (!isHex || digit(str.at(i)) >= 0) {
                    char16_t code = isHex ? 0 : char16_t(octValue(escaped));
                    while (i < size && digit(str.at(i)) >= 0)
                        code = char16_t((code << (isHex ? 4 : 3)) + digit(str.at(i++)));
                    text += QChar(code);
                    if (i >= size) {
                        chop = false;
                        break;
                    }
                }
            } else if (escaped == '\n' || escaped == '\r') {
                if (i < size && (str.at(i) == '\n' || str.at(i) == '\r') && str.at(i) != escaped)
                    ++i;
            }
            // Text an escape produced is not trimmed later.
            chopLimit = text.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            // Spaces after a closing quote are dropped, and the quoted text is never trimmed.
            if (!inQuotes) {
                skipSpaces();
                chopLimit = text.size();
            }
        } else if (ch == ',' && !inQuotes) {
            if (!quoted)
                chopTrailingSpaces(text, chopLimit);
            isList = true;
            items.append(text);
            text.clear();
            quoted = false;
            ++i;
            skipSpaces();
            chopLimit = 0;
        } else {
            // A plain run stops only at ASCII bytes, so decoding it as UTF-8 in one piece never
            // splits a multibyte character.
            qsizetype end = i + 1;
            while (end < size && str.at(end) != '\\' && str.at(end) != '"' && str.at(end) != ',')
                ++end;
            text += QString::fromUtf8(str.mid(i, end - i));
            i = end;
        }
    }
    if (chop && !quoted)
        chopTrailingSpaces(text, chopLimit);
    if (isList)
        items.append(text);
    return isList;
}

// The text of a value as read; none for "@Invalid()". A leading "@" marks a
// typed value, "@@" a text that begins with "@".
std::optional<QString> textOfValue(const QByteArray &raw)
{
    QString text;
    QStringList items;
    // A list is joined with ", "; any item starting with a single "@" makes the whole text empty,
    // though the entry still counts as present.
    if (unescapeValue(raw, text, items)) {
        for (QString &item : items) {
            if (item.startsWith(u'@') && !item.startsWith(QStringLiteral("@@")))
                return QString(); // a list of typed values has no text
            if (item.startsWith(u'@'))
                item.remove(0, 1);
        }
        return items.join(QStringLiteral(", "));
    }
    if (text.startsWith(u'@')) {
        if (text == QStringLiteral("@Invalid()"))
            return std::nullopt;
        // "@ByteArray(" is 11 characters long: the characters inside the brackets are taken back
        // to one byte each, and those bytes are read as UTF-8.
        if (text.startsWith(QStringLiteral("@ByteArray(")) && text.endsWith(u')'))
            return QString::fromUtf8(text.sliced(11).chopped(1).toLatin1());
        if (text.startsWith(QStringLiteral("@String(")) && text.endsWith(u')'))
            return text.sliced(8).chopped(1);
        // Other "@" forms, such as "@Variant(...)", are returned as they stand; "@@x" gives "@x".
        if (text.startsWith(QStringLiteral("@@")))
            text.remove(0, 1);
    }
    return text;
}

QByteArray escapeValue(const QString &value)
{
    // A text holding NUL is wrapped, one starting with "@" gets another.
    const QString text = value.contains(QChar(0)) ? QStringLiteral("@String(") + value + u')'
                         : value.startsWith(u'@') ? u'@' + value
                                                  : value;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    QByteArray result;
    bool needsQuotes = false;
    // "\0" or "\x.." followed by a hex digit would read as one longer escape.
    bool escapeNextIfDigit = false;
    for (const QChar qch : text) {
        const char16_t ch = qch.unicode();
        // These characters are tested on the text itself, before escaping, because a bare ";", ","
        // or "=" would end the value, start a list or split the key.
        if (ch == u';' || ch == u',' || ch == u'=')
            needsQuotes = true;
        if (escapeNextIfDigit && ch < 0x80 && hexValue(char(ch)) >= 0) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case u'\0':
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case u'\a':
            result += "\\a";
            break;
        case u'\b':
            result += "\\b";
            break;
        case u'\f':
            result += "\\f";
            break;
        case u'\n':
            result += "\\n";
            break;
        case u'\r':
            result += "\\r";
            break;
        case u'\t':
            result += "\\t";
            break;
        case u'\v':
            result += "\\v";
            break;
        case u'"':
        case u'\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            // Other control characters become "\x" with lowercase hex and no padding, for example
            // 0x1F becomes "\x1f".
            if (ch <= 0x1F) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                result += toUtf8(QStringView(&qch, 1));
            }
        }
    }
    // Leading and trailing spaces are tested on the escaped bytes; a tab is already written as
    // "\t" there.
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

int lineNumberAt(const QByteArray &data, qsizetype offset)
{
    // A lone CR ends a line too; CR LF counts once.
    int line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (data.at(i) == '\n' || (data.at(i) == '\r' && (i + 1 >= data.size() || data.at(i + 1) != '\n')))
            ++line;
    }
    return line;
}

} // namespace

IniSettings IniSettings::parse(const QByteArray &bytes, int &badLine)
{
    IniSettings parsed;
    badLine = 0;
    // A UTF-8 byte order mark is dropped before parsing; bomSize moves offsets back into the
    // original bytes so reported line numbers match the file.
    const QByteArray data = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    const qsizetype bomSize = bytes.size() - data.size();
    const auto markBad = [&](qsizetype offset) {
        // Only the first bad line is kept; later ones are still parsed and stored.
        if (badLine == 0)
            badLine = lineNumberAt(bytes, offset + bomSize);
    };
    QString section; // "name/", or empty for [General]
    qsizetype pos = 0;
    Line line;
    while (nextLine(data, pos, line)) {
        const QByteArray text = data.sliced(line.start, line.length);
        if (text.startsWith('[')) {
            qsizetype close = text.indexOf(']');
            // A header with no "]" is flagged but still used, with the rest of the line as its
            // name; any text after a "]" is ignored.
            if (close < 0) {
                markBad(line.start);
                close = text.size();
            }
            const QByteArray name = text.sliced(1, close - 1).trimmed();
            if (name.toLower() == "general") {
                section.clear();
            } else {
                // "%General" in any case yields a section literally named General, kept apart from
                // the keyless [General] one; toBytes writes that section back with the "%".
                section = name.toLower() == "%general" ? QString::fromLatin1(name.sliced(1)) : unescapeKey(name);
                section += u'/';
            }
            continue;
        }
        if (line.equals < 0) {
            if (!text.startsWith(';'))
                markBad(line.start);
            continue;
        }
        // Converted from an offset in the data to one within this line's text.
        const qsizetype equals = line.equals - line.start;
        const QString key = section + unescapeKey(text.first(equals).trimmed());
        Entry entry;
        // Raw bytes run from just after the "=", leading spaces included; unescapeValue skips
        // those spaces.
        entry.raw = text.sliced(equals + 1);
        const std::optional<QString> value = textOfValue(*entry.raw);
        entry.invalid = !value;
        entry.text = value.value_or(QString());
        parsed.m_entries.insert(key, entry); // a key given twice takes the later value
    }
    // Entries parsed before and after a bad line are kept; the caller decides whether a nonzero
    // badLine makes the result unusable.
    return parsed;
}

// Sections by name, the [General] section first, and keys by name in each.
QByteArray IniSettings::toBytes() const
{
    QMap<QString, QList<std::pair<QString, const Entry *>>> sections;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        // Split at the first slash only: "a/b/c" goes under [a] as "b\c", which reads back as
        // "a/b/c".
        const qsizetype slash = it.key().indexOf(u'/');
        if (slash < 0)
            sections[QString()].append({it.key(), &*it});
        else
            sections[it.key().first(slash)].append({it.key().sliced(slash + 1), &*it});
    }
    QByteArray out;
    // QMap orders the keyless [General] group, whose key is empty, first; a blank line separates
    // sections.
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        QByteArray header = escapeKey(section.key());
        if (header.isEmpty())
            header = "General";
        else if (header.toLower() == "general")
            header = "%General";
        if (!out.isEmpty())
            out += '\n';
        out += '[' + header + "]\n";
        std::sort(section->begin(), section->end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &[name, entry] : *section) {
            out += escapeKey(name) + '=';
            out += entry->raw ? *entry->raw : (entry->invalid ? QByteArray("@Invalid()") : escapeValue(entry->text));
            out += '\n';
        }
    }
    return out;
}

std::optional<QString> IniSettings::value(const QString &key) const
{
    const auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd() || found->invalid)
        return std::nullopt;
    return found->text;
}

bool IniSettings::setValue(const QString &key, const QString &text)
{
    auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        m_entries.insert(key, Entry{text, std::nullopt, false});
        return true;
    }
    // An unchanged value keeps its raw bytes, so the file is not rewritten for it.
    if (!found->invalid && found->text == text)
        return false;
    found->text = text;
    // Dropping raw makes toBytes re-encode the new text.
    found->raw.reset();
    found->invalid = false;
    return true;
}

bool IniSettings::remove(const QString &key)
{
    // The trailing slash keeps "ab" from removing "abc" while still removing "ab/x".
    const QString below = key + u'/';
    const qsizetype before = m_entries.size();
    m_entries.removeIf([&](QMap<QString, Entry>::iterator entry) {
        return entry.key() == key || entry.key().startsWith(below);
    });
    return m_entries.size() != before;
}

QStringList IniSettings::keys() const
{
    return m_entries.keys();
}

} // namespace platform
