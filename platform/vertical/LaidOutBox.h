#pragma once

#include "platform/richtext/CharFormat.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/Orientation.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSharedData>
#include <QString>

#include <algorithm>
#include <iterator>

namespace platform {

// The result of laying out a rich-text box vertically. Every length is in
// millimetres of the box: x grows to the right from the box's left edge,
// y downward from its top edge (the head of every column).

// One glyph: how far it moves the pen down the column and where its
// origin (the point its outline is drawn from) stands from the pen. The
// advance and offsets are kept in the font's design units, as shaped, and
// its run gives them in millimetres and places the origin: a box of long
// text holds hundreds of thousands of glyphs.
struct PlacedGlyph
{
    quint32 glyphId = 0;
    qint32 textPosition = 0; // the first character of the glyph's cluster, in the box's text
    qint32 advance = 0;
    qint32 offsetAlong = 0;  // origin below the pen
    qint32 offsetAcross = 0; // origin right of the central line
};

// The glyphs of a run. A text with a format change at every character lays
// out into a run of one glyph each, so one glyph is kept in place, and a
// run of more keeps its heap's address and capacity in the same room.
class GlyphList
{
public:
    GlyphList()
        : m_one()
    {
    }
    GlyphList(const GlyphList &other)
        : m_one()
    {
        assign(other);
    }
    GlyphList(GlyphList &&other) noexcept
        : m_one()
    {
        take(other);
    }
    GlyphList &operator=(const GlyphList &other)
    {
        if (this != &other) {
            release();
            assign(other);
        }
        return *this;
    }
    GlyphList &operator=(GlyphList &&other) noexcept
    {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~GlyphList() { release(); }

    const PlacedGlyph *begin() const { return data(); }
    const PlacedGlyph *end() const { return data() + m_size; }
    qsizetype size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const PlacedGlyph &operator[](qsizetype index) const { return data()[index]; }

    void reserve(qsizetype capacity)
    {
        if (capacity <= this->capacity())
            return;
        auto *grown = new PlacedGlyph[capacity];
        std::copy(begin(), end(), grown);
        const quint32 size = m_size;
        release();
        m_heap = {grown, qint32(capacity)};
        m_onHeap = true;
        m_size = size;
    }
    void push_back(const PlacedGlyph &glyph)
    {
        if (qsizetype(m_size) == capacity())
            reserve(2 * capacity());
        data()[m_size] = glyph;
        ++m_size;
    }

private:
#pragma pack(push, 4)
    // Packed so that it fits where the one glyph stands.
    struct Heap
    {
        PlacedGlyph *glyphs;
        qint32 capacity;
    };
#pragma pack(pop)
    static_assert(sizeof(Heap) <= sizeof(PlacedGlyph));

    qsizetype capacity() const { return m_onHeap ? m_heap.capacity : 1; }
    const PlacedGlyph *data() const { return m_onHeap ? m_heap.glyphs : &m_one; }
    PlacedGlyph *data() { return m_onHeap ? m_heap.glyphs : &m_one; }
    void release()
    {
        if (m_onHeap)
            delete[] m_heap.glyphs;
        m_one = PlacedGlyph();
        m_size = 0;
        m_onHeap = false;
    }
    void assign(const GlyphList &other)
    {
        reserve(other.m_size);
        std::copy(other.begin(), other.end(), data());
        m_size = other.m_size;
    }
    void take(GlyphList &other)
    {
        if (other.m_onHeap)
            m_heap = other.m_heap;
        else
            m_one = other.m_one;
        m_size = other.m_size;
        m_onHeap = other.m_onHeap;
        other.m_one = PlacedGlyph();
        other.m_size = 0;
        other.m_onHeap = false;
    }

    union {
        PlacedGlyph m_one;
        Heap m_heap;
    };
    quint32 m_size : 31 = 0;
    quint32 m_onHeap : 1 = false; // the glyphs are in m_heap
};

// A distinct format of a laid-out box with the face it selects and how its
// glyphs stand: the box's glyph runs in that format and orientation share
// one, each by a single pointer.
struct RunFormat : QSharedData
{
    CharFormat format;
    FontSelection font;
    GlyphOrientation orientation = GlyphOrientation::Upright;
};

// Glyphs of one format and one orientation within one column. A text with
// a format change every few characters lays out into a run every few
// glyphs, so a run is kept small: 32-bit text positions, a shared format,
// a lone glyph kept in place, and what follows from the glyphs (where each
// stands, where the run ends) worked out when asked.
struct GlyphRun
{
    static constexpr double MmPerTwip = 25.4 / 1440.0;

    qint32 textStart = 0;
    qint32 textLength = 0;
    QExplicitlySharedDataPointer<const RunFormat> style;
    double alongStartMm = 0;
    GlyphList glyphs;

