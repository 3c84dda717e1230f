#pragma once

#include "platform/base/TextFile.h"
#include "platform/richtext/CharFormat.h"
#include "platform/richtext/RichDocument.h"
#include "platform/richtext/RichTextStatus.h"
#include "platform/richtext/RichTextTexts.h"

#include <QObject>

#include <deque>
#include <functional>
#include <optional>

namespace platform {

// One rich-text box without a window: its content, its selection and the
// format that the next insertion takes. The page halves, the previews and
// the company-name boxes are these; the vertical widget is a view on one.
//
// Positions count characters of Text, where a paragraph ends with "\r\n"
// (two characters) and an embedded object is one. A selection never splits
// a "\r\n": its start moves before the pair and its end behind it.
//
// The selection's format properties read the selected characters, or the
// insertion format when the selection is empty. A read over characters of
// different values answers std::nullopt ("mixed"); paragraph marks count
// only when nothing else is selected. A write to an empty selection sets the
// insertion format for the next insertion, and the mark of an empty
// paragraph at the caret takes it too, as that line's look. A write that
// the box refuses returns false and changes nothing.
//
// Every change of the content, programmatic, typed or loaded, emits changed().
class RichEdit : public QObject
{
    Q_OBJECT

public:
    explicit RichEdit(QObject *parent = nullptr);

    QString text() const;
    // Replaces everything, embedded objects too, with text in the default
    // format; the caret goes to the start and the undo history is dropped.
    void setText(const QString &text);

    // The column length in millimetres in vertical mode (the line length otherwise).
    double rightMargin() const { return m_rightMargin; }
    void setRightMargin(double millimetres) { m_rightMargin = millimetres; }

    // Vertical writing belongs to the box, not to its text: clearing and
    // loading keep it, and RTF does not carry it.
    bool isVertical() const { return m_vertical; }
    void setVertical(bool vertical) { m_vertical = vertical; }

    // The font of the box as a whole: what Text and an empty box use.
    QString defaultFontName() const { return m_defaultFormat.fontName; }
    void setDefaultFontName(const QString &name);

    int selStart() const { return int(m_selStart); }
    bool setSelStart(int start);
    int selLength() const { return int(m_selLength); }
    bool setSelLength(int length);
    QString selText() const;
    // Replaces the selection; the caret ends behind the inserted text. Any
    // line end becomes "\r\n". A box held to the file limits refuses text
    // that would take it past one, and changes nothing.
    RichTextStatus setSelText(const QString &text);

    std::optional<QString> selFontName() const;
    bool setSelFontName(const QString &name);
    std::optional<double> selFontSize() const;
    bool setSelFontSize(double points); // refused: 0 or less, above 1638, not a number
    std::optional<bool> selBold() const;
    bool setSelBold(bool on);
    std::optional<bool> selItalic() const;
    bool setSelItalic(bool on);
    std::optional<bool> selUnderline() const;
    bool setSelUnderline(bool on);
    std::optional<bool> selStrikeThru() const;
    bool setSelStrikeThru(bool on);
    std::optional<QRgb> selColor() const;
    bool setSelColor(QRgb color);
    std::optional<int> selCharOffset() const; // twips, positive raises
    bool setSelCharOffset(int twips);
    // Applies a change to the format of each selected character (or to the
    // insertion format) in one pass and one undo step, for changes that
    // depend on each character's own format.
    void changeSelFormat(const std::function<void(CharFormat &)> &change);

    // Embeds a file in place of the selection as one character of inert
    // data (see EmbeddedObject); a file that cannot be read, an image that
    // does not fit in what the box has left of its picture budget, or a
    // file that would take a box held to the file limits past one, changes
    // nothing.
    RichTextStatus embedFile(const QString &path);

