/*
 * Builds FormattedText directly from (text, format) runs for renderer tests, with no editor model
 * involved. format() sets only font name and size, and the name defaults to a Mincho face.
 * formatted() appends each run with an empty third member and sets the end-mark format, 10 pt
 * unless given.
 */
#pragma once

#include "platform/richtext/CharFormat.h"

#include <initializer_list>
#include <utility>

namespace testsupport {

constexpr double MmPerPoint = 25.4 / 72.0;

inline CharFormat format(double sizePt, const QString &fontName = QStringLiteral("ＭＳ 明朝"))
{
    CharFormat f;
    f.fontName = fontName;
    f.sizePt = sizePt;
    return f;
}

inline platform::FormattedText formatted(std::initializer_list<std::pair<QString, CharFormat>> runs,
                               const CharFormat &endMark = format(10))
{
    platform::FormattedText text;
    for (const auto &[content, runFormat] : runs)
        text.runs.append({content, runFormat, {}});
    text.endMarkFormat = endMark;
    return text;
}

} // namespace testsupport
