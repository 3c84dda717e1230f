#pragma once

#include "platform/vertical/GlyphTextRecorder.h"

#include <QList>
#include <QString>

#include <vector>

class QIODevice;

namespace platform {

namespace printing {

// What the glyphs drawn as text on each page of a document stand for, in
// drawing order, page by page.
using PageGlyphTexts = std::vector<QList<GlyphTextRecorder::Glyph>>;

// The copies to add after each page Qt drew, in Qt's page order (a page
// past the end of the list gets none).
using PageRepeats = std::vector<int>;

// Finishes a PDF that Qt wrote, before it is delivered:
// - a page whose content and resources equal an earlier page's draws that
//   page's content stream, so identical copies cost their page objects only;
// - a page to be repeated is followed by its copies: pages of their own, on
//   the same paper, that draw its content with its resources;
// - an embedded font subset's names carry a subset tag (six capital letters
//   and '+', the same for the same subset), so readers know it is partial;
// - each embedded font's character map (ToUnicode) learns the characters of
//   the glyphs it could not name, the vertical forms among them, from what
//   the pages recorded, so the text extracted is the text typed.
// A page whose text cannot be matched with its record keeps Qt's map.
struct PostPassResult
{
    bool finished = false;
    bool outputFailed = false; // the output took not all it was given
    int outputErrorNumber = 0; // the system's reason for that, when it gave one
    QString detail;            // the libraries' own words, for the log
};

// Writes the finished PDF to output.
PostPassResult finishPdf(const QString &qtPdfPath, const PageGlyphTexts &pages, const PageRepeats &repeats,
                         QIODevice &output);

} // namespace printing

} // namespace platform
