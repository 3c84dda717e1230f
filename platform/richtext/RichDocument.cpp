/*
 * Keeps a text together with its character formats, stored as runs that each hold an end position
 * and an index into a table of distinct formats, plus a position-ordered map of embedded objects.
 * Every edit (insert, remove, changeFormat) first uses splitAt so that a run boundary falls
 * exactly at the edited range, then changes the run ends, joins neighbours with mergeRuns, and
 * moves object positions with shiftObjects. Run ends must stay strictly increasing, and the last
 * one must equal the text size, because runAt searches them in binary order. A fragment from mid
 * has its own format table, so insert re-indexes its formats into this one.
 */
#include "platform/richtext/RichDocument.h"

#include <algorithm>

namespace platform {

const CharFormat &RichDocument::formatAt(qsizetype pos) const
{
    Q_ASSERT(pos >= 0 && pos < size());
    return formatOf(m_runs[runAt(pos)]);
}

const EmbeddedObjectPtr &RichDocument::objectAt(qsizetype pos) const
{
    // A static null lets a missing object be returned by reference.
    static const EmbeddedObjectPtr none;
    const auto found = m_objects.find(pos);
    return found == m_objects.end() ? none : found->second;
}

void RichDocument::replaceObject(qsizetype pos, EmbeddedObjectPtr object)
{
    // Only a position that already holds an object is changed, and never to null, so U+FFFC keeps
    // its object.
    if (const auto found = m_objects.find(pos); found != m_objects.end() && object)
        found->second = std::move(object);
}

QList<qsizetype> RichDocument::objectPositions() const
{
    QList<qsizetype> positions;
    positions.reserve(qsizetype(m_objects.size()));
    for (const auto &[pos, object] : m_objects)
        positions.append(pos);
    return positions;
}

qint32 RichDocument::formatIndex(const CharFormat &format)
{
    // The new index is the table size before the push, so the map and m_formats stay in step.
    const auto [found, added] = m_formatIndexes.try_emplace(format, qint32(m_formats.size()));
    if (added)
        m_formats.push_back(format);
    return found->second;
}

qsizetype RichDocument::runAt(qsizetype pos) const
{
    // Finds the first run whose end is past pos; with ends [3,7,10], pos 3 gives 1 and pos 10
    // gives 3, the run count.
    const auto run = std::upper_bound(m_runs.begin(), m_runs.end(), pos,
                                      [](qsizetype p, const Run &r) { return p < r.end; });
    return qsizetype(run - m_runs.begin());
}

qsizetype RichDocument::splitAt(qsizetype pos)
{
    const qsizetype index = runAt(pos);
    if (index == qsizetype(m_runs.size()))
        return index;
    // The run's start is the previous run's end.
    const qsizetype start = index == 0 ? 0 : m_runs.at(index - 1).end;
    if (start == pos)
        return index;
    // With ends [3,7,10] and pos 5, a copy ending at 5 goes in before index 1, giving [3,5,7,10],
    // and 2 is returned.
    Run head = m_runs.at(index);
    head.end = qint32(pos);
    m_runs.insert(index, head);
    return index + 1;
}

void RichDocument::mergeRuns()
{
    QList<Run> merged;
    merged.reserve(m_runs.size());
    for (const Run &run : std::as_const(m_runs)) {
        // A run whose end is no further than the kept one's is empty, left by a split or an erase,
        // and is dropped.
        if (!merged.empty() && formatOf(merged.back()) == formatOf(run))
            merged.back().end = run.end;
        else if (merged.empty() || run.end > merged.back().end)
            merged.push_back(run);
    }
    m_runs = std::move(merged);
}

void RichDocument::shiftObjects(qsizetype from, qsizetype by)
{
    // The map is rebuilt, not edited in place, so a shifted key cannot meet a key still waiting to
    // be moved.
    std::map<qsizetype, EmbeddedObjectPtr> shifted;
    for (auto &[pos, object] : m_objects)
        shifted.emplace(pos >= from ? pos + by : pos, std::move(object));
    m_objects = std::move(shifted);
}

void RichDocument::appendChar(QChar ch, const CharFormat &format, EmbeddedObjectPtr object)
{
    m_text.append(ch);
    if (!m_runs.empty() && formatOf(m_runs.back()) == format)
        m_runs.back().end = qint32(m_text.size());
    else
        m_runs.push_back({qint32(m_text.size()), formatIndex(format)});
    if (object)
        m_objects.emplace(m_text.size() - 1, std::move(object));
}

QString RichDocument::normalizedLineEnds(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'\r' || ch == u'\n') {
            out.append(u"\r\n");
            // "\r\n" stays one pair, and each lone CR or LF becomes a pair, so "a\rb\n\r\nc" gives
            // "a\r\nb\r\n\r\nc".
            if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            out.append(ch);
        }
    }
    return out;
}

