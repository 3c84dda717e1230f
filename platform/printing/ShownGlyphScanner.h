#pragma once

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <string>
#include <vector>

namespace platform {

namespace printing {

// One glyph shown by a page's content: the font it is shown in and its
// code (Qt writes two-byte codes, one per glyph).
struct ShownGlyph
{
    QPDFObjGen font;
    unsigned code = 0;

    friend bool operator==(const ShownGlyph &, const ShownGlyph &) = default;
};

// Collects the glyphs the text operators of a content stream show, in
// order, as the stream's decoded data is piped into it a piece at a time:
// a page of outlines runs to tens of megabytes of content, which is then
// never held whole, nor turned into an object per number. It reads the
// content as qpdf's content parser does, operands and operators, and keeps
// only what the text operators need: the names, the strings and the
// strings of a top-level array.
class ShownGlyphScanner : public Pipeline
{
public:
    // resources: the page's resource dictionary, whose fonts the content
    // names.
    explicit ShownGlyphScanner(QPDFObjectHandle resources);

    void write(unsigned char const *data, size_t length) override;
    void finish() override;

    const std::vector<ShownGlyph> &glyphs() const { return m_glyphs; }
    // False when a glyph was shown in a font that is not a two-byte one.
    bool understood() const { return m_understood; }

private:
    enum class State {
        Between,       // between tokens
        Comment,       // after '%' to the line's end
        Word,          // a run of regular characters: a number, keyword or operator
        Name,          // after '/'
        LiteralString, // after '('
        HexString,     // after '<' that did not open a dictionary
        LessThan,      // after '<': a hex string or "<<"
        GreaterThan,   // after '>' outside a hex string: ">>" or a stray '>'
        InlineImage,   // the data after "ID", up to "EI"
    };
    enum class Kind { Name, String, Array, Other };
    struct Operand
    {
        Kind kind = Kind::Other;
        std::string value;                // a name's (with its '/') or a string's bytes
        std::vector<std::string> strings; // an array's top-level strings
    };

    void take(unsigned char c);
    void between(unsigned char c);
    void literal(unsigned char c);
    void hex(unsigned char c);
    void inlineImage(unsigned char c);
    void endWord();
    void endName();

    void operand(Kind kind, std::string value = {});
    void open(char bracket);
    void close();
    void runOperator(const std::string &op);
    void selectFont(const std::string &name);
    void show(const std::string &bytes);

    QPDFObjectHandle m_fonts;
    QPDFObjGen m_font;
    std::vector<Operand> m_operands;
    std::vector<char> m_open; // the arrays ('[') and dictionaries ('<') open, outermost first
    std::vector<ShownGlyph> m_glyphs;
    bool m_understood = true;

    State m_state = State::Between;
    std::string m_token;    // the word, name or string being read
    int m_depth = 0;        // of parentheses within a literal string
    int m_escape = 0;       // within a literal string: 0, 1 after '\', 3 to 5 after 1 to 3 octal digits
    int m_octal = 0;        // the octal escape's value so far
    bool m_afterCr = false; // a CR just ended a line in a literal string (its LF belongs to it)
    int m_hexDigit = -1;    // the first digit of a hex string's pair, while waiting for the second
    int m_imageMatch = 0;        // of whitespace, 'E', 'I' that may end an inline image
    bool m_imageStarted = false; // the whitespace after "ID" was skipped
};

} // namespace printing

} // namespace platform
