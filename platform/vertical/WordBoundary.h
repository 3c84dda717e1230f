#pragma once

#include <QString>

#include <utility>

namespace platform {

// The word that holds the character at an index of a text, as start and
// end offsets, by ICU's word rules with its Japanese dictionary (so that
// "株式会社" is one word, not four). A paragraph mark is no word: it gives
// an empty range at the index.
std::pair<qsizetype, qsizetype> wordAround(const QString &text, qsizetype index);

} // namespace platform
