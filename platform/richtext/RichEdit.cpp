#include "platform/richtext/RichEdit.h"

#include "platform/base/AtomicFile.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbNumbers.h"
#include "platform/pictures/PictureDecoder.h"
#include "platform/richtext/RtfReadErrors.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

namespace {

constexpr double LargestFontSize = 1638.0;
constexpr size_t UndoLimit = 100; // a hundred steps back, as users of the box expect

// The bytes of the decoded images a document holds (its budget's use).
qint64 decodedPictureBytes(const RichDocument &document)
{
    qint64 bytes = 0;
    for (const qsizetype at : document.objectPositions())
        bytes += document.objectAt(at)->picture.decodedBytes();
    return bytes;
}

// The decoded images a box holds, in the document it shows and in its undo
// steps, each counted once: copies of a picture, in the document and in
// the steps alike, share its pixels.
class HeldImages
{
public:
    explicit HeldImages(const RichDocument &shown)
    {
        forEachDecodedImage(shown, [this](const QImage &image) {
            if (m_shown.insert(image.constBits()).second)
                m_bytes += image.sizeInBytes();
        });
    }

    // Counts a step's images; returns those of them the box does not show.
    std::vector<const uchar *> addStep(const RichDocument &step)
    {
        std::vector<const uchar *> kept;
        forEachDecodedImage(step, [&](const QImage &image) {
            const uchar *pixels = image.constBits();
            if (m_shown.contains(pixels) || std::find(kept.begin(), kept.end(), pixels) != kept.end())
                return;
            kept.push_back(pixels);
            Kept &counted = m_kept[pixels];
            if (counted.steps++ == 0) {
                counted.bytes = image.sizeInBytes();
                m_bytes += counted.bytes;
            }
        });
        return kept;
    }

    // A step let go: the images no other step keeps no longer count.
    void letGo(const std::vector<const uchar *> &keptByStep)
    {
        for (const uchar *pixels : keptByStep) {
            Kept &counted = m_kept[pixels];
            if (--counted.steps == 0)
                m_bytes -= counted.bytes;
        }
    }

    qint64 bytes() const { return m_bytes; }

private:
    struct Kept
    {
        qint64 bytes = 0;
        int steps = 0;
    };

    template <typename Visit>
    static void forEachDecodedImage(const RichDocument &document, const Visit &visit)
    {
        for (const qsizetype at : document.objectPositions()) {
            const EmbeddedPicture &picture = document.objectAt(at)->picture;
            if (picture.decodedBytes() > 0)
                visit(picture.image);
        }
    }

