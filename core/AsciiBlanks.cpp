/*
 * Trims only U+0020 blanks from one or both ends, leaving full-width spaces in place.
 */
#include "core/AsciiBlanks.h"

namespace core {

QString AsciiBlanks::trimmed(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    // For "  御祝 ", begin is 2 and end is 4, giving "御祝"; a text of blanks only gives an empty
    // string.
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString AsciiBlanks::trimmedRight(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

} // namespace core
