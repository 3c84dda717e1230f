#include "platform/vertical/TextBoundaries.h"

#include <unicode/ubrk.h>

namespace platform {

namespace {

UBreakIterator *openIterator(UBreakIteratorType type)
{
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator *iterator = ubrk_open(type, "ja", nullptr, 0, &status);
    if (U_FAILURE(status)) {
        ubrk_close(iterator);
        return nullptr;
    }
    return iterator;
}

// Without ICU's data every code unit stands alone; surrogate pairs stay whole.
QList<qint32> codePointBoundaries(QStringView text)
{
    QList<qint32> result;
    result.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()))
            result.append(qint32(i));
    }
    result.append(qint32(text.size()));
    return result;
}

QList<qint32> boundaries(UBreakIterator *iterator, QStringView text)
{
    if (text.isEmpty())
        return {0};
    UErrorCode status = U_ZERO_ERROR;
    if (iterator)
        ubrk_setText(iterator, reinterpret_cast<const UChar *>(text.utf16()),
                     static_cast<int32_t>(text.size()), &status);
    if (!iterator || U_FAILURE(status))
        return codePointBoundaries(text);
    // Room for a boundary at every character, as a dense text has: the
    // list is not left up to twice its size by growing.
    QList<qint32> result;
    result.reserve(text.size() + 1);
    for (int32_t at = ubrk_first(iterator); at != UBRK_DONE; at = ubrk_next(iterator))
        result.append(at);
    // The iterator must not keep pointing into a text that goes away.
    ubrk_setText(iterator, nullptr, 0, &status);
    if (result.isEmpty() || result.last() != text.size())
        result.append(qint32(text.size()));
    return result;
}

} // namespace

TextBoundaries::TextBoundaries()
    : m_graphemes(openIterator(UBRK_CHARACTER))
    , m_lines(openIterator(UBRK_LINE))
{
}

TextBoundaries::~TextBoundaries()
{
    ubrk_close(m_graphemes);
    ubrk_close(m_lines);
}

QList<qint32> TextBoundaries::graphemeBoundaries(QStringView text) const
{
    return boundaries(m_graphemes, text);
}

QList<qint32> TextBoundaries::lineBreaks(QStringView text) const
{
    return boundaries(m_lines, text);
}

} // namespace platform
