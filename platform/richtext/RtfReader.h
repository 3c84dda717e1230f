#pragma once

#include "platform/richtext/RichDocument.h"
#include "platform/richtext/RichTextStatus.h"

#include <QByteArray>
#include <QString>

#include <limits>

namespace platform {

// Whether RTF stands for a whole box or for a selection of one. A whole box
// ends with its final paragraph mark, written as a last "\par" that is not
// part of the text; a selection's every "\par" is a line end of its text.
enum class RtfScope { WholeDocument, Selection };

// The most a box read from RTF may hold. Reading stops at the first
// character, paragraph, distinct format or embedded object beyond them, or
// at the first group or font name beyond theirs, and fails naming the limit
// (RtfReadErrors::limitPassed), which is about the data as a whole, not one
// byte of it.
struct RtfLimits
{
    qsizetype characters = std::numeric_limits<qsizetype>::max(); // as RichDocument::size() counts them
    qsizetype paragraphs = std::numeric_limits<qsizetype>::max(); // paragraph marks
    qsizetype formats = std::numeric_limits<qsizetype>::max();
    qsizetype objects = std::numeric_limits<qsizetype>::max(); // pictures and other embedded objects
    // Every read keeps to these two. Each open group keeps a copy of the
    // format it started with, and a font's name goes with every character
    // of it: what a rich-text control writes nests a handful of groups deep
    // and names fonts in a few dozen characters.
    qsizetype groupDepth = DeepestGroups;
    qsizetype fontNameLength = LongestFontName;

    static constexpr qsizetype DeepestGroups = 256;
    static constexpr qsizetype LongestFontName = 256;
};

struct RtfReadResult
{
    RichTextStatus status;
    RichDocument document; // complete only when status.ok
};

// Reads RTF with \ansicpg932 (Japanese text in code page 932), the form of
// the program's page halves, whoever wrote them. Unknown destinations are
// skipped. Data that is not RTF, or that ends inside a group, fails with the
// byte position of the fault; nothing of it is kept. Text without a font
// takes defaultFontName.
RtfReadResult readRtf(const QByteArray &data, const QString &defaultFontName, RtfScope scope,
                      const RtfLimits &limits = {});

} // namespace platform
