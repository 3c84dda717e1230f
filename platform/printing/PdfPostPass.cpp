#include "platform/printing/PdfPostPass.h"

#include "platform/printing/FileWindowSource.h"
#include "platform/printing/ShownGlyphScanner.h"

#include <QCryptographicHash>
#include <QFile>
#include <QIODevice>

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace platform {

namespace printing {

namespace {

// qpdf's output into a Qt device.
class DevicePipeline : public Pipeline
{
public:
    explicit DevicePipeline(QIODevice &device)
        : Pipeline("Qt device", nullptr)
        , m_device(device)
    {
    }
    void write(unsigned char const *data, size_t length) override
    {
        errno = 0;
        if (m_device.write(reinterpret_cast<const char *>(data), qint64(length)) != qint64(length)) {
            m_failed = true;
            m_errorNumber = errno;
            throw std::runtime_error(m_device.errorString().toStdString());
        }
    }
    void finish() override {}
    bool failed() const { return m_failed; }
    int errorNumber() const { return m_errorNumber; }

private:
    QIODevice &m_device;
    bool m_failed = false;
    int m_errorNumber = 0;
};

// Characters per code of one font, and the glyph each code was seen as.
struct FontText
{
    std::map<unsigned, QString> texts;
    std::map<unsigned, quint32> glyphOfCode;
    std::map<quint32, unsigned> codeOfGlyph;
};

// Pairs what a page showed with what it recorded, glyph for glyph. Only a
// page whose pairing is consistent (one glyph per code and one code per
// glyph throughout the document) adds to the fonts' texts.
void learnPageText(const std::vector<ShownGlyph> &shown, const QList<GlyphTextRecorder::Glyph> &recorded,
                   std::map<QPDFObjGen, FontText> &fonts)
{
    if (shown.size() != size_t(recorded.size()))
        return;
    std::map<QPDFObjGen, FontText> learnt = fonts;
    for (size_t i = 0; i < shown.size(); ++i) {
        FontText &font = learnt[shown[i].font];
        const unsigned code = shown[i].code;
        const quint32 glyph = recorded[qsizetype(i)].glyphId;
        const auto [byCode, newCode] = font.glyphOfCode.emplace(code, glyph);
        const auto [byGlyph, newGlyph] = font.codeOfGlyph.emplace(glyph, code);
        if (byCode->second != glyph || byGlyph->second != code)
            return;
        if (!recorded[qsizetype(i)].text.isEmpty())
            font.texts.emplace(code, recorded[qsizetype(i)].text);
    }
    fonts = std::move(learnt);
}

// A stream's data into a hash, a piece at a time.
class HashPipeline : public Pipeline
{
public:
    explicit HashPipeline(QCryptographicHash &hash)
        : Pipeline("hash", nullptr)
        , m_hash(hash)
    {
    }
    void write(unsigned char const *data, size_t length) override
    {
        m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(length)));
    }
    void finish() override {}

private:
    QCryptographicHash &m_hash;
};

// The key under which pages are the same: their content and resources.
QByteArray pageKey(QPDFObjectHandle page, QPDFObjectHandle contents)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    HashPipeline data(hash);
    if (!contents.pipeStreamData(&data, nullptr, 0, qpdf_dl_none))
        throw std::runtime_error("a content stream could not be read");
    QPDFObjectHandle dictionary = contents.getDict().shallowCopy();
    dictionary.removeKey("/Length");
    hash.addData(QByteArray::fromStdString(dictionary.unparse()));
    hash.addData(QByteArray::fromStdString(page.getKey("/Resources").unparseResolved()));
    return hash.result();
}

// ---- ToUnicode maps

QString hexUtf16(const QString &text)
{
    QString hex;
    for (QChar c : text)
        hex += QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return hex;
}

