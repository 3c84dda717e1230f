/*
 * Finds a word with an ICU word-break iterator over the whole text: the first boundary after the
 * index ends the word and the last boundary before that end starts it, so "ab cd" at index 3 gives
 * (3, 5). If ICU cannot open the iterator, the one character is taken.
 */
#include "platform/vertical/WordBoundary.h"

#include <unicode/ubrk.h>

#include <memory>

namespace platform {

std::pair<qsizetype, qsizetype> wordAround(const QString &text, qsizetype index)
{
    if (index < 0 || index >= text.size() || text[index] == u'\r' || text[index] == u'\n')
        return {index, index};
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> words(
        ubrk_open(UBRK_WORD, "ja", reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()), &status),
        &ubrk_close);
    if (U_FAILURE(status))
        return {index, index + 1};
    const int32_t end = ubrk_following(words.get(), int32_t(index));
    const int32_t start = ubrk_preceding(words.get(), end);
    return {start == UBRK_DONE ? 0 : start, end == UBRK_DONE ? text.size() : end};
}

} // namespace platform
