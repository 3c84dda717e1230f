/*
 * Parses RTF bytes into a RichDocument in one forward pass. run checks the header, then step hands
 * each byte to group opening or closing, a control word or symbol, or text. A stack of Group
 * entries carries the current destination and character state, and each "{" copies its parent.
 * Plain text bytes are buffered and decoded with the current font's charset when a brace, a
 * control word or an emitted character comes between them. Font and colour tables, pictures and
 * objects are gathered in parser state and committed at a ';' or when their group closes. Limits
 * are checked as content grows, and any failure stops the loop and returns no document.
 */
#include "platform/richtext/RtfReader.h"

#include "platform/base/Cp932.h"
#include "platform/base/HexDigits.h"
#include "platform/richtext/RtfReadErrors.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// Where the text of the current group goes; each Group holds one, and a new group starts with its
// parent's.
enum class Destination { Body, FontTable, ColorTable, Skip, Picture, Object, ObjectClass, ObjectData, Result };

// The control words the reader acts on. Any other word is ignored, and any
// other starred destination is skipped whole.
enum class Word {
    FontTable, ColorTable, SkipDestination, Transparent,
    Picture, BlipType, PicW, PicH, PicWGoal, PicHGoal, PicScaleX, PicScaleY,
    Object, ObjectKind, ObjectClass, ObjectData, ObjectWidth, ObjectHeight, Result,
    Bin, Par, Tab, Unicode, UnicodeSkip, Plain,
    Font, FontSize, Bold, Italic, Underline, UnderlineNone, Strike, Color, Up, Down,
    DefaultFont, FontCharset, Red, Green, Blue,
};

// Built once, on the first call. Names that mean the same thing share a Word: "line" reads as
// "par", and every underline style reads as Underline. The keys view string literals, so they stay
// valid for the whole run.
const std::unordered_map<std::string_view, Word> &wordTable()
{
    static const std::unordered_map<std::string_view, Word> table = [] {
        std::unordered_map<std::string_view, Word> t = {
            {"fonttbl", Word::FontTable}, {"colortbl", Word::ColorTable}, {"shppict", Word::Transparent},
            {"pict", Word::Picture}, {"picw", Word::PicW}, {"pich", Word::PicH},
            {"picwgoal", Word::PicWGoal}, {"pichgoal", Word::PicHGoal},
            {"picscalex", Word::PicScaleX}, {"picscaley", Word::PicScaleY},
            {"object", Word::Object}, {"objclass", Word::ObjectClass}, {"objdata", Word::ObjectData},
            {"objw", Word::ObjectWidth}, {"objh", Word::ObjectHeight}, {"result", Word::Result},
            {"bin", Word::Bin}, {"par", Word::Par}, {"line", Word::Par}, {"tab", Word::Tab},
            {"u", Word::Unicode}, {"uc", Word::UnicodeSkip}, {"plain", Word::Plain},
            {"f", Word::Font}, {"fs", Word::FontSize}, {"b", Word::Bold}, {"i", Word::Italic},
            {"ulnone", Word::UnderlineNone}, {"strike", Word::Strike}, {"striked", Word::Strike},
            {"cf", Word::Color}, {"up", Word::Up}, {"dn", Word::Down}, {"deff", Word::DefaultFont},
            {"fcharset", Word::FontCharset}, {"red", Word::Red}, {"green", Word::Green}, {"blue", Word::Blue},
        };
        // Every picture format word becomes BlipType; pictureOrObjectWord keeps the word's own
        // name in blipType.
        for (const char *w : {"pngblip", "jpegblip", "emfblip", "wmetafile", "dibitmap", "wbitmap",
                              "macpict", "pmmetafile"})
            t.emplace(w, Word::BlipType);
        for (const char *w : {"objemb", "objlink", "objautlink", "objsub", "objpub", "objicemb",
                              "objhtml", "objocx"})
            t.emplace(w, Word::ObjectKind);
        // Every underline style switches on plain underline; the style itself is not kept.
        for (const char *w : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash",
                              "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash",
                              "ululdbwave", "ulw", "ulwave"})
            t.emplace(w, Word::Underline);
        // Destinations whose text is not the box's text.
        for (const char *w : {"stylesheet", "info", "listtable", "listoverridetable", "revtbl", "rsidtbl",
                              "generator", "xmlnstbl", "fldinst", "header", "headerl", "headerr",
                              "headerf", "footer", "footerl", "footerr", "footerf", "footnote",
                              "annotation", "atnid", "atnauthor", "pntext", "pntxta", "pntxtb", "pn",
                              "nonshppict", "themedata", "colorschememapping", "latentstyles",
                              "datastore", "filetbl", "template", "userprops", "docvar", "bkmkstart",
                              "bkmkend", "objname", "objalias", "objsect", "objitem", "objtopic",
                              "blipuid", "picprop", "shpinst", "shptxt", "do", "xe", "tc", "txe",
                              "rxe", "private", "mmathPr"})
            t.emplace(w, Word::SkipDestination);
        return t;
    }();
    return table;
}