    std::unordered_set<const uchar *> m_shown;
    std::unordered_map<const uchar *, Kept> m_kept;
    qint64 m_bytes = 0;
};

// The decoder of a read's pictures: started before the read when the data
// holds a picture, so that its start overlaps the read; else none.
void startDecoderFor(std::optional<PictureDecoder> &decoder, const QByteArray &rtf)
{
    if (!rtf.contains("\\pict"))
        return;
    decoder.emplace();
    decoder->startEarly();
}

// Decodes the pictures a read left NotDecoded, in one decoder program for
// them all, started only when there is one.
void decodePictures(RichDocument &document, qint64 budget, std::optional<PictureDecoder> &decoder)
{
    for (const qsizetype at : document.objectPositions()) {
        const EmbeddedObjectPtr &object = document.objectAt(at);
        if (object->picture.standIn != PictureStandIn::NotDecoded)
            continue;
        if (!decoder)
            decoder.emplace();
        auto decoded = std::make_shared<EmbeddedObject>(*object);
        decoded->picture = EmbeddedPicture::decoded(std::move(decoded->picture), *decoder, budget);
        document.replaceObject(at, std::move(decoded));
    }
}

PictureStandInCounts standInsOf(const RichDocument &document)
{
    PictureStandInCounts counts;
    for (const qsizetype at : document.objectPositions()) {
        const PictureStandIn standIn = document.objectAt(at)->picture.standIn;
        if (standIn != PictureStandIn::None)
            ++counts[standIn];
    }
    return counts;
}

RtfLimits fileLimits()
{
    RtfLimits limits;
    limits.characters = RichEdit::LargestCharacters;
    limits.paragraphs = RichEdit::LargestParagraphs;
    limits.formats = RichEdit::LargestFormats;
    limits.objects = RichEdit::LargestObjects;
    return limits;
}

// The limit a file of the document would pass as the reader counts it: the
// file's last paragraph mark (two characters and a paragraph) and its
// format count too, and each distinct format once.
RichTextStatus fileCountsOf(const RichDocument &document)
{
    const RtfLimits limits = fileLimits();
    const QString &text = document.text();
    const auto refused = [](RtfLimit limit, qsizetype most) {
        return RichTextStatus::failure(RtfReadErrors::limitPassed(limit, most));
    };
    if (text.size() + 2 > limits.characters)
        return refused(RtfLimit::Characters, limits.characters);
    if (text.count(u'\n') + 1 > limits.paragraphs)
        return refused(RtfLimit::Paragraphs, limits.paragraphs);
    if (document.formatCount() + 1 > limits.formats) {
        std::unordered_set<CharFormat, CharFormatHash> used{document.endMarkFormat()};
        for (const FormattedRun &run : document.formattedText().runs)
            used.insert(run.format);
        if (qsizetype(used.size()) > limits.formats)
            return refused(RtfLimit::Formats, limits.formats);
    }
    if (text.count(RichDocument::ObjectChar) > limits.objects)
        return refused(RtfLimit::Objects, limits.objects);
    return RichTextStatus::success();
}

RichTextStatus writtenTooLarge()
{
    return RichTextStatus::failure(TextFile::tooLarge(RichEdit::LargestFileBytes));
}

// The counts, then the bytes the file would take, which its open checks
// first.
RichTextStatus fileLimitsOf(const RichDocument &document)
{
    if (RichTextStatus counts = fileCountsOf(document); !counts)
        return counts;
    if (writtenRtfSize(document, 0, document.size(), RtfScope::WholeDocument) > RichEdit::LargestFileBytes)
        return writtenTooLarge();
    return RichTextStatus::success();
}

// The most text in one format, put in at the caret (nothing selected),
// adds to the box's file as RtfWriter writes it, told without writing it:
// every UTF-16 unit takes at most 9 bytes (\u-32768?); at most five format
// changes are written anew, each at most 93 bytes, 100 here (into and out of
// the text, around the paragraph mark it may give its format to, and the end
// mark's); a font or colour that neither character beside the caret has
// may be new to its table, and may come first in the box and move every
// later one a place up, a digit more at each of their format changes.
qint64 typedTextMargin(const RichDocument &before, qsizetype at, const RichDocument &typed)
{
    constexpr qint64 LongestUnit = 9;
    constexpr qint64 LongestFormatWords = 100;
    constexpr qint64 FontEntry = 42;  // "{\fN\fnil\fcharset128 ;}" with N of 19 digits
    constexpr qint64 ColorEntry = 40; // "\red255\green255\blue255;" and the table it may start
    const CharFormat &format = typed.formatAt(0);
    const CharFormat &after = at < before.size() ? before.formatAt(at) : before.endMarkFormat();
    const CharFormat &behind = at > 0 ? before.formatAt(at - 1) : after;
    const qint64 formatChanges = before.size() + typed.size() + 1;
    qint64 margin = LongestUnit * typed.size() + 5 * LongestFormatWords;
    if (format.fontName != behind.fontName && format.fontName != after.fontName)
        margin += FontEntry + LongestUnit * format.fontName.size() + formatChanges;
    if (format.color != qRgb(0, 0, 0) && format.color != behind.color && format.color != after.color)
        margin += ColorEntry + formatChanges;
    return margin;
}

} // namespace

RichEdit::RichEdit(QObject *parent)
    : QObject(parent)
{
    m_document.setEndMarkFormat(m_defaultFormat);
    m_insertFormat = m_defaultFormat;
}

QString RichEdit::text() const
{
    return m_document.text();
}

void RichEdit::setText(const QString &text)
{
    RichDocument document;
    document.setEndMarkFormat(m_defaultFormat);
    document.appendText(text, m_defaultFormat);
    replaceDocument(std::move(document));
}

