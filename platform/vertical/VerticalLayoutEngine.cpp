#include "platform/vertical/VerticalLayoutEngine.h"

#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/GlyphShaper.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

constexpr char16_t ObjectReplacement = u'\uFFFC';
constexpr double MmPerTwip = GlyphRun::MmPerTwip;
// Lengths closer than this count as equal, so that a column filled exactly
// to its length does not wrap through rounding.
constexpr double Tolerance = 1e-9;

double sizeOf(const CharFormat &format)
{
    return std::max(0.0, format.sizePt);
}

// The box's runs joined into one text, with the run each character came
// from. Each distinct format is kept once, with the face it selects, and
// shared by the runs and the laid-out glyph runs that use it (one share for
// each way its glyphs can stand): a text with a format change every few
// characters would otherwise hold a copy of its format per run.
class FlatText
{
public:
    FlatText(const FormattedText &formatted, FontLibrary &fonts) { join(formatted, fonts); }
    // The same, giving up each run's text once joined: a text of many short
    // runs is then not held twice while it is joined.
    FlatText(FormattedText &&formatted, FontLibrary &fonts) { join(formatted, fonts); }
    // Takes over a text already joined; its formats are read as its runs
    // name them, as they would be from its runs one by one.
    FlatText(JoinedText &&joined, FontLibrary &fonts)
    {
        std::unordered_map<CharFormat, qint32, CharFormatHash> indexOf;
        QList<qint32> flatIndexOf(joined.formats.size(), -1);
        m_text = std::move(joined.text);
        m_starts = std::move(joined.starts);
        m_formatIndexes = std::move(joined.formatIndexes);
        m_pictures = std::move(joined.pictures);
        for (qint32 &index : m_formatIndexes) {
            qint32 &flat = flatIndexOf[index];
            if (flat < 0)
                flat = intern(indexOf, joined.formats[index], fonts);
            index = flat;
        }
        m_endMarkFormat = m_formats[intern(indexOf, joined.endMarkFormat, fonts)].upright;
    }

    const QString &text() const { return m_text; }
    qsizetype runCount() const { return m_starts.size(); }
    const CharFormat &format(qsizetype index) const { return sharedFormat(index)->format; }
    const FontSelection &font(qsizetype index) const { return sharedFormat(index)->font; }
    // The run's format as its glyphs share it, standing as given.
    const QExplicitlySharedDataPointer<const RunFormat> &sharedFormat(
        qsizetype index, GlyphOrientation orientation = GlyphOrientation::Upright) const
    {
        const Shares &shares = m_formats[m_formatIndexes[index]];
        return orientation == GlyphOrientation::Sideways ? shares.sideways : shares.upright;
    }
    const CharFormat &endMarkFormat() const { return m_endMarkFormat->format; }
    // The picture of an embedded object's run; null for a run of text.
    const QImage &picture(qsizetype index) const
    {
        static const QImage none;
        const auto found = m_pictures.find(index);
        return found == m_pictures.end() ? none : found->second;
    }
    qsizetype runStart(qsizetype index) const { return m_starts[index]; }
    qsizetype runEnd(qsizetype index) const
    {
        return index + 1 < m_starts.size() ? m_starts[index + 1] : m_text.size();
    }
    qsizetype runIndexAt(qsizetype position) const
    {
        const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), position);
        return std::max<qsizetype>(0, (after - m_starts.begin()) - 1);
    }