// Words that stand for one character.
const QHash<QByteArray, char16_t> &specialCharacters()
{
    // Each word gives one UTF-16 code unit, emitted through emitText.
    static const QHash<QByteArray, char16_t> table = {
        {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018},
        {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005}, {"zwj", 0x200D}, {"zwnj", 0x200C},
    };
    return table;
}

constexpr int MaxHalfPoints = 3276; // 1638 points, the largest size a box takes
// Cap on a parameter while its digits are read, so a long run of digits overflows neither the long
// long nor the int it is cast to.
constexpr long long ParameterLimit = 1000000000;

// Character formatting as the RTF sets it. resolve later turns the font and colour indices into a
// name and an RGB value.
struct CharState
{
    int font = -1; // -1: the document's default font
    // Half points: 24 is 12 points, because resolve divides by two.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Index into m_colors; an index beyond the table resolves to black.
    int color = 0;
    int offsetTwips = 0;
};

struct Group
{
    Destination destination = Destination::Body;
    CharState chars;
    int unicodeSkip = 1;
};

struct FontEntry
{
    QString name;
    // Any charset other than 0 or 2 decodes through Cp932 in decodeBytes: this default, and also
    // the -1 an entry keeps when it has no \fcharset.
    int charset = 128;
};

struct ControlWord
{
    QByteArray name;
    bool hasParameter = false;
    int parameter = 0;

    int valueOr(int fallback) const { return hasParameter ? parameter : fallback; }
    // A bare "\b" or "\b1" switches on, and "\b0" switches off.
    bool switchedOn() const { return !hasParameter || parameter != 0; }
};

QString decodeBytes(const QByteArray &bytes, int charset)
{
    // Symbol and Western fonts carry single-byte text; the rest is the
    // document's Japanese code page.
    if (charset == 0 || charset == 2)
        return QString::fromLatin1(bytes);
    return Cp932::decode(bytes);
}

// ASCII only, whatever the locale.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads one document per instance: run is called once, and the parser keeps references to the data
// and the limits, so both must outlive it.
class RtfParser
{
public:
    RtfParser(const QByteArray &data, const QString &defaultFontName, RtfScope scope, const RtfLimits &limits)
        : m_data(data)
        , m_defaultFontName(defaultFontName)
        , m_scope(scope)
        , m_limits(limits)
    {
    }

    RtfReadResult run();

private:
    void step();
    void fail(const QString &message, qint64 at);
    Group &group() { return m_groups.back(); }
    Destination destination() const { return m_groups.back().destination; }

    void openGroup();
    void closeGroup();
    void readControl();
    ControlWord readWord();
    void readHexByte();
    void controlSymbol(char c);
    void controlWord(const ControlWord &word);
    bool destinationWord(Word word, const ControlWord &cw);
    bool pictureOrObjectWord(Word word, const ControlWord &cw);
    void characterWord(Word word, const ControlWord &cw);
    void tableWord(Word word, const ControlWord &cw);
    void binaryData(const ControlWord &word);

    bool skipsCharacter();
    void textByte(char byte, bool raw);
    void hexDigit(char c);
    void emitText(const QString &text);
    void flushText();
    void keepWithinLimits();
    void refuse(RtfLimit limit, qsizetype most);
    void keepFontNameWithinLimit();
    void commitFontEntry();
    void commitColor();
    void startPicture();
    void finishPicture();
    void startObject();
    void finishObject();
    CharFormat resolve(const CharState &chars) const;
    void finishDocument();