void RichEdit::setDefaultFontName(const QString &name)
{
    m_defaultFormat.fontName = name;
    if (!m_document.isEmpty())
        return;
    m_insertFormat.fontName = name;
    CharFormat mark = m_document.endMarkFormat();
    mark.fontName = name;
    m_document.setEndMarkFormat(mark);
    m_writtenBound.reset();
}

// ---- selection

bool RichEdit::setSelStart(int start)
{
    if (start < 0)
        return false;
    select(start, 0);
    return true;
}

bool RichEdit::setSelLength(int length)
{
    if (length < 0)
        return false;
    select(m_selStart, length);
    return true;
}

qsizetype RichEdit::snapDown(qsizetype pos) const
{
    const QString &text = m_document.text();
    return (pos > 0 && pos < text.size() && text.at(pos - 1) == u'\r' && text.at(pos) == u'\n') ? pos - 1
                                                                                                : pos;
}

qsizetype RichEdit::snapUp(qsizetype pos) const
{
    const QString &text = m_document.text();
    return (pos > 0 && pos < text.size() && text.at(pos - 1) == u'\r' && text.at(pos) == u'\n') ? pos + 1
                                                                                                : pos;
}

void RichEdit::select(qsizetype start, qsizetype length)
{
    const qsizetype size = m_document.size();
    const qsizetype from = snapDown(std::min(start, size));
    const qsizetype to = snapUp(std::min(from + std::min(length, size), size));
    // Selecting the same place again keeps the insertion format set there.
    if (from == m_selStart && to - from == m_selLength)
        return;
    m_selStart = from;
    m_selLength = to - from;
    if (m_selLength == 0)
        m_insertFormat = formatAtCaret(from);
}

// Typing takes the format of the character before the caret; at the start
// of a paragraph, that of its first character or of its mark.
CharFormat RichEdit::formatAtCaret(qsizetype pos) const
{
    if (pos > 0 && m_document.text().at(pos - 1) != u'\n')
        return m_document.formatAt(pos - 1);
    if (pos < m_document.size())
        return m_document.formatAt(pos);
    return m_document.endMarkFormat();
}

// What replaces a selection: the insertion format, or the format of the
// first character that it replaces.
CharFormat RichEdit::replacementFormat() const
{
    return m_selLength == 0 ? m_insertFormat : m_document.formatAt(m_selStart);
}

QString RichEdit::selText() const
{
    return m_document.text().mid(m_selStart, m_selLength);
}

RichTextStatus RichEdit::setSelText(const QString &text)
{
    const CharFormat format = replacementFormat();
    RichDocument fragment;
    fragment.appendText(text, format);
    return replaceSelection(fragment, format);
}

RichTextStatus RichEdit::replaceSelection(const RichDocument &fragment, const CharFormat &format)
{
    m_pastedStandIns.clear();
    if (fragment.isEmpty() && m_selLength == 0)
        return RichTextStatus::success();
    Snapshot before = snapshot();
    if (RichTextStatus within = putInPlaceOfSelection(before, fragment, format); !within) {
        restore(std::move(before));
        return within;
    }
    pushUndo(std::move(before));
    // Only pictures put in add to the images the box and its undo steps
    // hold: a deletion moves them to a step, an undo gives some back.
    if (decodedPictureBytes(fragment) > 0)
        keepUndoWithinPictureBudget();
    emit changed();
    return RichTextStatus::success();
}

// Puts the fragment in place of the selection (before is the box as it
// was); a box held to the file limits answers whether it is still within
// them.
RichTextStatus RichEdit::putInPlaceOfSelection(const Snapshot &before, const RichDocument &fragment,
                                               const CharFormat &format)
{
    m_writtenBound.reset();
    m_document.remove(m_selStart, m_selLength);
    m_document.insert(m_selStart, fragment);
    m_selStart += fragment.size();
    m_selLength = 0;
    m_insertFormat = fragment.isEmpty() ? format : fragment.formatAt(fragment.size() - 1);
    const CharFormat inserted = m_insertFormat;
    changeEmptyParagraphMark([&inserted](CharFormat &mark) { mark = inserted; });
    // Taking text away is never refused, whatever the box held before.
    if (!m_heldToFileLimits || fragment.isEmpty())
        return RichTextStatus::success();
    if (RichTextStatus counts = fileCountsOf(m_document); !counts)
        return counts;
    return keepWrittenBound(before, fragment);
}