private:
    struct Shares
    {
        QExplicitlySharedDataPointer<const RunFormat> upright;
        QExplicitlySharedDataPointer<const RunFormat> sideways;
    };

    template <typename Formatted>
    void join(Formatted &formatted, FontLibrary &fonts)
    {
        qsizetype length = 0;
        for (const FormattedRun &run : formatted.runs)
            length += run.text.size();
        m_text.reserve(length);
        m_starts.reserve(formatted.runs.size());
        m_formatIndexes.reserve(formatted.runs.size());
        std::unordered_map<CharFormat, qint32, CharFormatHash> indexOf;
        const auto intern = [&](const CharFormat &format) { return this->intern(indexOf, format, fonts); };
        // Runs shared with another copy are left as they are.
        bool release = false;
        if constexpr (!std::is_const_v<Formatted>)
            release = formatted.runs.isDetached();
        for (qsizetype i = 0; i < formatted.runs.size(); ++i) {
            const FormattedRun &run = std::as_const(formatted.runs)[i];
            if (run.text.isEmpty())
                continue;
            if (!run.objectPicture.isNull())
                m_pictures.emplace(m_starts.size(), run.objectPicture);
            m_starts.append(qint32(m_text.size()));
            m_formatIndexes.append(intern(run.format));
            m_text += run.text;
            if constexpr (!std::is_const_v<Formatted>) {
                if (release)
                    formatted.runs[i].text = QString();
            }
        }
        m_endMarkFormat = m_formats[intern(formatted.endMarkFormat)].upright;
    }

    // The index of format in m_formats, added with its face when new.
    qint32 intern(std::unordered_map<CharFormat, qint32, CharFormatHash> &indexOf, CharFormat format,
                  FontLibrary &fonts)
    {
        format.sizePt = sizeOf(format); // drawing never meets a negative size
        const auto [found, added] = indexOf.try_emplace(format, qint32(m_formats.size()));
        if (added) {
            const FontSelection font = fonts.select(format.fontName, format.bold);
            auto *upright = new RunFormat;
            upright->format = std::move(format);
            upright->font = font;
            auto *sideways = new RunFormat(*upright);
            sideways->orientation = GlyphOrientation::Sideways;
            m_formats.append({QExplicitlySharedDataPointer<const RunFormat>(upright),
                              QExplicitlySharedDataPointer<const RunFormat>(sideways)});
        }
        return found->second;
    }

    QString m_text;
    QList<qint32> m_starts; // 32-bit: a text may hold a run per character
    QList<qint32> m_formatIndexes;
    QList<Shares> m_formats;
    QExplicitlySharedDataPointer<const RunFormat> m_endMarkFormat;
    std::map<qsizetype, QImage> m_pictures; // by run index
};

struct Paragraph
{
    qsizetype start = 0;
    qsizetype end = 0; // mark excluded
    qsizetype markLength = 0;
    CharFormat markFormat;
};

QList<Paragraph> splitParagraphs(const FlatText &flat)
{
    QList<Paragraph> paragraphs;
    const QString &text = flat.text();
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        const qsizetype markLength
            = (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        paragraphs.append({start, i, markLength, flat.format(flat.runIndexAt(i))});
        i += markLength - 1;
        start = i + 1;
    }
    paragraphs.append({start, text.size(), 0, flat.endMarkFormat()});
    return paragraphs;
}

// A shaped glyph kept until its column is placed. A paragraph with a format
// change at every character holds one item and one glyph per character
// while it wraps, so both are kept small and the glyphs of all items lie in
// one store rather than in a list each.
struct ItemGlyph
{
    quint32 glyphId = 0;
    qint32 cluster = 0;
    qint32 advance = 0;
    qint32 offsetAlong = 0;
    qint32 offsetAcross = 0;

    ShapedGlyph shaped() const { return {glyphId, cluster, advance, offsetAlong, offsetAcross}; }
};

// A stretch of one paragraph in one format and one orientation, or one
// embedded object. Offsets are relative to the paragraph; its glyphs,
// shaped over the whole item, are [firstGlyph, firstGlyph + glyphCount) of
// the paragraph's glyph store. A paragraph with a format change at every
// character holds an item per character while it wraps: every index is
// 32-bit, as text positions are.
struct Item
{
    qint32 start = 0;
    qint32 end = 0;
    qint32 runIndex = 0;
    qint32 glyphCount = 0;
    qint32 firstGlyph = 0;
    GlyphOrientation orientation = GlyphOrientation::Upright;
    bool isObject = false;
};