    const QByteArray &m_data;
    const QString m_defaultFontName;
    const RtfScope m_scope;
    const RtfLimits &m_limits;
    qsizetype m_pos = 0;
    bool m_done = false;
    RichTextStatus m_status;

    // The group stack. The data starts with "{", and the loop ends when the outermost group
    // closes, so group() always has an entry to read.
    std::vector<Group> m_groups;
    // Set by "\*" and used up by the next control word; cleared at each brace.
    bool m_starred = false;
    int m_skipCount = 0;
    RichDocument m_document;
    // Body text bytes not yet decoded. They are flushed before any control word or brace, so they
    // keep the format that was current when they were read.
    QByteArray m_pendingBytes;
    // Document size just after the last "\r\n" emitted; finishDocument compares it with the final
    // size.
    qsizetype m_lastParagraphEnd = -1;
    qsizetype m_paragraphs = 0;
    qsizetype m_objects = 0;
    // Text before this index has already been counted in m_paragraphs, so each check counts only
    // the new text.
    qsizetype m_paragraphsCountedTo = 0; // in the document's text
    // Format of the outermost group when it closes; it becomes the end mark format when the text
    // does not end in a paragraph mark.
    CharFormat m_closingFormat;

    QMap<int, FontEntry> m_fonts;
    // Font index from \deff; used when a group's font is -1 or \f has no number.
    int m_defaultFont = 0;
    // The font entry being read: its number, its charset (-1 until \fcharset), the name decoded so
    // far, and the bytes not yet decoded.
    int m_entryNumber = 0;
    int m_entryCharset = -1;
    QString m_entryName;
    QByteArray m_entryBytes;

    QList<QRgb> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    // Marks whether an entry gave any component; an entry with none is stored as black.
    bool m_colorGiven = false;

    // First digit of a hex byte still waiting for its second, or -1. It is cleared when picture or
    // object data starts, so a stray digit cannot pair across two of them.
    int m_hexHigh = -1;
    std::optional<EmbeddedPicture> m_picture;
    // Group depth at \pict; the picture is finished only when that group closes.
    size_t m_pictureDepth = 0;
    // A picture inside an object's \result becomes that object's picture instead of a character of
    // its own.
    bool m_pictureInResult = false;
    std::optional<EmbeddedObject> m_object;
    size_t m_objectDepth = 0;
    // Character state at \object, so changes made inside the object's groups do not change the
    // object's format.
    CharState m_objectChars;
};

RtfReadResult RtfParser::run()
{
    // Only the first five bytes are checked; data without them fails at position 0 and nothing
    // else is read.
    if (!m_data.startsWith("{\\rtf")) {
        fail(RtfReadErrors::NotRtf, 0);
        return {m_status, {}};
    }
    // Stops at the end of the data, at the first failure, or once the outermost group closes; any
    // bytes after that brace are ignored.
    while (!m_done && m_status.ok && m_pos < m_data.size())
        step();
    if (m_status.ok && !m_done)
        fail(RtfReadErrors::GroupsNotClosed, m_data.size());
    // A failed read returns an empty document, so a caller never gets part of one.
    if (!m_status.ok)
        return {m_status, {}};
    finishDocument();
    return {m_status, std::move(m_document)};
}

void RtfParser::fail(const QString &message, qint64 at)
{
    m_status = RichTextStatus::failure(message, at);
}

void RtfParser::step()
{
    const char c = m_data.at(m_pos);
    switch (c) {
    case '{':
        // Flushing before the brace gives pending text the format of the group it was written in.
        flushText();
        openGroup();
        ++m_pos;
        break;
    case '}':
        flushText();
        closeGroup();
        ++m_pos;
        break;
    case '\\':
        readControl();
        break;
    default:
        // Raw line ends and other control bytes only format the RTF itself.
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
            textByte(c, true);
        ++m_pos;
        break;
    }
}

void RtfParser::openGroup()
{
    // Depth is checked before the push: with a limit of 3, a fourth nested "{" fails.
    if (qsizetype(m_groups.size()) >= m_limits.groupDepth) {
        refuse(RtfLimit::GroupDepth, m_limits.groupDepth);
        return;
    }
    m_groups.push_back(m_groups.empty() ? Group() : m_groups.back());
    // Pending fallback skips and a "\*" do not carry across a brace.
    m_skipCount = 0;
    m_starred = false;
}