    QByteArray textRtf() const;
    // Loads a whole box. RTF that fails to read changes nothing, and RTF
    // beyond the limits below is refused as a file too large.
    RichTextStatus setTextRTF(const QByteArray &rtf);
    QByteArray selRtf() const;
    // Replaces the selection with RTF data (a paste); refused as
    // setSelText is, before any of its pictures is decoded.
    RichTextStatus setSelRTF(const QByteArray &rtf);
    // A page half never holds more than a few pictures and a little text;
    // a file far beyond that is refused before it is read whole.
    static constexpr qint64 LargestFileBytes = 8 * 1024 * 1024;
    // What a loaded box holds at most. A strip shows a few dozen characters
    // in a handful of formats on a few lines, with a picture or two; these
    // are hundreds of times that, and keep the largest box a file loads,
    // laid out and drawn, to a few tens of megabytes (a format change at
    // every character of a file of eight megabytes took over half a
    // gigabyte). Decoded pictures have a budget of their own
    // (EmbeddedPicture::DecodeBudgetBytes), and are decoded in the decoder
    // program (PictureDecoder), one for each load, paste or embed.
    static constexpr qsizetype LargestCharacters = 32768; // paragraph marks, the final one too, count two
    static constexpr qsizetype LargestParagraphs = 4096;
    static constexpr qsizetype LargestFormats = 4096;
    static constexpr qsizetype LargestObjects = 256;
    // The bytes of a file to load, refused when it is not a regular file or
    // larger than LargestFileBytes.
    static TextFile::BytesResult readFile(const QString &path);
    // Whether the box, saved, opens again: the limit its file would pass,
    // LargestFileBytes among them, in the words a refused file is told with.
    RichTextStatus withinFileLimits() const;
    // A box the user edits and saves as a file is held to the limits a
    // file opens within: a typed, pasted or embedded edit that would take
    // it past one is refused (setSelText, setSelRTF, embedFile), so that
    // every file the program writes opens again.
    void setHeldToFileLimits(bool held) { m_heldToFileLimits = held; }
    bool heldToFileLimits() const { return m_heldToFileLimits; }

    // How many pictures the box shows as the placeholder, by reason; a
    // user who opens, pastes or embeds such pictures is told
    // RichTextTexts::standInNotice of them.
    PictureStandInCounts pictureStandIns() const;
    // The stand-ins among the pictures the last setSelRTF pasted.
    const PictureStandInCounts &pastedStandIns() const { return m_pastedStandIns; }
    RichTextStatus loadFile(const QString &path);
    // Writes the box's RTF; RTF over LargestFileBytes is refused and the
    // file left as it was.
    RichTextStatus saveFile(const QString &path) const;

    bool canUndo() const { return !m_undo.empty(); }
    // Takes back the last edit; returns false when there is none. The
    // decoded pictures the undo steps keep share the box's picture budget
    // (EmbeddedPicture::DecodeBudgetBytes) with those it shows: past it, the
    // oldest steps keeping pictures it no longer shows are let go.
    bool undo();

    // How layout and drawing read the box.
    FormattedText formattedText() const { return m_document.formattedText(); }
    JoinedText joinedText() const { return m_document.joinedText(); }
    const RichDocument &document() const { return m_document; }

signals:
    void changed();

private:
    struct Snapshot
    {
        RichDocument document;
        qsizetype selStart = 0;
        qsizetype selLength = 0;
        CharFormat insertFormat;
        std::optional<qint64> writtenBound;
    };

    using FormatChange = std::function<void(CharFormat &)>;

    void select(qsizetype start, qsizetype length);
    qsizetype snapDown(qsizetype pos) const;
    qsizetype snapUp(qsizetype pos) const;
    CharFormat formatAtCaret(qsizetype pos) const;
    CharFormat replacementFormat() const;
    RichTextStatus replaceSelection(const RichDocument &fragment, const CharFormat &format);
    RichTextStatus putInPlaceOfSelection(const Snapshot &before, const RichDocument &fragment,
                                         const CharFormat &format);
    RichTextStatus fitsInPlaceOfSelection(const RichDocument &fragment);
    RichTextStatus keepWrittenBound(const Snapshot &before, const RichDocument &fragment);
    void replaceDocument(RichDocument document);
    bool changeEmptyParagraphMark(const FormatChange &change);
    bool changeSelectionFormat(const FormatChange &change);
    template <typename T>
    std::optional<T> selectionValue(T CharFormat::*member) const;
    Snapshot snapshot() const;
    void restore(Snapshot state);
    void pushUndo(Snapshot before);
    void keepUndoWithinPictureBudget();

    RichDocument m_document;
    CharFormat m_defaultFormat;
    CharFormat m_insertFormat;
    qsizetype m_selStart = 0;
    qsizetype m_selLength = 0;
    double m_rightMargin = 0.0;
    bool m_vertical = false;
    bool m_heldToFileLimits = false;
    // At least the size of the box's file as written, while known (a box
    // held to the file limits measures it at an edit).
    std::optional<qint64> m_writtenBound;
    std::deque<Snapshot> m_undo;
    PictureStandInCounts m_pastedStandIns;
};

} // namespace platform