void RichDocument::appendText(QStringView text, const CharFormat &format)
{
    QString normal = normalizedLineEnds(text);
    // A U+FFFC typed or pasted as text has no object, so it is taken out.
    normal.remove(ObjectChar);
    // Returning here keeps an empty append from adding an empty run.
    if (normal.isEmpty())
        return;
    m_text.append(normal);
    if (!m_runs.empty() && formatOf(m_runs.back()) == format)
        m_runs.back().end = qint32(m_text.size());
    else
        m_runs.push_back({qint32(m_text.size()), formatIndex(format)});
}

void RichDocument::appendObject(EmbeddedObjectPtr object, const CharFormat &format)
{
    if (object)
        appendChar(ObjectChar, format, std::move(object));
}

void RichDocument::squeeze()
{
    m_text.squeeze();
    m_runs.squeeze();
}

void RichDocument::insert(qsizetype pos, const RichDocument &fragment)
{
    const qsizetype count = fragment.size();
    if (count == 0)
        return;
    // Ends [3,7] with two characters at 5: the split gives [3,5,7] and index 2, the shift gives
    // [3,5,9], and the fragment run ending at 2 goes in as 7.
    const qsizetype index = splitAt(pos);
    for (auto run = m_runs.begin() + index; run != m_runs.end(); ++run)
        run->end += qint32(count);
    m_runs.insert(index, fragment.m_runs.size(), Run());
    for (qsizetype i = 0; i < fragment.m_runs.size(); ++i) {
        const Run &run = fragment.m_runs.at(i);
        m_runs[index + i] = {run.end + qint32(pos), formatIndex(fragment.formatOf(run))};
    }
    mergeRuns();
    // An object at pos itself moves behind the fragment. The fragment's objects are shared, not
    // copied.
    shiftObjects(pos, count);
    for (const auto &[at, object] : fragment.m_objects)
        m_objects.emplace(pos + at, object);
    // The runs and objects are all fixed before the text changes, since none of them reads m_text.
    m_text.insert(pos, fragment.m_text);
}

void RichDocument::remove(qsizetype pos, qsizetype count)
{
    if (count <= 0)
        return;
    const qsizetype first = splitAt(pos);
    // Ends [3,7,10] with remove(2,3): the splits give [2,3,5,7,10] with first 1 and last 3, the
    // erase gives [2,7,10], and the shift gives [2,4,7].
    const qsizetype last = splitAt(pos + count);
    m_runs.erase(m_runs.begin() + first, m_runs.begin() + last);
    for (auto run = m_runs.begin() + first; run != m_runs.end(); ++run)
        run->end -= qint32(count);
    mergeRuns();
    // Objects inside the range go first, so those shifted down land on free keys.
    m_objects.erase(m_objects.lower_bound(pos), m_objects.lower_bound(pos + count));
    shiftObjects(pos + count, -count);
    m_text.remove(pos, count);
}

RichDocument RichDocument::mid(qsizetype pos, qsizetype count) const
{
    RichDocument part;
    part.m_text = m_text.mid(pos, count);
    // QString::mid clamps, so end is measured from the text actually taken.
    const qsizetype end = pos + part.m_text.size();
    // For an empty range no run is taken.
    for (qsizetype i = pos < end ? runAt(pos) : m_runs.size(); i < m_runs.size(); ++i) {
        const Run &run = m_runs[i];
        part.m_runs.push_back(
            {qint32(std::min<qsizetype>(run.end, end) - pos), part.formatIndex(formatOf(run))});
        if (run.end >= end)
            break;
    }
    for (auto object = m_objects.lower_bound(pos); object != m_objects.end() && object->first < end; ++object)
        part.m_objects.emplace(object->first - pos, object->second);
    // The part's final mark takes the format of the character just after it, or this document's
    // mark when the range reaches the end.
    part.m_endMark = end < size() ? formatAt(end) : m_endMark;
    return part;
}

bool RichDocument::changeFormat(qsizetype pos, qsizetype count,
                                const std::function<void(CharFormat &)> &change)
{
    if (count <= 0)
        return false;
    if (pos == 0 && count >= size())
        return changeEveryFormat(change);
    const qsizetype first = splitAt(pos);
    const qsizetype last = splitAt(pos + count);
    bool changed = false;
    // The splits make runs first to last - 1 cover the range exactly. Formats no run uses any more
    // stay in the table.
    for (qsizetype i = first; i < last; ++i) {
        CharFormat format = formatOf(m_runs.at(i));
        change(format);
        if (format == formatOf(m_runs.at(i)))
            continue;
        changed = true;
        m_runs[i].format = formatIndex(format);
    }
    // Runs whose format did not change were still split, and this join puts them back together.
    mergeRuns();
    return changed;
}

