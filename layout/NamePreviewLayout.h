#pragma once

#include "layout/LayoutJob.h"
#include "layout/LayoutWriteBack.h"
#include "layout/PageHalfWriter.h"
#include "layout/PreviewInputs.h"
#include "layout/PreviewProfiles.h"

// The name preview's columns: the name block of the chosen name style, then
// the postal code, address, TEL and FAX lines, written into an emptied box
// whose insertion format is the spacer font; a file named for insertion is
// shown by its path alone. Its working values go into the job record's name
// fields; the company of a two-line name is written back trimmed. Every
// step that fails is skipped and the next one runs.
class NamePreviewLayout
{
public:
    NamePreviewLayout(LayoutJob &job, const PreviewInputs &inputs, PageHalfWriter &box,
                      LayoutWriteBack &writeBack, const NamePreviewProfile &profile = previewProfile().name);

    // Writes the columns. Returns false when the box shows an object file's
    // path instead of the name.
    bool write();

private:
    bool isNt() const;
    SizeClass nameClass() const;
    void setVisibleFormat();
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

    LayoutJob &m_job;
    const PreviewInputs &m_inputs;
    PageHalfWriter &m_box;
    LayoutWriteBack &m_writeBack;
    const NamePreviewProfile &m_profile;
};
