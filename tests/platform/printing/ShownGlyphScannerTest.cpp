// The glyphs the text operators of a page's content show, read from the
// content a piece at a time.
#include "platform/printing/ShownGlyphScanner.h"

#include <qpdf/QPDF.hh>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace printing = platform::printing;
using printing::ShownGlyph;
using printing::ShownGlyphScanner;

namespace {

// One content-stream fragment. The scanner is run on it against resources where /F1 is the
// two-byte font and /F2 a simple one.
struct Case
{
    const char *name;
    std::string content;
    // Each code is two bytes read big-endian, so the string (ab) gives 0x61 * 256 + 0x62 = 0x6162.
    std::vector<unsigned> codes; // shown in the two-byte font
    // False where the scanner must report content it could not follow: an unknown or non-two-byte
    // font, or a string of odd length.
    bool understood = true;
};

const std::vector<Case> &cases()
{
    using namespace std::string_literals;
    // The octal case is traced as follows. \1, \001, 2, \123, 4 and 5 give the bytes 01 01 32 53
    // 34 35, so the codes are 0x0101, 0x3253 and 0x3435. In the hex case, < 41 4 > pads its odd
    // digit to 41 40, giving 0x4140.
    static const std::vector<Case> all = {
        {"as Qt writes text", "BT\n/F1 12 Tf\n1 0 0 -1 10 20 Tm\n<00410042> Tj\nET\n", {0x41, 0x42}},
        {"a text array's strings, not a nested array's",
         "/F1 1 Tf [<0001> -120 (\\000\\002) [<0003>] <</K <0004>>>] TJ",
         {1, 2}},
        {"octal escapes of one to three digits", "/F1 1 Tf (\\1\\0012\\12345) Tj", {0x0101, 0x3253, 0x3435}},
        {"escapes, nested parentheses and joined lines",
         "/F1 1 Tf (\\(\\)) Tj (()) Tj (\\q\\r) Tj (a\\\nb) Tj (c\\\r\nd) Tj",
         {0x2829, 0x2829, 0x710D, 0x6162, 0x6364}},
        {"line ends in a string read as LF", "/F1 1 Tf (\r\n\r) Tj (\n\n) Tj", {0x0A0A, 0x0A0A}},
        {"hex strings: spaces skipped, an odd digit padded",
         "/F1 1 Tf < 41 4 > Tj <0a0B> Tj",
         {0x4140, 0x0A0B}},
        {"comments, and a percent sign in a string", "/F1 1 Tf % (zz) Tj\n(ab) Tj (%a) Tj", {0x6162, 0x2561}},
        {"a dictionary operand holding a hex string",
         "/F1 1 Tf /Span <</ActualText <FEFF>>> BDC <0005> Tj EMC",
         {5}},
        {"the quote operators show their last operand", "/F1 1 Tf (ab) ' 1 2 (cd) \"", {0x6162, 0x6364}},
        {"an operator takes the operands before it", "/F1 1 Tf <0001> q Tj <0002> 3 Tj", {}},
        {"a font named with escapes", "/F#31 1 Tf <0007> Tj", {7}},
        {"an inline image's data is skipped", "/F1 1 Tf BI /W 1 /H 1 ID \x01(zz) Tj\nEI <0009> Tj"s, {9}},
        {"tokens end at the end of the data", "/F1 1 Tf <0006> Tj <0007> Tj (ab", {6, 7}},
        {"a font that is not two-byte", "/F2 1 Tf <0001> Tj /F1 1 Tf <0002> Tj", {2}, false},
        {"a font the page does not have", "/F9 1 Tf <0001> Tj", {}, false},
        {"an odd-length string", "/F1 1 Tf <000102> Tj", {}, false},
    };
    return all;
}

class ShownGlyphScannerTest : public ::testing::Test
{
protected:
    // Rebuilt by SetUp for each test, so each test starts from a fresh empty PDF.
    QPDF pdf;
    QPDFObjectHandle twoByte;
    QPDFObjectHandle resources;

    void SetUp() override
    {
        pdf.emptyPDF();
        // The font is made indirect because a shown glyph is identified by its font's object and
        // generation pair, which the expected glyphs take from twoByte.
        twoByte = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type0 /Encoding /Identity-H /BaseFont /A >>"));
        const QPDFObjectHandle simple = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
        QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/F1", twoByte);
        fonts.replaceKey("/F2", simple);
        resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/Font", fonts);
    }