// Whether a box held to the file limits takes the fragment in place of the
// selection, told without changing the box.
RichTextStatus RichEdit::fitsInPlaceOfSelection(const RichDocument &fragment)
{
    if (!m_heldToFileLimits || fragment.isEmpty())
        return RichTextStatus::success();
    Snapshot before = snapshot();
    const RichTextStatus fits = putInPlaceOfSelection(before, fragment, replacementFormat());
    restore(std::move(before));
    return fits;
}

// A key typed far from the largest file is not measured: the bound grows
// by what the text can add at most. Near it, and for any other edit, the
// file is measured as it would be written.
RichTextStatus RichEdit::keepWrittenBound(const Snapshot &before, const RichDocument &fragment)
{
    const bool typed = before.writtenBound && before.selLength == 0 && fragment.formatCount() == 1
        && !fragment.text().contains(RichDocument::ObjectChar);
    if (typed) {
        const qint64 bound
            = *before.writtenBound + typedTextMargin(before.document, before.selStart, fragment);
        if (bound <= LargestFileBytes) {
            m_writtenBound = bound;
            return RichTextStatus::success();
        }
    }
    const qint64 written = writtenRtfSize(m_document, 0, m_document.size(), RtfScope::WholeDocument);
    if (written > LargestFileBytes)
        return writtenTooLarge();
    m_writtenBound = written;
    return RichTextStatus::success();
}

void RichEdit::replaceDocument(RichDocument document)
{
    m_document = std::move(document);
    m_writtenBound.reset();
    m_undo.clear();
    m_selStart = 0;
    m_selLength = 0;
    m_insertFormat = formatAtCaret(0);
    emit changed();
}

// ---- formats

// The mark of an empty paragraph at the caret shows as that line's
// thickness, so it follows the format set there.
bool RichEdit::changeEmptyParagraphMark(const FormatChange &change)
{
    const QString &text = m_document.text();
    const qsizetype pos = m_selStart;
    if (m_selLength != 0 || (pos > 0 && text.at(pos - 1) != u'\n'))
        return false;
    if (pos < text.size())
        return text.at(pos) == u'\r' && m_document.changeFormat(pos, 2, change);
    CharFormat mark = m_document.endMarkFormat();
    change(mark);
    if (mark == m_document.endMarkFormat())
        return false;
    m_document.setEndMarkFormat(mark);
    return true;
}

bool RichEdit::changeSelectionFormat(const FormatChange &change)
{
    if (m_selLength == 0) {
        change(m_insertFormat);
        if (changeEmptyParagraphMark(change)) {
            m_writtenBound.reset();
            emit changed();
        }
        return true;
    }
    Snapshot before = snapshot();
    bool changedAny = m_document.changeFormat(m_selStart, m_selLength, change);
    if (m_selStart + m_selLength == m_document.size()) {
        CharFormat mark = m_document.endMarkFormat();
        change(mark);
        changedAny = changedAny || !(mark == m_document.endMarkFormat());
        m_document.setEndMarkFormat(mark);
    }
    if (changedAny) {
        pushUndo(std::move(before));
        m_writtenBound.reset();
        emit changed();
    }
    return true;
}

void RichEdit::changeSelFormat(const std::function<void(CharFormat &)> &change)
{
    changeSelectionFormat(change);
}

template <typename T>
std::optional<T> RichEdit::selectionValue(T CharFormat::*member) const
{
    if (m_selLength == 0)
        return m_insertFormat.*member;
    for (const bool skipMarks : {true, false}) {
        std::optional<T> value;
        for (qsizetype i = m_selStart; i < m_selStart + m_selLength; ++i) {
            if (skipMarks && m_document.isParagraphMarkAt(i))
                continue;
            const T &here = m_document.formatAt(i).*member;
            if (value && !(*value == here))
                return std::nullopt;
            value = here;
        }
        if (value)
            return value;
    }
    return std::nullopt;
}

