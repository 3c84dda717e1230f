#pragma once

#include "layout/PreviewWriter.h"

namespace layout {

// The name preview's columns: the name block of the chosen name style, then
// the postal code, address, TEL and FAX lines, written into an emptied box
// whose insertion format is the spacer font; a file named for insertion is
// shown by its path alone. Its working values go into the job record's name
// fields; the company of a two-line name is written back trimmed. Every
// step that fails is skipped and the next one runs.
class NamePreviewLayout : private PreviewWriter
{
public:
    using PreviewWriter::PreviewWriter;

    // Writes the columns. Returns false when the box shows an object file's
    // path instead of the name.
    bool write();

private:
    SizeClass nameClass() const;
    void writeSpacerBlanks(int count);
    void writeEmptyLines(double points, int count);

    int16_t oneLineOffset(qsizetype nameLength) const;
    int16_t oneLineSpacerLines(qsizetype nameLength, bool furigana) const;
    int16_t oneLineFullSize(qsizetype nameLength) const;
    void writeOneLineName();
    void writeFurigana(const QString &furigana);
    void writeSpacedCharacters(const QString &name, int16_t fullSize);

    int16_t companySize(qsizetype length) const;
    void writeTwoLineName();
    void writeTwoLinePersonalName(const TwoLineNameForm &form);

    int16_t jointSize(qsizetype length) const;
    double fittingJointSize(int count) const;
    void writeJointNames();

    void writeAddressLines();
    void writeAddressLine(const QString &text, double points);

    const NamePreviewProfile &m_profile = previewProfile().name;
};

} // namespace layout