    struct Scanned
    {
        std::vector<ShownGlyph> glyphs;
        bool understood = false;
    };

    // The content handed over in pieces of the given size (all at once
    // when 0).
    Scanned scan(const std::string &content, size_t piece)
    {
        ShownGlyphScanner scanner(resources);
        const auto *bytes = reinterpret_cast<const unsigned char *>(content.data());
        // A piece of 0 means the whole content in one write. For example, 10 bytes in pieces of 4
        // are written as 4, 4 and 2.
        const size_t step = piece == 0 ? std::max<size_t>(content.size(), 1) : piece;
        for (size_t at = 0; at < content.size(); at += step)
            scanner.write(bytes + at, std::min(step, content.size() - at));
        // finish comes after the last write so that a token ending at the very end of the data is
        // still taken, as in the "(ab" case.
        scanner.finish();
        return {scanner.glyphs(), scanner.understood()};
    }
};

} // namespace

TEST_F(ShownGlyphScannerTest, ReadsTheShownGlyphsAsQpdfParsesTheContent)
{
    for (const Case &c : cases()) {
        std::vector<ShownGlyph> expected;
        for (unsigned code : c.codes)
            expected.push_back({twoByte.getObjGen(), code});
        // Every way the data can be cut between its writes.
        for (size_t piece : {size_t(0), size_t(1), size_t(2), size_t(5)}) {
            const Scanned scanned = scan(c.content, piece);
            EXPECT_EQ(scanned.glyphs, expected) << c.name << ", in pieces of " << piece;
            EXPECT_EQ(scanned.understood, c.understood) << c.name << ", in pieces of " << piece;
        }
    }
}

// The scanner stands in for qpdf's own content parser: on the same content
// both find the same glyphs.
TEST_F(ShownGlyphScannerTest, FindsWhatQpdfsParserFinds)
{
    // Operands collect until an operator arrives. Tj, ' and " record their last operand if it is a
    // string. TJ records only the strings directly inside its array, so nested arrays and
    // dictionaries add nothing.
    class Operators : public QPDFObjectHandle::ParserCallbacks
    {
    public:
        std::vector<QPDFObjectHandle> operands;
        std::vector<std::string> shown;
        void handleObject(QPDFObjectHandle object) override
        {
            if (!object.isOperator()) {
                operands.push_back(object);
                return;
            }
            const std::string op = object.getOperatorValue();
            if ((op == "Tj" || op == "'" || op == "\"") && !operands.empty() && operands.back().isString())
                shown.push_back(operands.back().getStringValue());
            else if (op == "TJ" && !operands.empty() && operands.back().isArray())
                for (QPDFObjectHandle item : operands.back().getArrayAsVector())
                    if (item.isString())
                        shown.push_back(item.getStringValue());
            // Operands are cleared at every operator, so in "<0001> q Tj" the q takes the string
            // and Tj shows nothing.
            operands.clear();
        }
        void handleEOF() override {}
    };
    for (const Case &c : cases()) {
        // Only what shows in the two-byte font, as qpdf reads it.
        Operators parsed;
        QPDFObjectHandle::parseContentStream(pdf.newStream(c.content), &parsed);
        std::vector<unsigned> codes;
        bool whole = true;
        for (const std::string &bytes : parsed.shown) {
            // A string with an odd byte count clears whole. The loop bound below drops its last
            // byte.
            whole = whole && bytes.size() % 2 == 0;
            for (size_t i = 0; i + 1 < bytes.size(); i += 2)
                codes.push_back((unsigned char)bytes[i] * 256u + (unsigned char)bytes[i + 1]);
        }
        // Only fully understood cases are compared, because this callback ignores Tf and would
        // count strings shown in other fonts.
        if (!c.understood)
            continue; // strings in other fonts are not shown
        std::vector<unsigned> scanned;
        for (const ShownGlyph &glyph : scan(c.content, 0).glyphs)
            scanned.push_back(glyph.code);
        EXPECT_TRUE(whole) << c.name;
        EXPECT_EQ(scanned, codes) << c.name;
    }
}