std::optional<QString> RichEdit::selFontName() const
{
    return selectionValue(&CharFormat::fontName);
}
std::optional<double> RichEdit::selFontSize() const
{
    return selectionValue(&CharFormat::sizePt);
}
std::optional<bool> RichEdit::selBold() const
{
    return selectionValue(&CharFormat::bold);
}
std::optional<bool> RichEdit::selItalic() const
{
    return selectionValue(&CharFormat::italic);
}
std::optional<bool> RichEdit::selUnderline() const
{
    return selectionValue(&CharFormat::underline);
}
std::optional<bool> RichEdit::selStrikeThru() const
{
    return selectionValue(&CharFormat::strikeThru);
}
std::optional<QRgb> RichEdit::selColor() const
{
    return selectionValue(&CharFormat::color);
}
std::optional<int> RichEdit::selCharOffset() const
{
    return selectionValue(&CharFormat::charOffsetTwips);
}

bool RichEdit::setSelFontName(const QString &name)
{
    if (name.isEmpty())
        return false;
    return changeSelectionFormat([&name](CharFormat &f) { f.fontName = name; });
}

bool RichEdit::setSelFontSize(double points)
{
    if (!std::isfinite(points) || points > LargestFontSize)
        return false;
    // The box keeps sizes in twentieths of a point.
    const double size = VbNumbers::roundHalfEven(points * 20.0) / 20.0;
    if (size <= 0.0)
        return false;
    return changeSelectionFormat([size](CharFormat &f) { f.sizePt = size; });
}

bool RichEdit::setSelBold(bool on)
{
    return changeSelectionFormat([on](CharFormat &f) { f.bold = on; });
}

bool RichEdit::setSelItalic(bool on)
{
    return changeSelectionFormat([on](CharFormat &f) { f.italic = on; });
}

bool RichEdit::setSelUnderline(bool on)
{
    return changeSelectionFormat([on](CharFormat &f) { f.underline = on; });
}

bool RichEdit::setSelStrikeThru(bool on)
{
    return changeSelectionFormat([on](CharFormat &f) { f.strikeThru = on; });
}

bool RichEdit::setSelColor(QRgb color)
{
    const QRgb opaque = qRgb(qRed(color), qGreen(color), qBlue(color));
    return changeSelectionFormat([opaque](CharFormat &f) { f.color = opaque; });
}

bool RichEdit::setSelCharOffset(int twips)
{
    return changeSelectionFormat([twips](CharFormat &f) { f.charOffsetTwips = twips; });
}

// ---- objects and RTF

RichTextStatus RichEdit::embedFile(const QString &path)
{
    const CharFormat format = replacementFormat();
    const auto fragmentOf = [&format](EmbeddedObjectPtr object) {
        RichDocument fragment;
        fragment.appendObject(std::move(object), format);
        return fragment;
    };
    // The file limits may refuse the file's package alone, before a decode:
    // its picture only adds to what the box would write.
    const auto refusedBySize = [&](const EmbeddedObject &undecoded) {
        return fitsInPlaceOfSelection(fragmentOf(std::make_shared<EmbeddedObject>(undecoded))).error;
    };
    PictureDecoder decoder;
    const EmbeddedFileResult embedded = embedFileObject(
        path, decoder, EmbeddedPicture::DecodeBudgetBytes - decodedPictureBytes(m_document), refusedBySize);
    if (!embedded.object)
        return RichTextStatus::failure(embedded.error);
    return replaceSelection(fragmentOf(embedded.object), format);
}

QByteArray RichEdit::textRtf() const
{
    return writeRtf(m_document, 0, m_document.size(), RtfScope::WholeDocument);
}

RichTextStatus RichEdit::setTextRTF(const QByteArray &rtf)
{
    std::optional<PictureDecoder> decoder;
    startDecoderFor(decoder, rtf);
    RtfReadResult read = readRtf(rtf, m_defaultFormat.fontName, RtfScope::WholeDocument, fileLimits());
    if (read.status) {
        decodePictures(read.document, EmbeddedPicture::DecodeBudgetBytes, decoder);
        replaceDocument(std::move(read.document));
    }
    return read.status;
}

QByteArray RichEdit::selRtf() const
{
    return writeRtf(m_document, m_selStart, m_selLength, RtfScope::Selection);
}

