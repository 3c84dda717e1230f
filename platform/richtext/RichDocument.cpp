#include "platform/richtext/RichDocument.h"

#include <algorithm>

void RichDocument::appendChar(QChar ch, const CharFormat &format, EmbeddedObjectPtr object)
{
    m_text.append(ch);
    m_formats.append(format);
    m_objects.append(std::move(object));
}

QString RichDocument::normalizedLineEnds(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'\r' || ch == u'\n') {
            out.append(u"\r\n");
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
    const QString normal = normalizedLineEnds(text);
    for (const QChar ch : normal) {
        if (ch != ObjectChar)
            appendChar(ch, format);
    }
}

void RichDocument::appendObject(EmbeddedObjectPtr object, const CharFormat &format)
{
    if (object)
        appendChar(ObjectChar, format, std::move(object));
}

void RichDocument::insert(qsizetype pos, const RichDocument &fragment)
{
    m_text.insert(pos, fragment.m_text);
    m_formats.insert(pos, fragment.size(), CharFormat());
    m_objects.insert(pos, fragment.size(), nullptr);
    std::copy(fragment.m_formats.cbegin(), fragment.m_formats.cend(), m_formats.begin() + pos);
    std::copy(fragment.m_objects.cbegin(), fragment.m_objects.cend(), m_objects.begin() + pos);
}

void RichDocument::remove(qsizetype pos, qsizetype count)
{
    m_text.remove(pos, count);
    m_formats.remove(pos, count);
    m_objects.remove(pos, count);
}

RichDocument RichDocument::mid(qsizetype pos, qsizetype count) const
{
    RichDocument part;
    part.m_text = m_text.mid(pos, count);
    part.m_formats = m_formats.mid(pos, count);
    part.m_objects = m_objects.mid(pos, count);
    part.m_endMark = pos + count < size() ? m_formats.at(pos + count) : m_endMark;
    return part;
}

bool RichDocument::changeFormat(qsizetype pos, qsizetype count,
                                const std::function<void(CharFormat &)> &change)
{
    bool changed = false;
    for (qsizetype i = pos; i < pos + count; ++i) {
        CharFormat format = m_formats.at(i);
        change(format);
        if (!(format == m_formats.at(i))) {
            m_formats[i] = format;
            changed = true;
        }
    }
    return changed;
}

bool RichDocument::isParagraphMarkAt(qsizetype pos) const
{
    return pos >= 0 && pos < size() && (m_text.at(pos) == u'\r' || m_text.at(pos) == u'\n');
}

FormattedText RichDocument::formattedText() const
{
    FormattedText out;
    out.endMarkFormat = m_endMark;
    bool lastIsObject = false;
    for (qsizetype i = 0; i < size(); ++i) {
        const bool isObject = m_objects.at(i) != nullptr;
        if (!isObject && !lastIsObject && !out.runs.isEmpty() && out.runs.last().format == m_formats.at(i)) {
            out.runs.last().text.append(m_text.at(i));
            continue;
        }
        FormattedRun run{QString(m_text.at(i)), m_formats.at(i), QImage()};
        if (isObject)
            run.objectPicture = m_objects.at(i)->picture.shownImage();
        out.runs.append(run);
        lastIsObject = isObject;
    }
    return out;
}