void RtfParser::closeGroup()
{
    const size_t depth = m_groups.size();
    // A font entry without a closing ';' is still committed when its group ends.
    if (destination() == Destination::FontTable)
        commitFontEntry();
    // A picture in \result sits in a deeper group than its object, so it is finished and attached
    // before finishObject appends the object.
    if (m_picture && depth == m_pictureDepth)
        finishPicture();
    if (m_object && depth == m_objectDepth)
        finishObject();
    // Depth 1 is the outermost group; its state as it closes gives m_closingFormat.
    if (depth == 1)
        m_closingFormat = resolve(group().chars);
    m_groups.pop_back();
    m_skipCount = 0;
    m_starred = false;
    if (m_groups.empty())
        m_done = true;
}

void RtfParser::readControl()
{
    // A backslash as the last byte fails.
    if (m_pos + 1 >= m_data.size()) {
        fail(RtfReadErrors::EndsInControlWord, m_pos);
        return;
    }
    const char c = m_data.at(m_pos + 1);
    // Hex bytes do not flush the buffer: a two-byte Cp932 character written as two escapes decodes
    // as one character.
    if (c == '\'') {
        readHexByte();
        return;
    }
    // Flushing before a control word keeps the text read so far in the format it had before the
    // word changes it.
    flushText();
    if (isLetter(c)) {
        ++m_pos;
        controlWord(readWord());
    } else {
        // A control symbol is a backslash and one non-letter: two bytes.
        m_pos += 2;
        controlSymbol(c);
    }
}

ControlWord RtfParser::readWord()
{
    ControlWord word;
    const qsizetype start = m_pos;
    while (m_pos < m_data.size() && isLetter(m_data.at(m_pos)))
        ++m_pos;
    word.name = m_data.mid(start, m_pos - start);
    // '-' is a sign only when a digit follows it.
    const bool negative = m_pos + 1 < m_data.size() && m_data.at(m_pos) == '-' && isDigit(m_data.at(m_pos + 1));
    if (negative)
        ++m_pos;
    long long value = 0;
    while (m_pos < m_data.size() && isDigit(m_data.at(m_pos))) {
        word.hasParameter = true;
        // Clamped while it grows: "\fs99999999999" reads as 1000000000.
        value = std::min(ParameterLimit, value * 10 + (m_data.at(m_pos) - '0'));
        ++m_pos;
    }
    word.parameter = static_cast<int>(negative ? -value : value);
    // One space ends the word and is consumed; any further spaces are text.
    if (m_pos < m_data.size() && m_data.at(m_pos) == ' ')
        ++m_pos;
    return word;
}

void RtfParser::readHexByte()
{
    // Needs the backslash, the quote and two digits: four bytes from m_pos.
    if (m_pos + 4 > m_data.size()) {
        fail(RtfReadErrors::EndsInHexCharacter, m_pos);
        return;
    }
    const int high = hexDigitValue(m_data.at(m_pos + 2));
    const int low = hexDigitValue(m_data.at(m_pos + 3));
    if (high < 0 || low < 0) {
        m_pos += 2; // not a hex pair: drop the escape, read on
        return;
    }
    m_pos += 4;
    // Not raw, so an escaped ';' does not end a font or colour entry.
    textByte(static_cast<char>(high * 16 + low), false);
}

void RtfParser::controlSymbol(char c)
{
    // "\*" only marks the next word and does not use up a fallback skip.
    m_starred = c == '*';
    if (m_starred)
        return;
    if (skipsCharacter())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        // Escaped braces and backslashes become text.
        textByte(c, false);
        break;
    case '~':
        emitText(QString(QChar(0x00A0)));
        break;
    case '_':
        emitText(QString(QChar(0x2011)));
        break;
    // A backslash followed by a raw line end reads as \par.
    case '\r':
    case '\n':
        controlWord({"par", false, 0});
        break;
    default:
        break; // optional hyphen and the rest show nothing
    }
}