RichTextStatus RichEdit::setSelRTF(const QByteArray &rtf)
{
    RtfReadResult read = readRtf(rtf, m_defaultFormat.fontName, RtfScope::Selection,
                                 m_heldToFileLimits ? fileLimits() : RtfLimits());
    if (!read.status)
        return read.status;
    // A paste the file limits refuse is refused before a decoder starts: a
    // picture is written with the bytes it came with, decoded or not, so
    // the decode changes nothing that the limits count.
    if (RichTextStatus fits = fitsInPlaceOfSelection(read.document); !fits) {
        m_pastedStandIns.clear();
        return fits;
    }
    // The pasted pictures have what the box's own have left of its budget.
    std::optional<PictureDecoder> decoder;
    decodePictures(read.document, EmbeddedPicture::DecodeBudgetBytes - decodedPictureBytes(m_document),
                   decoder);
    const RichTextStatus replaced = replaceSelection(read.document, replacementFormat());
    if (replaced)
        m_pastedStandIns = standInsOf(read.document);
    return replaced;
}

RichTextStatus RichEdit::withinFileLimits() const
{
    return fileLimitsOf(m_document);
}

PictureStandInCounts RichEdit::pictureStandIns() const
{
    return standInsOf(m_document);
}

TextFile::BytesResult RichEdit::readFile(const QString &path)
{
    return TextFile::readBytes(path, LargestFileBytes);
}

RichTextStatus RichEdit::loadFile(const QString &path)
{
    const TextFile::BytesResult read = readFile(path);
    if (!read.bytes)
        return RichTextStatus::failure(read.error);
    return setTextRTF(*read.bytes);
}

RichTextStatus RichEdit::saveFile(const QString &path) const
{
    const QByteArray rtf = textRtf();
    // A file the open would refuse is not written, and the old one stays.
    if (rtf.size() > LargestFileBytes)
        return RichTextStatus::failure(TextFile::tooLarge(LargestFileBytes));
    const QString failure = AtomicSave::write(path, rtf);
    if (!failure.isEmpty())
        return RichTextStatus::failure(failure);
    return RichTextStatus::success();
}

// ---- undo

RichEdit::Snapshot RichEdit::snapshot() const
{
    return {m_document, m_selStart, m_selLength, m_insertFormat, m_writtenBound};
}

void RichEdit::pushUndo(Snapshot before)
{
    m_undo.push_back(std::move(before));
    if (m_undo.size() > UndoLimit)
        m_undo.pop_front();
}

// The images the undo steps keep of pictures the box no longer shows take
// from the box's picture budget as much as those it shows: pasting a
// picture, deleting it and pasting again would otherwise hold one image
// more at each round. Over the budget, the oldest steps that keep such
// images are let go; the steps between them stay, and undo goes back over
// a step let go as part of the one before it.
void RichEdit::keepUndoWithinPictureBudget()
{
    HeldImages held(m_document);
    std::vector<std::vector<const uchar *>> keptBySteps;
    keptBySteps.reserve(m_undo.size());
    for (const Snapshot &step : m_undo)
        keptBySteps.push_back(held.addStep(step.document));
    if (held.bytes() <= EmbeddedPicture::DecodeBudgetBytes)
        return;
    std::vector<bool> letGo(m_undo.size(), false);
    for (size_t step = 0; step < m_undo.size() && held.bytes() > EmbeddedPicture::DecodeBudgetBytes; ++step) {
        if (keptBySteps[step].empty())
            continue;
        letGo[step] = true;
        held.letGo(keptBySteps[step]);
    }
    size_t step = 0;
    std::erase_if(m_undo, [&letGo, &step](const Snapshot &) { return letGo[step++]; });
}

bool RichEdit::undo()
{
    if (m_undo.empty())
        return false;
    Snapshot last = std::move(m_undo.back());
    m_undo.pop_back();
    restore(std::move(last));
    emit changed();
    return true;
}

void RichEdit::restore(Snapshot state)
{
    m_document = std::move(state.document);
    m_selStart = state.selStart;
    m_selLength = state.selLength;
    m_insertFormat = state.insertFormat;
    m_writtenBound = state.writtenBound;
}

} // namespace platform
