#pragma once

#include "platform/richtext/CharFormat.h"
#include "platform/richtext/EmbeddedObject.h"

#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

namespace platform {

// The content of a rich-text box: its text, the format of every character,
// the embedded objects and the format of the final paragraph mark.
//
// A paragraph ends with "\r\n", and CR and LF occur only as that pair: any
// other line end is turned into it. An embedded object is one U+FFFC
// character; that character never stands in the text without its object.
class RichDocument
{
public:
    static constexpr QChar ObjectChar = QChar(0xFFFC);

    const QString &text() const { return m_text; }
    qsizetype size() const { return m_text.size(); }
    bool isEmpty() const { return m_text.isEmpty(); }

    const CharFormat &formatAt(qsizetype pos) const;
    // The object at a position; null where the character is no object.
    const EmbeddedObjectPtr &objectAt(qsizetype pos) const;

    // How many distinct formats the characters have had since the document
    // was made (a format no longer used may still count).
    qsizetype formatCount() const { return qsizetype(m_formats.size()); }

    const CharFormat &endMarkFormat() const { return m_endMark; }
    void setEndMarkFormat(const CharFormat &format) { m_endMark = format; }

    // Appends text in one format, line ends made "\r\n", U+FFFC dropped.
    void appendText(QStringView text, const CharFormat &format);
    void appendObject(EmbeddedObjectPtr object, const CharFormat &format);
    // Puts another object in place of the one at a position that holds one.
    void replaceObject(qsizetype pos, EmbeddedObjectPtr object);
    // The positions of the objects, in order.
    QList<qsizetype> objectPositions() const;
    // Gives back the room that appending keeps for more: a document read
    // whole is kept, not grown.
    void squeeze();

    // Inserts the characters of a fragment (its final mark is not part of it).
    void insert(qsizetype pos, const RichDocument &fragment);
    void remove(qsizetype pos, qsizetype count);
    RichDocument mid(qsizetype pos, qsizetype count) const;

    // Changes the format of count characters from pos; true when any changed.
    bool changeFormat(qsizetype pos, qsizetype count, const std::function<void(CharFormat &)> &change);

    bool isParagraphMarkAt(qsizetype pos) const;

    // Runs of equal format in order, each object in a run of its own.
    FormattedText formattedText() const;
    // The same runs in one piece.
    JoinedText joinedText() const;

    // Makes any line end "\r\n".
    static QString normalizedLineEnds(QStringView text);

private:
    // Characters up to (not including) end share one format. Formats are
    // kept per run, not per character, and each distinct format once, the
    // runs naming it by its index: a long text in few formats stays small in
    // memory and cheap to copy for undo. Positions are 32-bit, as in the
    // layout: a text with a format change at every character has a run per
    // character. The runs are shared with undo copies until either changes,
    // and a change to every character's format changes the formats alone.
    struct Run
    {
        qint32 end = 0;
        qint32 format = 0; // in m_formats
    };

    // The index of format in m_formats, added when new.
    qint32 formatIndex(const CharFormat &format);
    const CharFormat &formatOf(const Run &run) const { return m_formats[size_t(run.format)]; }
    void appendChar(QChar ch, const CharFormat &format, EmbeddedObjectPtr object = nullptr);
    // The index of the run holding pos.
    qsizetype runAt(qsizetype pos) const;
    // Splits the run holding pos so that a run starts there; returns its
    // index (the run count when pos is the end).
    qsizetype splitAt(qsizetype pos);
    // Joins neighbouring runs of equal format.
    void mergeRuns();
    // changeFormat over the whole text.
    bool changeEveryFormat(const std::function<void(CharFormat &)> &change);
    void shiftObjects(qsizetype from, qsizetype by);

    QString m_text;
    QList<Run> m_runs;
    std::vector<CharFormat> m_formats;
    std::unordered_map<CharFormat, qint32, CharFormatHash> m_formatIndexes;
    std::map<qsizetype, EmbeddedObjectPtr> m_objects; // by position
    CharFormat m_endMark;
};

} // namespace platform
