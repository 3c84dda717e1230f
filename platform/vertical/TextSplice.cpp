/*
 * Copies formatted text with a stretch removed and new text inserted, run by run. Each run keeps
 * its part before the splice and its part after the removed stretch. The insertion is added as its
 * own run, in the given format, at the first run that reaches the position, or at the end if none
 * does.
 */
#include "platform/vertical/TextSplice.h"

#include <algorithm>

namespace platform {

namespace {

void appendPart(FormattedText &out, const FormattedRun &run, qsizetype from, qsizetype to)
{
    // Empty or inverted ranges add nothing, so a run wholly inside the removed stretch disappears.
    if (from >= to)
        return;
    FormattedRun part = run;
    part.text = run.text.mid(from, to - from);
    out.runs.append(part);
}

} // namespace

FormattedText splicedText(const FormattedText &text, qsizetype position, qsizetype removedLength,
                          const QString &inserted, const CharFormat &format)
{
    FormattedText out;
    out.endMarkFormat = text.endMarkFormat;
    // A negative removed length is treated as zero.
    const qsizetype removedEnd = position + std::max<qsizetype>(removedLength, 0);
    const FormattedRun insertion{inserted, format, {}};
    // An empty insertion counts as already placed, so no empty run is added.
    bool placed = inserted.isEmpty();
    qsizetype runStart = 0;
    for (const FormattedRun &run : text.runs) {
        const qsizetype runEnd = runStart + run.text.size();
        // The part before the splice, the insertion, the part after it.
        appendPart(out, run, 0, std::min(runEnd, position) - runStart);
        // Runs "abc" and "de", position 3, removing 1 and inserting "X", give "abc", "X", "e". At
        // a run boundary the insertion follows the earlier run.
        if (!placed && position <= runEnd) {
            out.runs.append(insertion);
            placed = true;
        }
        appendPart(out, run, std::max(runStart, removedEnd) - runStart, run.text.size());
        runStart = runEnd;
    }
    // Reached only when the position lies past every run or there are no runs.
    if (!placed)
        out.runs.append(insertion);
    return out;
}

} // namespace platform
