#pragma once

#include "platform/richtext/RichDocument.h"
#include "platform/richtext/RichTextStatus.h"

#include <QByteArray>

namespace platform {

// Whether RTF stands for a whole box or for a selection of one. A whole box
// ends with its final paragraph mark, written as a last "\par" that is not
// part of the text; a selection's every "\par" is a line end of its text.
enum class RtfScope { WholeDocument, Selection };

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
RtfReadResult readRtf(const QByteArray &data, const QString &defaultFontName, RtfScope scope);

} // namespace platform
