#include "layout/LayoutText.h"
#include "layout/LayoutNamespace.h"

namespace layout {

namespace layouttext {

namespace {

bool isTrimmedBlank(QChar c, BlankTrim rule)
{
    return c == u' ' || (rule == BlankTrim::AsciiAndFullWidth && c == u'\u3000');
}

} // namespace

qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QStringList characters(const QString &text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            length = 2;
        result.append(text.mid(i, length));
        i += length - 1;
    }
    return result;
}

QString repeated(const QString &unit, int count)
{
    return count > 0 ? unit.repeated(count) : QString();
}

QString trimTrailingBlanks(const QString &text, BlankTrim rule)
{
    qsizetype end = text.size();
    while (end > 0 && isTrimmedBlank(text.at(end - 1), rule))
        --end;
    return text.left(end);
}

QString trimBlanks(const QString &text, BlankTrim rule)
{
    const QString right = trimTrailingBlanks(text, rule);
    qsizetype begin = 0;
    while (begin < right.size() && isTrimmedBlank(right.at(begin), rule))
        ++begin;
    return right.mid(begin);
}

} // namespace layouttext

} // namespace layout