void RtfParser::controlWord(const ControlWord &cw)
{
    // The star is used up by this word, whether the word is known or not.
    const bool starred = std::exchange(m_starred, false);
    // In a skipped destination only \bin matters: its length is needed to step over binary bytes
    // that may contain braces.
    if (destination() == Destination::Skip) {
        if (cw.name == "bin")
            binaryData(cw);
        return;
    }
    const auto &table = wordTable();
    const auto found = table.find(std::string_view(cw.name.constData(), size_t(cw.name.size())));
    if (found == table.end()) {
        // An unknown starred word skips its whole group. An unknown unstarred word may be a
        // fallback character; failing that it is a special character or is ignored.
        if (starred)
            group().destination = Destination::Skip;
        else if (skipsCharacter())
            return;
        else if (const auto special = specialCharacters().find(cw.name); special != specialCharacters().end())
            emitText(QString(QChar(*special)));
        return;
    }
    // Destination, picture and object words act wherever they appear; the rest are split between
    // the tables and the text.
    if (destinationWord(found->second, cw) || pictureOrObjectWord(found->second, cw))
        return;
    if (destination() == Destination::FontTable || destination() == Destination::ColorTable)
        tableWord(found->second, cw);
    else
        characterWord(found->second, cw);
}

bool RtfParser::destinationWord(Word word, const ControlWord &)
{
    switch (word) {
    case Word::FontTable:
        group().destination = Destination::FontTable;
        return true;
    case Word::ColorTable:
        group().destination = Destination::ColorTable;
        m_colorGiven = false;
        return true;
    case Word::SkipDestination:
        group().destination = Destination::Skip;
        return true;
    // The group is read as it stands, so the \pict inside it becomes the picture; nonshppict is
    // skipped through the table.
    case Word::Transparent:
        return true;
    case Word::Picture:
        startPicture();
        return true;
    case Word::Object:
        startObject();
        return true;
    // \result outside an object changes nothing, so its group keeps its parent's destination.
    case Word::Result:
        if (destination() == Destination::Object)
            group().destination = Destination::Result;
        return true;
    case Word::ObjectClass:
    case Word::ObjectData:
        // \objclass or \objdata outside an object skips its group.
        if (destination() != Destination::Object) {
            group().destination = Destination::Skip;
        } else {
            group().destination = word == Word::ObjectClass ? Destination::ObjectClass : Destination::ObjectData;
            m_hexHigh = -1;
        }
        return true;
    default:
        return false;
    }
}

bool RtfParser::pictureOrObjectWord(Word word, const ControlWord &cw)
{
    const int value = cw.valueOr(0);
    switch (word) {
    case Word::BlipType:
        // The name and parameter together: "\wmetafile8" gives "wmetafile8".
        if (m_picture)
            m_picture->blipType = cw.name + (cw.hasParameter ? QByteArray::number(cw.parameter) : QByteArray());
        return true;
    case Word::PicW: if (m_picture) m_picture->picw = value; return true;
    case Word::PicH: if (m_picture) m_picture->pich = value; return true;
    case Word::PicWGoal: if (m_picture) m_picture->goalWidthTwips = value; return true;
    case Word::PicHGoal: if (m_picture) m_picture->goalHeightTwips = value; return true;
    case Word::PicScaleX: if (m_picture) m_picture->scaleXPercent = value; return true;
    case Word::PicScaleY: if (m_picture) m_picture->scaleYPercent = value; return true;
    case Word::ObjectKind: if (m_object) m_object->oleKind = cw.name; return true;
    case Word::ObjectWidth: if (m_object) m_object->oleWidthTwips = value; return true;
    case Word::ObjectHeight: if (m_object) m_object->oleHeightTwips = value; return true;
    // \bin is read in any destination that is not skipped; its bytes are kept only in picture or
    // object data.
    case Word::Bin:
        binaryData(cw);
        return true;
    default:
        return false;
    }
}

void RtfParser::tableWord(Word word, const ControlWord &cw)
{
    // Components are clamped: \red300 gives 255.
    const int channel = std::clamp(cw.valueOr(0), 0, 255);
    switch (word) {
    case Word::Font:
        // Commits whatever entry is pending; a pending entry with an empty name adds nothing.
        commitFontEntry();
        m_entryNumber = cw.valueOr(0);
        m_entryCharset = -1;
        break;
    case Word::FontCharset: m_entryCharset = cw.valueOr(0); break;
    case Word::Red: m_red = channel; m_colorGiven = true; break;
    case Word::Green: m_green = channel; m_colorGiven = true; break;
    case Word::Blue: m_blue = channel; m_colorGiven = true; break;
    case Word::Unicode: characterWord(word, cw); break;
    default: break;
    }
}