    const CharFormat &format() const { return style->format; }
    const FontSelection &font() const { return style->font; }
    GlyphOrientation orientation() const { return style->orientation; }
    // The character offset, positive to the right.
    double offsetMm() const { return format().charOffsetTwips * MmPerTwip; }
    double mmPerUnit() const { return font().face->mmPerUnit(format().sizePt); }
    double advanceMm(const PlacedGlyph &glyph) const { return glyph.advance * mmPerUnit(); }
    double offsetAlongMm(const PlacedGlyph &glyph) const { return glyph.offsetAlong * mmPerUnit(); }
    // The character offset included.
    double offsetAcrossMm(const PlacedGlyph &glyph) const
    {
        return glyph.offsetAcross * mmPerUnit() + offsetMm();
    }

    // Calls visit(glyph, originMm) with each glyph in order and its origin
    // in a column whose central line stands at centerMm.
    template <typename Visit>
    void forEachOrigin(double centerMm, Visit visit) const
    {
        double pen = alongStartMm;
        for (const PlacedGlyph &glyph : glyphs) {
            visit(glyph, QPointF(centerMm + offsetAcrossMm(glyph), pen + offsetAlongMm(glyph)));
            pen += advanceMm(glyph);
        }
    }
    // Where the pen stands after the last glyph.
    double alongEndMm() const
    {
        double pen = alongStartMm;
        for (const PlacedGlyph &glyph : glyphs)
            pen += advanceMm(glyph);
        return pen;
    }
};
// A text with a format change at every character holds a run per character.
static_assert(sizeof(GlyphRun) <= 48, "a one-glyph run must stay small");

// An embedded object: its picture, standing upright in the column.
struct PlacedObject
{
    qsizetype textPosition = 0;
    QRectF rectMm;
    QImage picture;
};

// A place between two grapheme clusters where the caret can stand.
struct CaretStop
{
    qsizetype position = 0; // in the box's text
    double alongMm = 0;
};

// A column's caret stops, in order. In most text every character is a
// grapheme of its own and each stop stands one character after the one
// before: then only their places along the column are kept, and their
// positions only once one differs.
class CaretStops
{
public:
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CaretStop;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = CaretStop;

        Iterator() = default;
        CaretStop operator*() const { return (*m_stops)[m_index]; }
        Iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const Iterator &other) const { return m_index == other.m_index; }

    private:
        friend class CaretStops;
        Iterator(const CaretStops *stops, qsizetype index)
            : m_stops(stops)
            , m_index(index)
        {
        }

        const CaretStops *m_stops = nullptr;
        qsizetype m_index = 0;
    };

    qsizetype size() const { return m_alongMm.size(); }
    bool isEmpty() const { return m_alongMm.isEmpty(); }
    CaretStop operator[](qsizetype index) const { return {positionOf(index), m_alongMm[index]}; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }
    QList<CaretStop> toList() const { return QList<CaretStop>(begin(), end()); }

    void reserve(qsizetype count) { m_alongMm.reserve(count); }
    void append(const CaretStop &stop)
    {
        if (m_alongMm.isEmpty())
            m_first = stop.position;
        else if (m_positions.isEmpty() && stop.position != m_first + size()) {
            m_positions.reserve(m_alongMm.capacity());
            for (qsizetype i = 0; i < size(); ++i)
                m_positions.append(qint32(i));
        }
        if (!m_positions.isEmpty() || stop.position != m_first + size())
            m_positions.append(qint32(stop.position - m_first));
        m_alongMm.append(stop.alongMm);
    }

private:
    qsizetype positionOf(qsizetype index) const
    {
        return m_first + (m_positions.isEmpty() ? index : m_positions[index]);
    }

    qsizetype m_first = 0;
    QList<double> m_alongMm;
    QList<qint32> m_positions; // from m_first; empty while each stop follows the one before by one character
};

struct LaidOutColumn
{
    double rightMm = 0;
    double thicknessMm = 0;
    double usedLengthMm = 0;
    qsizetype textStart = 0;
    qsizetype textEnd = 0;     // paragraph mark excluded
    qsizetype markLength = 0;  // 2 for "\r\n", 1 for a lone CR or LF, 0 when wrapped or at the end
    bool endsParagraph = true; // false for a column cut by wrapping
    QList<GlyphRun> runs;
    QList<PlacedObject> objects;
    CaretStops caretStops; // from textStart to textEnd

    double leftMm() const { return rightMm - thicknessMm; }
    double centerMm() const { return rightMm - thicknessMm / 2; }
};

struct LaidOutBox
{
    double widthMm = 0;
    double columnLengthMm = 0;
    QString text;
    QList<LaidOutColumn> columns; // the first stands at the right edge
};

} // namespace platform