// Each format the text uses changes once, in the table, and the runs go on
// naming theirs: an undo copy keeps sharing them. Only where the change
// makes two formats equal are runs renamed and joined.
bool RichDocument::changeEveryFormat(const std::function<void(CharFormat &)> &change)
{
    // The change is applied to unused table entries too, but only a used format that really
    // changes counts as a change.
    std::vector<bool> used(m_formats.size(), false);
    for (const Run &run : std::as_const(m_runs))
        used[size_t(run.format)] = true;
    std::vector<CharFormat> changed = m_formats;
    bool changedAny = false;
    for (size_t i = 0; i < changed.size(); ++i) {
        change(changed[i]);
        changedAny = changedAny || (used[i] && !(changed[i] == m_formats[i]));
    }
    if (!changedAny)
        return false;
    // Equal formats are named by one index, one in use where there is one.
    std::unordered_map<CharFormat, qint32, CharFormatHash> indexes;
    std::vector<qint32> renamed(changed.size());
    bool rename = false;
    // Used formats claim their indexes first. An unused format equal to a used one then takes the
    // used index, and only a renamed used index forces the runs to be rewritten.
    for (const bool inUse : {true, false}) {
        for (size_t i = 0; i < changed.size(); ++i) {
            if (used[i] != inUse)
                continue;
            renamed[i] = indexes.try_emplace(changed[i], qint32(i)).first->second;
            rename = rename || (inUse && renamed[i] != qint32(i));
        }
    }
    m_formats = std::move(changed);
    m_formatIndexes = std::move(indexes);
    if (rename) {
        for (Run &run : m_runs)
            run.format = renamed[size_t(run.format)];
        mergeRuns();
    }
    return true;
}

bool RichDocument::isParagraphMarkAt(qsizetype pos) const
{
    // Both halves of "\r\n" count as paragraph marks.
    return pos >= 0 && pos < size() && (m_text.at(pos) == u'\r' || m_text.at(pos) == u'\n');
}

FormattedText RichDocument::formattedText() const
{
    FormattedText out;
    out.endMarkFormat = m_endMark;
    // Sized once: a text with a format change every few characters has
    // hundreds of thousands of runs, and growing the list step by step
    // would hold up to twice that at its peak.
    out.runs.reserve(qsizetype(m_runs.size() + 2 * m_objects.size()));
    qsizetype start = 0;
    auto object = m_objects.begin();
    for (const Run &run : m_runs) {
        // Each object is a run of its own; the text between them keeps the run's format.
        while (start < run.end) {
            // Runs and objects are walked together in position order. With a run over 0 to 5 and
            // an object at 2, this gives "ab", the object, then "de".
            const qsizetype next
                = object != m_objects.end() && object->first < run.end ? object->first : run.end;
            // Skips the empty piece before an object that starts a run or follows another object.
            if (next > start)
                out.runs.append(FormattedRun{m_text.mid(start, next - start), formatOf(run), QImage()});
            if (next == run.end)
                break;
            out.runs.append(
                FormattedRun{QString(m_text.at(next)), formatOf(run), object->second->picture.shownImage()});
            ++object;
            start = next + 1;
        }
        // The walk goes on from the run's end, whether or not the last object fell inside the run.
        start = run.end;
    }
    return out;
}

JoinedText RichDocument::joinedText() const
{
    JoinedText out;
    out.text = m_text;
    out.endMarkFormat = m_endMark;
    // The whole table is copied, unused formats included, because formatIndexes name its entries
    // directly.
    out.formats = QList<CharFormat>(m_formats.begin(), m_formats.end());
    const qsizetype runCount = qsizetype(m_runs.size() + 2 * m_objects.size());
    out.starts.reserve(runCount);
    out.formatIndexes.reserve(runCount);
    qsizetype start = 0;
    auto object = m_objects.begin();
    const auto append = [&](qsizetype at, qint32 format) {
        out.starts.append(qint32(at));
        out.formatIndexes.append(format);
    };
    // The runs formattedText() gives, each object a run of its own.
    for (const Run &run : m_runs) {
        while (start < run.end) {
            const qsizetype next
                = object != m_objects.end() && object->first < run.end ? object->first : run.end;
            if (next > start)
                append(start, run.format);
            if (next == run.end)
                break;
            const QImage picture = object->second->picture.shownImage();
            // The key is the index of the run that the next append adds for this object; a null
            // image is left out.
            if (!picture.isNull())
                out.pictures.emplace(out.starts.size(), picture);
            append(next, run.format);
            ++object;
            start = next + 1;
        }
        start = run.end;
    }
    return out;
}

} // namespace platform