void RtfParser::characterWord(Word word, const ControlWord &cw)
{
    CharState &chars = group().chars;
    const int halfPointOffset = std::clamp(cw.valueOr(6), -1000000, 1000000);
    switch (word) {
    case Word::Par: if (!skipsCharacter()) emitText(QStringLiteral("\r\n")); break;
    case Word::Tab: if (!skipsCharacter()) emitText(QStringLiteral("\t")); break;
    case Word::Unicode: {
        const int value = cw.parameter < 0 ? cw.parameter + 0x10000 : cw.parameter;
        if (cw.hasParameter && value > 0 && value <= 0xFFFF)
            emitText(QString(QChar(char16_t(value))));
        m_skipCount = group().unicodeSkip;
        break;
    }
    case Word::UnicodeSkip: group().unicodeSkip = std::max(0, cw.valueOr(1)); break;
    // Resets to the CharState defaults: the default font, 12 points, no styles, colour index 0.
    case Word::Plain: chars = CharState(); break;
    case Word::Font: chars.font = cw.valueOr(m_defaultFont); break;
    case Word::FontSize: {
        // Sizes of zero or below are ignored; larger ones are clamped, so \fs5000 gives 3276 half
        // points.
        const int halfPoints = cw.valueOr(24);
        if (halfPoints > 0)
            chars.halfPoints = std::min(halfPoints, MaxHalfPoints);
        break;
    }
    case Word::Bold: chars.bold = cw.switchedOn(); break;
    case Word::Italic: chars.italic = cw.switchedOn(); break;
    case Word::Underline: chars.underline = cw.switchedOn(); break;
    case Word::UnderlineNone: chars.underline = false; break;
    case Word::Strike: chars.strike = cw.switchedOn(); break;
    // A negative colour index becomes 0.
    case Word::Color: chars.color = std::max(0, cw.valueOr(0)); break;
    case Word::Up: chars.offsetTwips = halfPointOffset * 10; break;
    case Word::Down: chars.offsetTwips = -halfPointOffset * 10; break;
    case Word::DefaultFont: m_defaultFont = cw.valueOr(0); break;
    default: break;
    }
}

void RtfParser::binaryData(const ControlWord &word)
{
    // \binN takes the N raw bytes after the word; readWord has already consumed its delimiting
    // space.
    const qsizetype length = word.valueOr(0);
    if (length <= 0)
        return;
    // A length longer than the data left fails.
    if (length > m_data.size() - m_pos) {
        fail(RtfReadErrors::EndsInBinaryData, m_pos);
        return;
    }
    const QByteArray bytes = m_data.mid(m_pos, length);
    if (destination() == Destination::Picture && m_picture)
        m_picture->data.append(bytes);
    else if (destination() == Destination::ObjectData && m_object)
        m_object->oleData.append(bytes);
    m_pos += length;
}

// After \uN the next characters are the fallback for readers without
// Unicode; they are dropped.
bool RtfParser::skipsCharacter()
{
    if (m_skipCount <= 0)
        return false;
    --m_skipCount;
    return true;
}

void RtfParser::textByte(char byte, bool raw)
{
    if (skipsCharacter())
        return;
    switch (destination()) {
    case Destination::Body:
        m_pendingBytes.append(byte);
        // Two bytes make a character at most: a long stretch of plain text
        // is refused before it is decoded.
        if (m_pendingBytes.size() / 2 > m_limits.characters - m_document.size())
            refuse(RtfLimit::Characters, m_limits.characters);
        break;
    case Destination::FontTable:
        // Only a raw ';' ends a font entry; other bytes build the name and count towards its
        // limit.
        if (raw && byte == ';') {
            commitFontEntry();
        } else {
            m_entryBytes.append(byte);
            keepFontNameWithinLimit();
        }
        break;
    case Destination::ColorTable:
        // The colour table acts only on ';'; the components come from \red, \green and \blue.
        if (raw && byte == ';')
            commitColor();
        break;
    case Destination::Picture:
    case Destination::ObjectData:
        // Picture and object data are hex text; hexDigit ignores spaces, line ends and other
        // non-hex bytes.
        hexDigit(byte);
        break;
    case Destination::ObjectClass:
        if (m_object)
            m_object->oleClass.append(byte);
        break;
    default:
        break;
    }
}