// A piece of an item that falls into one column: the item's own glyphs
// when it falls whole, else the piece shaped again.
struct Slice
{
    const Item *item = nullptr;
    qsizetype start = 0;
    qsizetype end = 0;
    bool whole = false;
    QList<ShapedGlyph> reshaped;
};

class ParagraphLayout
{
public:
    ParagraphLayout(const FlatText &flat, const Paragraph &paragraph, FontLibrary &fonts,
                    const TextBoundaries &boundaries)
        : m_flat(flat)
        , m_paragraph(paragraph)
        , m_fonts(fonts)
        , m_text(QStringView(flat.text()).mid(paragraph.start, paragraph.end - paragraph.start))
        , m_graphemes(boundaries.graphemeBoundaries(m_text))
    {
        indexGraphemes(boundaries);
        buildItems();
    }

    void appendColumns(double columnLengthMm, LaidOutBox &box, double &nextRightMm)
    {
        const QList<qsizetype> cuts = wrap(columnLengthMm);
        // Room for the paragraph's columns at once: a long paragraph would
        // otherwise leave the list up to twice its size, and hold it twice
        // while it grows. Many short paragraphs still grow it geometrically.
        const qsizetype needed = box.columns.size() + cuts.size() - 1;
        if (needed > box.columns.capacity())
            box.columns.reserve(std::max(needed, 2 * box.columns.capacity()));
        for (qsizetype i = 0; i + 1 < cuts.size(); ++i) {
            const bool last = i + 2 == cuts.size();
            const qsizetype end = m_graphemes[cuts[i + 1]];
            box.columns.append(buildColumn(m_graphemes[cuts[i]], end, last, nextRightMm));
            nextRightMm = box.columns.last().leftMm();
            // Items already placed are not needed again: a long paragraph
            // is not held shaped and placed at once.
            while (!m_items.empty() && m_items.front().end <= end) {
                const qint32 count = m_items.front().glyphCount;
                m_glyphs.erase(m_glyphs.begin(), m_glyphs.begin() + count);
                m_firstStoredGlyph += count;
                m_items.pop_front();
            }
        }
    }

private:
    const CharFormat &formatOf(const Item &item) const { return m_flat.format(item.runIndex); }
    const FontSelection &fontOf(const Item &item) const { return m_flat.font(item.runIndex); }
    double mmPerUnit(const Item &item) const { return fontOf(item).face->mmPerUnit(sizeOf(formatOf(item))); }
    const ItemGlyph &glyphOf(const Item &item, qint32 index) const
    {
        return m_glyphs[item.firstGlyph + index - m_firstStoredGlyph];
    }
    // Calls visit with each glyph of the slice, in order.
    template <typename Visit>
    void forEachGlyph(const Slice &slice, Visit visit) const
    {
        if (!slice.whole) {
            for (const ShapedGlyph &glyph : slice.reshaped)
                visit(glyph);
            return;
        }
        for (qint32 i = 0; i < slice.item->glyphCount; ++i)
            visit(glyphOf(*slice.item, i).shaped());
    }

    void buildItems()
    {
        const QList<OrientationRun> orientations = splitByOrientation(m_text, m_graphemes);
        const qsizetype base = m_paragraph.start;
        for (const OrientationRun &orientation : orientations) {
            qsizetype at = orientation.start;
            const qsizetype end = orientation.start + orientation.length;
            while (at < end) {
                const qsizetype runIndex = m_flat.runIndexAt(base + at);
                const qsizetype stop = std::min(end, m_flat.runEnd(runIndex) - base);
                appendItems(at, stop, runIndex, orientation.orientation);
                at = stop;
            }
        }
    }

    // Splits off every embedded object (a U+FFFC with a picture) as an item
    // of its own.
    void appendItems(qsizetype start, qsizetype end, qsizetype runIndex, GlyphOrientation orientation)
    {
        const bool objectRun = !m_flat.picture(runIndex).isNull();
        qsizetype textStart = start;
        for (qsizetype at = start; at <= end; ++at) {
            const bool object = at < end && objectRun && m_text[at] == ObjectReplacement;
            if (at < end && !object)
                continue;
            if (at > textStart)
                m_items.push_back(makeItem(textStart, at, runIndex, orientation, false));
            if (object)
                m_items.push_back(makeItem(at, at + 1, runIndex, GlyphOrientation::Upright, true));
            textStart = at + 1;
        }
    }

