/*
 * Reads a PDF content stream as a qpdf pipeline, one byte at a time, through a state machine.
 * Words, names and strings pile up as operands until a word that is not a number, boolean or null
 * runs as an operator. Tf picks the font, and Tj, ', " and TJ record each two-byte code shown
 * while that font is an indirect Type0 font with Identity-H encoding. Text shown under any other
 * font, or with an odd byte count, clears m_understood. Inline image data is skipped up to EI, and
 * finish must be called to flush a token cut off at the end of the stream.
 */
#include "platform/printing/ShownGlyphScanner.h"

#include "platform/base/HexDigits.h"

namespace platform {

namespace printing {

namespace {

bool isWhitespace(unsigned char c)
{
    // NUL counts as white space here, along with the usual space and line characters.
    return c == 0 || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool isDelimiter(unsigned char c)
{
    switch (c) {
    case '(':
    case ')':
    case '<':
    case '>':
    case '[':
    case ']':
    case '{':
    case '}':
    case '/':
    case '%':
        return true;
    default:
        return false;
    }
}

bool isRegular(unsigned char c)
{
    return !isWhitespace(c) && !isDelimiter(c);
}

// An integer or a real: a sign, digits and at most one point.
bool isNumber(const std::string &word)
{
    // A lone sign has no digits and so is not a number. "-.5" is a number, while "1.2.3" and "1e5"
    // are not.
    size_t at = word.empty() || (word[0] != '+' && word[0] != '-') ? 0 : 1;
    bool digits = false;
    bool point = false;
    for (; at < word.size(); ++at) {
        if (word[at] >= '0' && word[at] <= '9')
            digits = true;
        else if (word[at] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

// A name's "#xx" escapes decoded, as qpdf names it.
std::string decodedName(const std::string &raw)
{
    // The raw text comes without its slash, and the slash is put back so the result matches font
    // dictionary keys.
    std::string name = "/";
    for (size_t at = 0; at < raw.size(); ++at) {
        // Two hex digits must follow the '#'; otherwise the '#' is kept as it stands.
        if (raw[at] == '#' && at + 2 < raw.size() && hexDigitValue(raw[at + 1]) >= 0
            && hexDigitValue(raw[at + 2]) >= 0) {
            name += char(hexDigitValue(raw[at + 1]) * 16 + hexDigitValue(raw[at + 2]));
            at += 2;
        } else {
            name += raw[at];
        }
    }
    return name;
}

} // namespace

// When the resources are not a dictionary, m_fonts is null and selectFont finds no font.
ShownGlyphScanner::ShownGlyphScanner(QPDFObjectHandle resources)
    : Pipeline("shown glyphs", nullptr)
    , m_fonts(resources.isDictionary() ? resources.getKey("/Font") : QPDFObjectHandle::newNull())
{
}

void ShownGlyphScanner::write(unsigned char const *data, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        take(data[i]);
}

void ShownGlyphScanner::finish()
{
    switch (m_state) {
    case State::Word:
        endWord();
        break;
    case State::Name:
        endName();
        break;
    case State::LessThan:
    case State::GreaterThan:
    case State::LiteralString:
    case State::HexString:
        // A string or bracket left unclosed counts as one operand that shows nothing.
        operand(Kind::Other); // cut off by the end
        break;
    case State::InlineImage:
        // Data ending right after "EI" still closes the image.
        if (m_imageMatch == 3)
            runOperator("EI");
        break;
    case State::Between:
    case State::Comment:
        break;
    }
    m_state = State::Between;
}

void ShownGlyphScanner::take(unsigned char c)
{
    switch (m_state) {
    case State::Between:
        between(c);
        return;
    case State::Comment:
        if (c == '\r' || c == '\n')
            m_state = State::Between;
        return;
    case State::Word:
        if (isRegular(c)) {
            m_token += char(c);
            return;
        }
        // endWord switches to InlineImage when the word was ID.
        endWord();
        // The white space that ends "ID" starts the image's data.
        if (m_state == State::InlineImage)
            inlineImage(c);
        else
            between(c);
        return;
    case State::Name:
        if (isRegular(c)) {
            m_token += char(c);
            return;
        }
        endName();
        between(c);
        return;
    case State::LiteralString:
        literal(c);
        return;
    case State::HexString:
        hex(c);
        return;
    case State::LessThan:
        // "<<" opens a dictionary, tracked like a bracket so that its contents do not become
        // operands of their own.
        if (c == '<') {
            m_state = State::Between;
            open('<');
            return;
        }
        // The character after a lone '<' is already the first of the hex string.
        m_state = State::HexString;
        m_token.clear();
        m_hexDigit = -1;
        hex(c);
        return;
    case State::GreaterThan:
        m_state = State::Between;
        // ">>" closes a dictionary.
        if (c == '>') {
            close();
            return;
        }
        operand(Kind::Other); // a stray '>'
        between(c);
        return;
    case State::InlineImage:
        inlineImage(c);
        return;
    }
}

void ShownGlyphScanner::between(unsigned char c)
{
    m_state = State::Between;
    if (isWhitespace(c))
        return;
    switch (c) {
    case '%':
        m_state = State::Comment;
        return;
    case '(':
        m_state = State::LiteralString;
        m_token.clear();
        m_depth = 0;
        m_escape = 0;
        m_afterCr = false;
        return;
    case '<':
        m_state = State::LessThan;
        return;
    case '>':
        m_state = State::GreaterThan;
        return;
    case '[':
        open('[');
        return;
    case ']':
        close();
        return;
    case '/':
        m_state = State::Name;
        m_token.clear();
        return;
    // A stray ')', '{' or '}' still counts as an operand.
    case ')':
    case '{':
    case '}':
        operand(Kind::Other);
        return;
    default:
        m_state = State::Word;
        m_token.assign(1, char(c));
        return;
    }
}

// A literal string's escapes and line ends read as qpdf reads them: a CR
// or CR LF ends a line as an LF does, a backslash before a line end joins
// the lines, and one before any other character but the escapes is dropped.
void ShownGlyphScanner::literal(unsigned char c)
{
    // An LF right after a CR is swallowed, whether the CR was written out or escaped.
    if (m_afterCr) {
        m_afterCr = false;
        if (c == '\n')
            return;
    }
    // m_escape counts the octal digits: 3 after the first, 4 after the second, and the third ends
    // the escape. For example, "\101" gives 65, and "\777" (511) keeps 511 % 256 = 255.
    if (m_escape >= 2) {
        // 1 to 3 octal digits.
        if (c >= '0' && c <= '7') {
            m_octal = 8 * m_octal + (c - '0');
            if (++m_escape < 5)
                return;
            m_token += char(m_octal % 256);
            m_escape = 0;
            return;
        }
        // A shorter octal escape ends at the first non-digit, which is then read as usual below.
        m_token += char(m_octal % 256);
        m_escape = 0;
    } else if (m_escape == 1) {
        m_escape = 0;
        switch (c) {
        case 'n':
            m_token += '\n';
            return;
        case 'r':
            m_token += '\r';
            return;
        case 't':
            m_token += '\t';
            return;
        case 'b':
            m_token += '\b';
            return;
        case 'f':
            m_token += '\f';
            return;
        case '\n':
            return;
        case '\r':
            m_afterCr = true;
            return;
        default:
            if (c >= '0' && c <= '7') {
                m_escape = 3;
                m_octal = c - '0';
                return;
            }
            // The backslash is dropped and the character kept, so "\(" gives "(".
            m_token += char(c);
            return;
        }
    }
    switch (c) {
    case '\\':
        m_escape = 1;
        return;
    case '(':
        ++m_depth;
        m_token += char(c);
        return;
    case ')':
        // Nested pairs of parentheses stay in the string; only an unmatched ')' ends it.
        if (m_depth == 0) {
            m_state = State::Between;
            operand(Kind::String, std::move(m_token));
            m_token.clear();
            return;
        }
        --m_depth;
        m_token += char(c);
        return;
    case '\r':
        // A CR is stored as an LF.
        m_token += '\n';
        m_afterCr = true;
        return;
    default:
        m_token += char(c);
        return;
    }
}

// Pairs of hex digits, white space between them ignored, an odd last
// digit followed by 0; any other character makes a bad token.
void ShownGlyphScanner::hex(unsigned char c)
{
    if (const int value = hexDigitValue(c); value >= 0) {
        if (m_hexDigit < 0) {
            m_hexDigit = value;
        } else {
            m_token += char(m_hexDigit * 16 + value);
            m_hexDigit = -1;
        }
        return;
    }
    if (isWhitespace(c))
        return;
    m_state = State::Between;
    // Any other character makes the token bad; it becomes an operand that shows nothing, and the
    // character itself is dropped.
    if (c != '>') {
        operand(Kind::Other);
        return;
    }
    // An odd last digit is padded, so "<ABC>" gives the bytes 0xAB and 0xC0.
    if (m_hexDigit >= 0)
        m_token += char(m_hexDigit * 16);
    operand(Kind::String, std::move(m_token));
    m_token.clear();
}

// The data of an inline image runs from the character after the white
// space that ends "ID" to "EI" between white space and a delimiter.
void ShownGlyphScanner::inlineImage(unsigned char c)
{
    // The first character reached here is the white space that ended ID, and it is skipped.
    if (!m_imageStarted) {
        m_imageStarted = true;
        return;
    }
    // "EI" must be followed by white space or a delimiter; otherwise the search starts over.
    if (m_imageMatch == 3) {
        if (isWhitespace(c) || isDelimiter(c)) {
            m_state = State::Between;
            runOperator("EI");
            between(c);
            return;
        }
        m_imageMatch = 0;
    }
    // The match starts at 1 after ID, so data that opens with "EI" and a delimiter also ends the
    // image.
    if (isWhitespace(c))
        m_imageMatch = 1;
    else if (c == 'E' && m_imageMatch == 1)
        m_imageMatch = 2;
    else if (c == 'I' && m_imageMatch == 2)
        m_imageMatch = 3;
    else
        m_imageMatch = 0;
}

void ShownGlyphScanner::endWord()
{
    m_state = State::Between;
    // Inside brackets every word is an operand. At the top level, a word that is not a number,
    // boolean or null runs as an operator.
    if (!m_open.empty() || isNumber(m_token) || m_token == "true" || m_token == "false" || m_token == "null")
        operand(Kind::Other);
    else
        runOperator(m_token);
}

void ShownGlyphScanner::endName()
{
    m_state = State::Between;
    operand(Kind::Name, decodedName(m_token));
}

void ShownGlyphScanner::operand(Kind kind, std::string value)
{
    if (m_open.empty()) {
        m_operands.push_back({kind, std::move(value), {}});
        return;
    }
    // A text array's strings; what nests deeper shows nothing.
    if (kind == Kind::String && m_open.size() == 1 && m_open.front() == '[')
        m_operands.back().strings.push_back(std::move(value));
}

void ShownGlyphScanner::open(char bracket)
{
    // Only the outermost bracket adds an operand; a dictionary adds one that shows nothing.
    if (m_open.empty())
        m_operands.push_back({bracket == '[' ? Kind::Array : Kind::Other, {}, {}});
    m_open.push_back(bracket);
}

void ShownGlyphScanner::close()
{
    if (m_open.empty())
        operand(Kind::Other); // a stray closing bracket
    else
        m_open.pop_back();
}

void ShownGlyphScanner::runOperator(const std::string &op)
{
    // Tf takes its first operand, as in "/F1 12 Tf". The show operators take the last one, which
    // for " is the string after its two numbers.
    if (op == "Tf" && !m_operands.empty() && m_operands.front().kind == Kind::Name) {
        selectFont(m_operands.front().value);
    } else if ((op == "Tj" || op == "'" || op == "\"") && !m_operands.empty()) {
        if (m_operands.back().kind == Kind::String)
            show(m_operands.back().value);
    } else if (op == "TJ" && !m_operands.empty() && m_operands.back().kind == Kind::Array) {
        for (const std::string &bytes : m_operands.back().strings)
            show(bytes);
    }
    // Operands are cleared after every operator, known or not.
    m_operands.clear();
    if (op == "ID") {
        m_state = State::InlineImage;
        m_imageStarted = false;
        m_imageMatch = 1;
    }
}

void ShownGlyphScanner::selectFont(const std::string &name)
{
    // Cleared first, so a missing or unsuited font leaves no font selected and its text counts as
    // not understood.
    m_font = QPDFObjGen();
    if (!m_fonts.isDictionary() || !m_fonts.hasKey(name))
        return;
    QPDFObjectHandle font = m_fonts.getKey(name);
    // Only an indirect font has an object id to record with the glyphs.
    if (font.isIndirect() && font.isDictionary() && font.getKey("/Subtype").isNameAndEquals("/Type0")
        && font.getKey("/Encoding").isNameAndEquals("/Identity-H"))
        m_font = font.getObjGen();
}

void ShownGlyphScanner::show(const std::string &bytes)
{
    // The string is skipped whole; none of its bytes are recorded.
    if (!m_font.isIndirect() || bytes.size() % 2 != 0) {
        m_understood = false;
        return;
    }
    for (size_t i = 0; i < bytes.size(); i += 2)
        m_glyphs.push_back({m_font, (unsigned char)bytes[i] * 256u + (unsigned char)bytes[i + 1]});
}

} // namespace printing

} // namespace platform
