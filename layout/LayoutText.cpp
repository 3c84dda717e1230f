/*
 * Static text helpers: counting and splitting by code point so that a surrogate pair stays
 * together, repetition that yields an empty text for a count of zero or less, and blank trimming
 * where the rule decides whether U+3000 counts as a blank.
 */
#include "layout/LayoutText.h"

namespace layout {

namespace {

bool isTrimmedBlank(QChar c, LayoutText::BlankTrim rule)
{
    return c == u' ' || (rule == LayoutText::BlankTrim::AsciiAndFullWidth && c == u'\u3000');
}

} // namespace

qsizetype LayoutText::characterCount(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone surrogate, or a high surrogate at the very end, counts as one character of its
        // own.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QStringList LayoutText::characters(const QString &text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        result.append(text.mid(i, length));
        // Steps past the low surrogate already taken with its pair.
        i += length - 1;
    }
    return result;
}

QString LayoutText::repeated(const QString &unit, int count)
{
    return count > 0 ? unit.repeated(count) : QString();
}

QString LayoutText::trimTrailingBlanks(const QString &text, BlankTrim rule)
{
    qsizetype end = text.size();
    while (end > 0 && isTrimmedBlank(text.at(end - 1), rule))
        --end;
    return text.left(end);
}

QString LayoutText::trimBlanks(const QString &text, BlankTrim rule)
{
    // The end is trimmed first, so the start scan runs on the shorter text; a text of blanks only
    // comes back empty.
    const QString right = trimTrailingBlanks(text, rule);
    qsizetype begin = 0;
    while (begin < right.size() && isTrimmedBlank(right.at(begin), rule))
        ++begin;
    return right.mid(begin);
}

} // namespace layout