    Item makeItem(qsizetype start, qsizetype end, qsizetype runIndex, GlyphOrientation orientation,
                  bool isObject)
    {
        Item item;
        item.start = qint32(start);
        item.end = qint32(end);
        item.runIndex = qint32(runIndex);
        item.orientation = orientation;
        item.isObject = isObject;
        item.firstGlyph = m_firstStoredGlyph + qint32(m_glyphs.size());
        if (!isObject) {
            shapeRun(*fontOf(item).face, m_text, start, end - start, orientation,
                     [&](const ShapedGlyph &glyph) {
                         m_glyphs.push_back({glyph.glyphId, qint32(glyph.cluster), glyph.advance,
                                             glyph.offsetAlong, glyph.offsetAcross});
                         ++item.glyphCount;
                     });
        }
        return item;
    }

    // The line-break opportunities are read once, into a flag per grapheme.
    void indexGraphemes(const TextBoundaries &boundaries)
    {
        // Made at their size: growing would round a long paragraph's up.
        m_graphemeOf = QList<qint32>(m_text.size() + 1);
        for (qsizetype g = 0; g + 1 < m_graphemes.size(); ++g) {
            for (qsizetype at = m_graphemes[g]; at < m_graphemes[g + 1]; ++at)
                m_graphemeOf[at] = qint32(g);
        }
        m_graphemeOf[m_text.size()] = qint32(m_graphemes.size() - 1);
        m_breakBefore = QList<bool>(m_graphemes.size(), false);
        for (qint32 offset : boundaries.lineBreaks(m_text))
            m_breakBefore[m_graphemeOf[offset]] = true;
    }

    // Length along the column of each grapheme of [start, end), from the
    // glyphs that slices give it.
    QList<double> graphemeAdvances(const QList<Slice> &slices, qsizetype firstGrapheme, qsizetype count) const
    {
        QList<double> advances(count, 0.0);
        for (const Slice &slice : slices) {
            if (slice.item->isObject)
                addObjectAdvance(*slice.item, slice.start, firstGrapheme, advances);
            else {
                const double scale = mmPerUnit(*slice.item);
                forEachGlyph(slice, [&](const ShapedGlyph &glyph) {
                    advances[m_graphemeOf[glyph.cluster] - firstGrapheme] += glyph.advance * scale;
                });
            }
        }
        return advances;
    }

    // The same for the whole paragraph, read from the items as they stand
    // rather than from a list of slices over them.
    QList<double> paragraphAdvances(qsizetype count) const
    {
        QList<double> advances(count, 0.0);
        for (const Item &item : m_items) {
            if (item.isObject) {
                addObjectAdvance(item, item.start, 0, advances);
                continue;
            }
            const double scale = mmPerUnit(item);
            for (qint32 i = 0; i < item.glyphCount; ++i) {
                const ItemGlyph &glyph = glyphOf(item, i);
                advances[m_graphemeOf[glyph.cluster]] += glyph.advance * scale;
            }
        }
        return advances;
    }

    void addObjectAdvance(const Item &item, qsizetype start, qsizetype firstGrapheme,
                          QList<double> &advances) const
    {
        advances[m_graphemeOf[start] - firstGrapheme]
            += pictureSizeMm(m_flat.picture(item.runIndex)).height();
    }