void RtfParser::hexDigit(char c)
{
    const int value = hexDigitValue(c);
    if (value < 0)
        return;
    if (m_hexHigh < 0) {
        m_hexHigh = value;
        return;
    }
    const char byte = static_cast<char>(m_hexHigh * 16 + value);
    m_hexHigh = -1;
    // Called only in Picture and ObjectData destinations, so the else branch writes object data.
    if (destination() == Destination::Picture && m_picture)
        m_picture->data.append(byte);
    else if (m_object)
        m_object->oleData.append(byte);
}

void RtfParser::emitText(const QString &text)
{
    if (destination() == Destination::FontTable) {
        // Pending name bytes are decoded first, so the character lands after them.
        m_entryName += decodeBytes(std::exchange(m_entryBytes, {}), m_entryCharset);
        m_entryName += text;
        keepFontNameWithinLimit();
    } else if (destination() == Destination::Body) {
        // Flushing first puts buffered bytes ahead of this text in the document.
        flushText();
        m_document.appendText(text, resolve(group().chars));
        // Remembered so that finishDocument can tell whether the text ends in a paragraph mark.
        // Text in other destinations is dropped.
        if (text == u"\r\n")
            m_lastParagraphEnd = m_document.size();
        keepWithinLimits();
    }
}

void RtfParser::flushText()
{
    if (m_pendingBytes.isEmpty() || m_groups.empty())
        return;
    const CharState &chars = group().chars;
    const int font = chars.font >= 0 ? chars.font : m_defaultFont;
    // A font missing from the table decodes as charset 128, which is Cp932.
    const int charset = m_fonts.contains(font) ? m_fonts.value(font).charset : 128;
    m_document.appendText(decodeBytes(std::exchange(m_pendingBytes, {}), charset), resolve(chars));
    keepWithinLimits();
}

// Stops reading at the first character, paragraph, format or object past
// the limits, so that a file far beyond them costs no more than they do.
void RtfParser::keepWithinLimits()
{
    const QString &text = m_document.text();
    // Every '\n' counts as a paragraph, including one that arrived as a hex escape.
    m_paragraphs += std::count(text.cbegin() + m_paragraphsCountedTo, text.cend(), u'\n');
    m_paragraphsCountedTo = text.size();
    // The first limit passed is the one reported, in this order.
    if (m_document.size() > m_limits.characters)
        refuse(RtfLimit::Characters, m_limits.characters);
    else if (m_paragraphs > m_limits.paragraphs)
        refuse(RtfLimit::Paragraphs, m_limits.paragraphs);
    else if (m_document.formatCount() > m_limits.formats)
        refuse(RtfLimit::Formats, m_limits.formats);
    else if (m_objects > m_limits.objects)
        refuse(RtfLimit::Objects, m_limits.objects);
}

void RtfParser::refuse(RtfLimit limit, qsizetype most)
{
    // A refusal is about the content as a whole, so it carries no byte position.
    fail(RtfReadErrors::limitPassed(limit, most), -1);
}

// A name is refused as it grows past the limit, counted in bytes not yet
// decoded too (a character takes one or two), so that no name longer than
// that is ever decoded or copied into the formats.
void RtfParser::keepFontNameWithinLimit()
{
    // A name of 30 characters with 3 undecoded bytes counts as 32.
    if (m_entryName.size() + (m_entryBytes.size() + 1) / 2 > m_limits.fontNameLength)
        refuse(RtfLimit::FontNameLength, m_limits.fontNameLength);
}

void RtfParser::commitFontEntry()
{
    m_entryName += decodeBytes(std::exchange(m_entryBytes, {}), m_entryCharset);
    // Checked again after decoding: Latin-1 gives one character for each byte, more than the
    // estimate of one for two bytes.
    if (m_entryName.size() > m_limits.fontNameLength) {
        refuse(RtfLimit::FontNameLength, m_limits.fontNameLength);
        return;
    }
    // An entry with an empty name is dropped; a later entry with the same number replaces an
    // earlier one.
    if (!m_entryName.isEmpty())
        m_fonts.insert(m_entryNumber, {std::exchange(m_entryName, {}), m_entryCharset});
}