QString textOfHex(const std::string &hex)
{
    QString text;
    for (size_t i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(char16_t(std::stoul(hex.substr(i, 4), nullptr, 16)));
    return text;
}

// The entries of a ToUnicode map: its bfchar and bfrange sections.
std::map<unsigned, QString> readToUnicode(const std::string &cmap)
{
    std::vector<std::string> tokens;
    for (size_t i = 0; i < cmap.size();) {
        const char c = cmap[i];
        if (c == '<') {
            const size_t end = cmap.find('>', i);
            if (end == std::string::npos)
                break;
            tokens.push_back(cmap.substr(i, end - i + 1));
            i = end + 1;
        } else if (c == '[' || c == ']') {
            tokens.emplace_back(1, c);
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            size_t end = i;
            while (end < cmap.size() && !std::isspace(static_cast<unsigned char>(cmap[end])) && cmap[end] != '<'
                   && cmap[end] != '[')
                ++end;
            tokens.push_back(cmap.substr(i, end - i));
            i = end;
        }
    }
    auto hexOf = [](const std::string &token) { return token.substr(1, token.size() - 2); };
    auto isHex = [](const std::string &token) { return !token.empty() && token.front() == '<'; };
    std::map<unsigned, QString> entries;
    enum class Section { None, Char, Range } section = Section::None;
    for (size_t i = 0; i < tokens.size();) {
        const std::string &token = tokens[i];
        if (token == "beginbfchar") {
            section = Section::Char;
        } else if (token == "beginbfrange") {
            section = Section::Range;
        } else if (token == "endbfchar" || token == "endbfrange") {
            section = Section::None;
        } else if (section == Section::Char && isHex(token) && i + 1 < tokens.size() && isHex(tokens[i + 1])) {
            entries[std::stoul(hexOf(token), nullptr, 16)] = textOfHex(hexOf(tokens[i + 1]));
            i += 2;
            continue;
        } else if (section == Section::Range && isHex(token) && i + 2 < tokens.size() && isHex(tokens[i + 1])) {
            const unsigned low = std::stoul(hexOf(token), nullptr, 16);
            const unsigned high = std::stoul(hexOf(tokens[i + 1]), nullptr, 16);
            if (isHex(tokens[i + 2])) {
                QString text = textOfHex(hexOf(tokens[i + 2]));
                for (unsigned code = low; code <= high && !text.isEmpty(); ++code) {
                    entries[code] = text;
                    text.back() = QChar(char16_t(text.back().unicode() + 1));
                }
                i += 3;
                continue;
            }
            if (tokens[i + 2] == "[") {
                size_t at = i + 3;
                for (unsigned code = low; at < tokens.size() && tokens[at] != "]"; ++code, ++at) {
                    if (code <= high && isHex(tokens[at]))
                        entries[code] = textOfHex(hexOf(tokens[at]));
                }
                i = at + 1;
                continue;
            }
        }
        ++i;
    }
    return entries;
}

std::string writeToUnicode(const std::map<unsigned, QString> &entries)
{
    QString cmap = QStringLiteral("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                                  "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                                  "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                                  "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    // A section holds at most a hundred entries.
    auto entry = entries.begin();
    while (entry != entries.end()) {
        QString section;
        int count = 0;
        for (; entry != entries.end() && count < 100; ++entry, ++count)
            section += QStringLiteral("<%1> <%2>\n")
                           .arg(entry->first, 4, 16, QLatin1Char('0'))
                           .arg(hexUtf16(entry->second));
        cmap += QStringLiteral("%1 beginbfchar\n%2endbfchar\n").arg(count).arg(section.toUpper());
    }
    cmap += QStringLiteral("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    return cmap.toStdString();
}

// The codes among shown that draw a composite font's .notdef glyph (glyph 0
// of every TrueType font): the empty box drawn for a character the font
// lacks, or for a control character. Such a box stands for no character;
// a font map's reverse look-up names one the font happens to lack.
std::set<unsigned> notdefCodes(QPDFObjectHandle font, const std::set<unsigned> &shown)
{
    std::set<unsigned> codes;
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    if (!descendants.isArray() || descendants.getArrayNItems() != 1)
        return codes;
    QPDFObjectHandle cidFont = descendants.getArrayItem(0);
    if (!cidFont.isDictionary() || !cidFont.getKey("/Subtype").isNameAndEquals("/CIDFontType2"))
        return codes;
    // With Identity-H a code is its CID; the CID's glyph is the map's entry.
    QPDFObjectHandle glyphMap = cidFont.getKey("/CIDToGIDMap");
    if (glyphMap.isStream()) {
        const std::shared_ptr<Buffer> data = glyphMap.getStreamData(qpdf_dl_generalized);
        const unsigned char *bytes = data->getBuffer();
        for (unsigned code : shown) {
            const size_t at = size_t(code) * 2;
            if (at + 1 >= data->getSize() || (bytes[at] == 0 && bytes[at + 1] == 0))
                codes.insert(code);
        }
    } else if (glyphMap.isNull() || glyphMap.isNameAndEquals("/Identity")) {
        if (shown.count(0) != 0)
            codes.insert(0);
    }
    return codes;
}

// Adds the learnt characters of the codes a font's map does not name, and
// takes away any character named for its empty box.
void completeToUnicode(QPDF &pdf, const QPDFObjGen &fontId, const FontText &learnt,
                       const std::set<unsigned> &shownCodes)
{
    QPDFObjectHandle font = pdf.getObject(fontId);
    QPDFObjectHandle toUnicode = font.getKey("/ToUnicode");
    std::map<unsigned, QString> entries;
    if (toUnicode.isStream()) {
        const std::shared_ptr<Buffer> data = toUnicode.getStreamData(qpdf_dl_generalized);
        entries = readToUnicode(std::string(reinterpret_cast<const char *>(data->getBuffer()), data->getSize()));
    }
    // What was typed names a glyph better than a reverse look-up in the
    // font's character map, which cannot tell which of two characters
    // sharing a glyph it stood for.
    bool changed = false;
    const std::set<unsigned> boxes = notdefCodes(font, shownCodes);
    for (const auto &[code, text] : learnt.texts) {
        if (boxes.count(code) != 0)
            continue;
        QString &entry = entries[code];
        changed = changed || entry != text;
        entry = text;
    }
    for (unsigned code : boxes)
        changed = entries.erase(code) != 0 || changed;
    if (!changed)
        return;
    if (toUnicode.isStream()) {
        toUnicode.replaceStreamData(writeToUnicode(entries), QPDFObjectHandle::newNull(),
                                    QPDFObjectHandle::newNull());
    } else {
        toUnicode = pdf.newStream(writeToUnicode(entries));
        font.replaceKey("/ToUnicode", toUnicode);
    }
}

// Calls visit with each page of the tree under node, in order, each read
// only when its turn comes.
void visitPages(QPDFObjectHandle node, std::set<QPDFObjGen> &visited,
                const std::function<void(QPDFObjectHandle)> &visit)
{
    if (!node.isDictionary() || (node.isIndirect() && !visited.insert(node.getObjGen()).second))
        return;
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (!kids.isArray()) {
        visit(node);
        return;
    }
    for (int i = 0; i < kids.getArrayNItems(); ++i)
        visitPages(kids.getArrayItem(i), visited, visit);
}

// What the pages share, so that memory does not grow with the copies:
// pages of one paper share one media box as they are read, and a content
// stream, resource dictionary or annotation list that no page uses any
// more is dropped.
class SharedPageObjects
{
public:
    explicit SharedPageObjects(QPDF &pdf)
        : m_pdf(pdf)
    {
        std::set<QPDFObjGen> visited;
        visitPages(pdf.getRoot().getKey("/Pages"), visited, [this](QPDFObjectHandle page) {
            shareMediaBox(page);
            for (const char *key : {"/Contents", "/Resources", "/Annots"})
                ++m_uses[page.getKey(key).getObjGen()];
        });
    }

    // The page no longer uses object; once no page does, its value goes
    // (a stream's with the length object that only it names).
    void release(QPDFObjectHandle object)
    {
        const QPDFObjGen id = object.getObjGen();
        if (!id.isIndirect() || --m_uses[id] > 0)
            return;
        if (object.isStream()) {
            QPDFObjectHandle length = object.getDict().getKey("/Length");
            if (length.isIndirect() && length.isInteger())
                m_pdf.replaceObject(length.getObjGen(), QPDFObjectHandle::newNull());
        }
        m_pdf.replaceObject(id, QPDFObjectHandle::newNull());
    }

    // An empty list of annotations says nothing; a copy leaves it out
    // rather than keep one more object per copy.
    void dropEmptyAnnotations(QPDFObjectHandle page)
    {
        QPDFObjectHandle annotations = page.getKey("/Annots");
        if (!annotations.isArray() || annotations.getArrayNItems() != 0)
            return;
        page.removeKey("/Annots");
        release(annotations);
    }

private:
    // The box is written out as it stands whichever page holds it.
    void shareMediaBox(QPDFObjectHandle page)
    {
        QPDFObjectHandle box = page.getKey("/MediaBox");
        if (!box.isArray() || box.isIndirect())
            return;
        const auto [shared, isNew] = m_mediaBoxes.emplace(box.unparse(), box);
        if (!isNew)
            page.replaceKey("/MediaBox", shared->second);
    }

    QPDF &m_pdf;
    std::map<QPDFObjGen, int> m_uses;
    std::map<std::string, QPDFObjectHandle> m_mediaBoxes;
};

// The attributes a page may take from its page tree node.
bool isInheritable(const std::string &key)
{
    return key == "/Resources" || key == "/MediaBox" || key == "/CropBox" || key == "/Rotate";
}

// The copies that follow a page, under a page tree node of their own: each
// copy is a page object of its own, drawing the page's content, and takes
// the page's paper and resources from the node, so a copy is only a few
// bytes and quick to write. An annotation belongs to one page, so each copy
// has its own; an empty list of them says nothing and is left out.
QPDFObjectHandle copiesOf(QPDF &pdf, QPDFObjectHandle page, int copies, QPDFObjectHandle tree)
{
    QPDFObjectHandle node = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    node.replaceKey("/Type", QPDFObjectHandle::newName("/Pages"));
    node.replaceKey("/Parent", tree);
    QPDFObjectHandle model = QPDFObjectHandle::newDictionary();
    for (const auto &[key, value] : page.getDictAsMap()) {
        if (isInheritable(key))
            node.replaceKey(key, value);
        else if (key != "/Annots" && key != "/Parent")
            model.replaceKey(key, value);
    }
    model.replaceKey("/Parent", node);
    QPDFObjectHandle annotations = page.getKey("/Annots");
    const std::vector<QPDFObjectHandle> originals
        = annotations.isArray() ? annotations.getArrayAsVector() : std::vector<QPDFObjectHandle>();
    QPDFObjectHandle kids = QPDFObjectHandle::newArray();
    for (int copy = 0; copy < copies; ++copy) {
        QPDFObjectHandle copyPage = pdf.makeIndirectObject(model.shallowCopy());
        if (!originals.empty()) {
            QPDFObjectHandle own = QPDFObjectHandle::newArray();
            for (QPDFObjectHandle original : originals) {
                if (!original.isDictionary())
                    continue;
                QPDFObjectHandle annotation = original.shallowCopy();
                if (annotation.hasKey("/P"))
                    annotation.replaceKey("/P", copyPage);
                own.appendItem(pdf.makeIndirectObject(annotation));
            }
            copyPage.replaceKey("/Annots", own);
        }
        kids.appendItem(copyPage);
    }
    node.replaceKey("/Kids", kids);
    node.replaceKey("/Count", QPDFObjectHandle::newInteger(copies));
    return node;
}

// Puts each page's copies after it: the drawn pages become one list in the
// page tree, each followed by the node of its copies (the attributes pages
// inherited from the tree written into each page).
void addRepeats(QPDF &pdf, const PageRepeats &repeats)
{
    if (std::all_of(repeats.begin(), repeats.end(), [](int copies) { return copies <= 0; }))
        return;
    pdf.pushInheritedAttributesToPage();
    QPDFObjectHandle tree = pdf.getRoot().getKey("/Pages");
    const std::vector<QPDFObjectHandle> drawn = pdf.getAllPages();
    QPDFObjectHandle kids = QPDFObjectHandle::newArray();
    int count = 0;
    for (size_t index = 0; index < drawn.size(); ++index) {
        QPDFObjectHandle page = drawn[index];
        page.replaceKey("/Parent", tree);
        kids.appendItem(page);
        ++count;
        if (index >= repeats.size() || repeats[index] <= 0)
            continue;
        kids.appendItem(copiesOf(pdf, page, repeats[index], tree));
        count += repeats[index];
    }
    tree.replaceKey("/Kids", kids);
    tree.replaceKey("/Count", QPDFObjectHandle::newInteger(count));
    pdf.updateAllPagesCache();
}

// ---- Subset tags

bool hasSubsetTag(const std::string &name)
{
    // A name object's value starts with its '/'.
    if (name.size() < 8 || name[7] != '+')
        return false;
    return std::all_of(name.begin() + 1, name.begin() + 7, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The embedded font program of a font descriptor; null when there is none.
QPDFObjectHandle fontProgram(QPDFObjectHandle descriptor)
{
    if (!descriptor.isDictionary())
        return QPDFObjectHandle::newNull();
    for (const char *key : {"/FontFile2", "/FontFile3", "/FontFile"}) {
        if (QPDFObjectHandle program = descriptor.getKey(key); program.isStream())
            return program;
    }
    return QPDFObjectHandle::newNull();
}

// Six capital letters that stand for the font program's bytes.
std::string subsetTag(QPDFObjectHandle program)
{
    const std::shared_ptr<Buffer> data = program.getRawStreamData();
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char *>(data->getBuffer()), qsizetype(data->getSize())),
        QCryptographicHash::Sha256);
    std::string tag;
    for (int i = 0; i < 6; ++i)
        tag += char('A' + static_cast<unsigned char>(digest[i]) % 26);
    return tag + '+';
}

// The name a font takes with the tag: any tag it had is replaced.
std::string taggedName(const std::string &name, const std::string &tag)
{
    const std::string bare = hasSubsetTag(name) ? name.substr(8) : name.substr(1);
    return '/' + tag + bare;
}

void tagName(QPDFObjectHandle dictionary, const char *key, const std::string &tag)
{
    QPDFObjectHandle name = dictionary.getKey(key);
    if (name.isName())
        dictionary.replaceKey(key, QPDFObjectHandle::newName(taggedName(name.getName(), tag)));
}

// Qt embeds only the glyphs a document uses; the names of such a font, in
// the font (and, for a composite font, its descendant) and its descriptor,
// get the tag that says so.
void tagSubsetFont(QPDFObjectHandle font)
{
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    QPDFObjectHandle described = font;
    if (descendants.isArray() && descendants.getArrayNItems() == 1)
        described = descendants.getArrayItem(0);
    if (!described.isDictionary())
        return;
    QPDFObjectHandle descriptor = described.getKey("/FontDescriptor");
    QPDFObjectHandle program = fontProgram(descriptor);
    if (program.isNull())
        return;
    const std::string tag = subsetTag(program);
    tagName(font, "/BaseFont", tag);
    if (described.getObjGen() != font.getObjGen())
        tagName(described, "/BaseFont", tag);
    tagName(descriptor, "/FontName", tag);
}

// Tags the fonts the pages use, each once.
void tagSubsetFonts(QPDF &pdf)
{
    std::set<QPDFObjGen> tagged;
    for (QPDFObjectHandle page : pdf.getAllPages()) {
        QPDFObjectHandle resources = page.getKey("/Resources");
        QPDFObjectHandle fonts
            = resources.isDictionary() ? resources.getKey("/Font") : QPDFObjectHandle::newNull();
        if (!fonts.isDictionary())
            continue;
        for (auto [name, font] : fonts.getDictAsMap()) {
            if (font.isDictionary() && font.isIndirect() && tagged.insert(font.getObjGen()).second)
                tagSubsetFont(font);
        }
    }
}

void finish(QPDF &pdf, const PageGlyphTexts &recorded, const PageRepeats &repeats)
{
    std::map<QByteArray, QPDFObjectHandle> contentOf;
    std::map<QPDFObjGen, FontText> fonts;
    std::map<QPDFObjGen, std::set<unsigned>> shownCodes;
    SharedPageObjects shared(pdf);
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    size_t index = 0;
    for (const QPDFPageObjectHelper &helper : pages) {
        const size_t pageIndex = index++;
        QPDFObjectHandle page = helper.getObjectHandle();
        QPDFObjectHandle contents = page.getKey("/Contents");
        if (!contents.isStream())
            continue;
        const auto [earlier, isNew] = contentOf.emplace(pageKey(page, contents), page);
        if (!isNew) {
            // Equal resources too: the copy draws the earlier page's.
            QPDFObjectHandle resources = page.getKey("/Resources");
            page.replaceKey("/Contents", earlier->second.getKey("/Contents"));
            page.replaceKey("/Resources", earlier->second.getKey("/Resources"));
            shared.release(contents);
            shared.release(resources);
            shared.dropEmptyAnnotations(page);
            continue;
        }
        if (pageIndex >= recorded.size() || recorded[pageIndex].isEmpty())
            continue;
        // Piped through the scanner as it is decoded, never held whole.
        ShownGlyphScanner shown(page.getKey("/Resources"));
        if (!contents.pipeStreamData(&shown, 0, qpdf_dl_specialized))
            throw std::runtime_error("errors while decoding content stream");
        for (const ShownGlyph &glyph : shown.glyphs())
            shownCodes[glyph.font].insert(glyph.code);
        if (shown.understood())
            learnPageText(shown.glyphs(), recorded[pageIndex], fonts);
    }
    for (const auto &[font, codes] : shownCodes)
        completeToUnicode(pdf, font, fonts[font], codes);
    tagSubsetFonts(pdf);
    addRepeats(pdf, repeats);
}

} // namespace

PostPassResult finishPdf(const QString &qtPdfPath, const PageGlyphTexts &pages, const PageRepeats &repeats,
                         QIODevice &output)
{
    auto input = std::make_shared<FileWindowSource>(qtPdfPath);
    if (!input->isOpen())
        return {false, false, 0, input->errorString()};
    DevicePipeline pipeline(output);
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processInputSource(input);
        finish(pdf, pages, repeats);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&pipeline);
        // The page objects of many copies compress well together.
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.write();
        return {true, false, 0, {}};
    } catch (const std::exception &failure) {
        return {false, pipeline.failed(), pipeline.errorNumber(), QString::fromLocal8Bit(failure.what())};
    }
}

} // namespace printing

} // namespace platform