    // Grapheme indexes where columns start, plus the count of graphemes: a
    // column ends at the last line-break opportunity that still fits, or,
    // when none does, after as many graphemes as fit (at least one). Blanks
    // at a column's end may stand beyond its length.
    QList<qsizetype> wrap(double columnLengthMm) const
    {
        const qsizetype count = m_graphemes.size() - 1;
        QList<qsizetype> cuts{0};
        if (count <= 0 || columnLengthMm <= 0) {
            cuts.append(std::max<qsizetype>(count, 0));
            return cuts;
        }
        const QList<double> advances = paragraphAdvances(count);
        qsizetype columnStart = 0;
        qsizetype lastBreak = -1;
        double used = 0;
        for (qsizetype g = 0; g < count; ++g) {
            if (g > columnStart && m_breakBefore[g])
                lastBreak = g;
            const bool blank = m_text[m_graphemes[g]] == u' ';
            if (g > columnStart && !blank && used + advances[g] > columnLengthMm + Tolerance) {
                columnStart = lastBreak > columnStart ? lastBreak : g;
                cuts.append(columnStart);
                lastBreak = -1;
                used = 0;
                for (qsizetype k = columnStart; k < g; ++k)
                    used += advances[k];
            }
            used += advances[g];
        }
        cuts.append(count);
        return cuts;
    }

    // The items lie in text order, so a column finds its first item by
    // bisection and stops at its end: the paragraph's columns together visit
    // each item about once, however many columns there are.
    QList<Slice> slicesBetween(qsizetype start, qsizetype end) const
    {
        QList<Slice> slices;
        const auto first = std::partition_point(m_items.begin(), m_items.end(),
                                                [start](const Item &item) { return item.end <= start; });
        for (auto it = first; it != m_items.end() && it->start < end; ++it) {
            const Item &item = *it;
            const qsizetype from = std::max<qsizetype>(start, item.start);
            const qsizetype to = std::min<qsizetype>(end, item.end);
            if (from >= to)
                continue;
            Slice slice{&item, from, to, from == item.start && to == item.end, {}};
            if (!slice.whole && !item.isObject)
                slice.reshaped = shapeRun(*fontOf(item).face, m_text, from, to - from, item.orientation);
            slices.append(slice);
        }
        return slices;
    }

    double thicknessOf(const QList<Slice> &slices, bool withMark) const
    {
        double thickness = 0;
        for (const Slice &slice : slices) {
            const CharFormat &format = formatOf(*slice.item);
            thickness = std::max(thickness, fontOf(*slice.item).face->ideographicExtentMm(sizeOf(format)));
            if (slice.item->isObject)
                thickness = std::max(thickness, pictureSizeMm(m_flat.picture(slice.item->runIndex)).width());
        }
        if (withMark) {
            const FontFace &markFace = *m_fonts.select(m_paragraph.markFormat.fontName, false).face;
            thickness = std::max(thickness, markFace.ideographicExtentMm(sizeOf(m_paragraph.markFormat)));
        }
        return thickness;
    }

    LaidOutColumn buildColumn(qsizetype start, qsizetype end, bool last, double rightMm) const
    {
        const QList<Slice> slices = slicesBetween(start, end);
        LaidOutColumn column;
        column.rightMm = rightMm;
        column.thicknessMm = thicknessOf(slices, last);
        column.textStart = m_paragraph.start + start;
        column.textEnd = m_paragraph.start + end;
        column.endsParagraph = last;
        column.markLength = last ? m_paragraph.markLength : 0;
        double pen = 0;
        column.runs.reserve(slices.size());
        for (const Slice &slice : slices)
            pen = place(slice, column, pen);
        column.usedLengthMm = pen;
        addCaretStops(slices, start, end, column);
        return column;
    }