void RtfParser::commitColor()
{
    // Every ';' adds an entry, so the indices follow the table's order.
    m_colors.append(m_colorGiven ? qRgb(m_red, m_green, m_blue) : qRgb(0, 0, 0));
    m_red = m_green = m_blue = 0;
    m_colorGiven = false;
}

void RtfParser::startPicture()
{
    const Destination outer = destination();
    // A second picture while one is open, or a picture outside the text or a \result, skips its
    // group.
    if (m_picture || (outer != Destination::Body && outer != Destination::Result)) {
        group().destination = Destination::Skip;
        return;
    }
    m_picture.emplace();
    m_pictureDepth = m_groups.size();
    m_pictureInResult = outer == Destination::Result;
    m_hexHigh = -1;
    group().destination = Destination::Picture;
}

void RtfParser::finishPicture()
{
    // m_picture is cleared here, so a later \pict can start a new one.
    EmbeddedPicture picture = EmbeddedPicture::fromRtf(std::move(*m_picture));
    m_picture.reset();
    // A \result picture becomes its object's picture, and is dropped if no object is open.
    if (m_pictureInResult) {
        if (m_object)
            m_object->picture = std::move(picture);
        return;
    }
    auto object = std::make_shared<EmbeddedObject>();
    object->picture = std::move(picture);
    m_document.appendObject(std::move(object), resolve(group().chars));
    // Counted after it is appended, so the first object past the limit fails the read.
    ++m_objects;
    keepWithinLimits();
}

void RtfParser::startObject()
{
    // A nested object, or an object outside the text, skips its group.
    if (m_object || destination() != Destination::Body) {
        group().destination = Destination::Skip;
        return;
    }
    m_object.emplace();
    m_object->kind = EmbeddedObject::Kind::OleObject;
    // The object starts with what fromRtf makes of empty data; a picture in its \result replaces
    // it.
    m_object->picture = EmbeddedPicture::fromRtf({});
    m_objectDepth = m_groups.size();
    m_objectChars = group().chars;
    group().destination = Destination::Object;
}

void RtfParser::finishObject()
{
    auto object = std::make_shared<EmbeddedObject>(std::move(*m_object));
    m_object.reset();
    m_document.appendObject(std::move(object), resolve(m_objectChars));
    ++m_objects;
    keepWithinLimits();
}

CharFormat RtfParser::resolve(const CharState &chars) const
{
    CharFormat format;
    const int font = chars.font >= 0 ? chars.font : m_defaultFont;
    // The font is looked up by index, then the default font's entry; if neither has a name, the
    // box's default font name is used.
    format.fontName = m_fonts.value(font, m_fonts.value(m_defaultFont)).name;
    if (format.fontName.isEmpty())
        format.fontName = m_defaultFontName;
    // Half points to points: 25 gives 12.5.
    format.sizePt = chars.halfPoints / 2.0;
    format.bold = chars.bold;
    format.italic = chars.italic;
    format.underline = chars.underline;
    format.strikeThru = chars.strike;
    format.color = chars.color < m_colors.size() ? m_colors.at(chars.color) : qRgb(0, 0, 0);
    format.charOffsetTwips = chars.offsetTwips;
    return format;
}

// A whole box's last "\par" is its final paragraph mark, not a line end.
void RtfParser::finishDocument()
{
    const qsizetype size = m_document.size();
    // Only a whole-box read whose text ends in "\r\n" drops that pair, giving its format to the
    // end mark: "abc\par}" reads as "abc". A paste keeps the pair as text.
    if (m_scope == RtfScope::WholeDocument && size >= 2 && m_lastParagraphEnd == size) {
        m_document.setEndMarkFormat(m_document.formatAt(size - 2));
        m_document.remove(size - 2, 2);
    } else {
        // Otherwise the end mark takes the outermost group's format at its close.
        m_document.setEndMarkFormat(m_closingFormat);
    }
    m_document.squeeze();
}

} // namespace

RtfReadResult readRtf(const QByteArray &data, const QString &defaultFontName, RtfScope scope,
                      const RtfLimits &limits)
{
    // Each call builds a new parser, so no state carries from one read to the next.
    return RtfParser(data, defaultFontName, scope, limits).run();
}

} // namespace platform
