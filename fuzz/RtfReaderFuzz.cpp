// Feeds arbitrary bytes to the RTF reader. Besides crashes and hangs, it
// checks that whatever the reader accepts, the writer writes out in a form
// that reads back to the same content.
#include "platform/richtext/RtfReadErrors.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using platform::RichDocument;
using platform::RtfLimit;
using platform::RtfLimits;
using platform::RtfReadErrors;
using platform::RtfReadResult;
using platform::RtfScope;
using platform::readRtf;
using platform::writeRtf;

namespace {

void failCheck(const char *what)
{
    std::fprintf(stderr, "RTF reader check failed: %s\n", what);
    std::abort();
}

// A refusal without a position is allowed only for these two limits. The error text must equal,
// word for word, the text the reader builds for that limit and its value.
bool isLimitRefusal(const QString &error)
{
    return error == RtfReadErrors::limitPassed(RtfLimit::GroupDepth, RtfLimits::DeepestGroups)
        || error == RtfReadErrors::limitPassed(RtfLimit::FontNameLength, RtfLimits::LongestFontName);
}

// Compares position by position: the same text, the same format at each character, and an object
// at the same places that compares equal.
bool sameContent(const RichDocument &a, const RichDocument &b, RtfScope scope)
{
    if (a.text() != b.text())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(a.formatAt(i) == b.formatAt(i)) || bool(a.objectAt(i)) != bool(b.objectAt(i)))
            return false;
        if (a.objectAt(i) && !(*a.objectAt(i) == *b.objectAt(i)))
            return false;
    }
    // A selection has no end mark of its own, so its end-mark format is not compared.
    return scope == RtfScope::Selection || a.endMarkFormat() == b.endMarkFormat();
}

// A read that fails must give an error text and a position no further than the input's end, or no
// position at all with a limit refusal. A read that succeeds is written out and read again, and
// that second read must succeed with the same content.
void checkScope(const QByteArray &input, RtfScope scope)
{
    const QString defaultFont = QStringLiteral("ＭＳ 明朝");
    const RtfReadResult read = readRtf(input, defaultFont, scope);
    if (!read.status) {
        // A limit every read keeps to refuses the data as a whole.
        if (read.status.position < 0) {
            if (!isLimitRefusal(read.status.error))
                failCheck("a failure without its position");
            return;
        }
        if (read.status.position > input.size() || read.status.error.isEmpty())
            failCheck("a failure without its position");
        return;
    }
    // The whole document is written, from 0 to its size, in the scope it was read in.
    const QByteArray written = writeRtf(read.document, 0, read.document.size(), scope);
    const RtfReadResult again = readRtf(written, defaultFont, scope);
    if (!again.status)
        failCheck("written RTF does not read");
    if (!sameContent(read.document, again.document, scope))
        failCheck("written RTF reads back different");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // The same bytes are read in both scopes, so each input checks the whole-document path and the
    // selection path.
    checkScope(input, RtfScope::WholeDocument);
    checkScope(input, RtfScope::Selection);
    return 0;
}