    double place(const Slice &slice, LaidOutColumn &column, double pen) const
    {
        const CharFormat &format = formatOf(*slice.item);
        const double offsetMm = format.charOffsetTwips * MmPerTwip;
        if (slice.item->isObject) {
            const QImage &picture = m_flat.picture(slice.item->runIndex);
            const QSizeF size = pictureSizeMm(picture);
            const QPointF topLeft(column.centerMm() - size.width() / 2 + offsetMm, pen);
            column.objects.append({m_paragraph.start + slice.start, QRectF(topLeft, size), picture});
            return pen + size.height();
        }
        GlyphRun run;
        run.textStart = qint32(m_paragraph.start + slice.start);
        run.textLength = qint32(slice.end - slice.start);
        run.style = m_flat.sharedFormat(slice.item->runIndex, slice.item->orientation);
        run.alongStartMm = pen;
        run.glyphs.reserve(slice.whole ? slice.item->glyphCount : slice.reshaped.size());
        forEachGlyph(slice, [&](const ShapedGlyph &shaped) {
            PlacedGlyph glyph;
            glyph.glyphId = shaped.glyphId;
            glyph.textPosition = qint32(m_paragraph.start + shaped.cluster);
            glyph.advance = shaped.advance;
            glyph.offsetAlong = shaped.offsetAlong;
            glyph.offsetAcross = shaped.offsetAcross;
            run.glyphs.push_back(glyph);
            pen += run.advanceMm(glyph);
        });
        column.runs.append(std::move(run));
        return pen;
    }

    void addCaretStops(const QList<Slice> &slices, qsizetype start, qsizetype end,
                       LaidOutColumn &column) const
    {
        const qsizetype first = m_graphemeOf[start];
        const qsizetype last = m_graphemeOf[end];
        const QList<double> advances = graphemeAdvances(slices, first, last - first);
        double along = 0;
        column.caretStops.reserve(last - first + 1);
        for (qsizetype g = first; g <= last; ++g) {
            column.caretStops.append({m_paragraph.start + m_graphemes[g], along});
            if (g < last)
                along += advances[g - first];
        }
    }

    const FlatText &m_flat;
    const Paragraph &m_paragraph;
    FontLibrary &m_fonts;
    QStringView m_text;
    QList<qint32> m_graphemes;
    // In text order. A deque grows in blocks without moving what it holds,
    // and gives back the items in front as they are placed.
    std::deque<Item> m_items;
    std::deque<ItemGlyph> m_glyphs;
    qint32 m_firstStoredGlyph = 0; // the store's index of m_glyphs.front()
    QList<qint32> m_graphemeOf;    // the grapheme of each character, and of the end
    QList<bool> m_breakBefore;
};

LaidOutBox layOut(const FlatText &flat, FontLibrary &fonts, const TextBoundaries &boundaries,
                  double boxWidthMm, double columnLengthMm)
{
    LaidOutBox box;
    box.widthMm = boxWidthMm;
    box.columnLengthMm = columnLengthMm;
    box.text = flat.text();
    double nextRightMm = boxWidthMm;
    for (const Paragraph &paragraph : splitParagraphs(flat)) {
        ParagraphLayout paragraphLayout(flat, paragraph, fonts, boundaries);
        paragraphLayout.appendColumns(columnLengthMm, box, nextRightMm);
    }
    return box;
}

} // namespace

QSizeF pictureSizeMm(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const double xDotsPerMm = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() / 1000.0 : 96 / 25.4;
    const double yDotsPerMm = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() / 1000.0 : 96 / 25.4;
    return {picture.width() / xDotsPerMm, picture.height() / yDotsPerMm};
}

VerticalLayoutEngine::VerticalLayoutEngine(FontLibrary &fonts)
    : m_fonts(fonts)
{
}

LaidOutBox VerticalLayoutEngine::layout(const FormattedText &text, double boxWidthMm, double columnLengthMm)
{
    return layOut(FlatText(text, m_fonts), m_fonts, m_boundaries, boxWidthMm, columnLengthMm);
}

LaidOutBox VerticalLayoutEngine::layout(JoinedText &&text, double boxWidthMm, double columnLengthMm)
{
    const FlatText flat(std::move(text), m_fonts);
    return layOut(flat, m_fonts, m_boundaries, boxWidthMm, columnLengthMm);
}

LaidOutBox VerticalLayoutEngine::layout(FormattedText &&text, double boxWidthMm, double columnLengthMm)
{
    FlatText flat(std::move(text), m_fonts);
    // The joined text holds all that layout needs: the runs go before the
    // layout grows, so a long text is not held twice.
    text = {};
    return layOut(flat, m_fonts, m_boundaries, boxWidthMm, columnLengthMm);
}

} // namespace platform
