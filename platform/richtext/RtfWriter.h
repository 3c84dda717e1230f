#pragma once

#include "platform/richtext/RichDocument.h"
#include "platform/richtext/RtfReader.h"

#include <QByteArray>

namespace platform {

// Writes count characters from pos as RTF with \ansicpg932, the form of
// the program's page halves: code page 932, a font table with
// \fcharset128 and CP932 names, a colour table, sizes in half-points,
// CP932 text as \'hh, other characters as \uN?, a \par per line end and
// pictures as \pict. A whole box ends with its final paragraph mark.
QByteArray writeRtf(const RichDocument &document, qsizetype pos, qsizetype count, RtfScope scope);
// The size in bytes of what writeRtf writes, told without writing out the
// hex of pictures and objects, which is most of a large box.
qint64 writtenRtfSize(const RichDocument &document, qsizetype pos, qsizetype count, RtfScope scope);

} // namespace platform
