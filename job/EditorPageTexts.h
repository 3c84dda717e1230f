#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace job {

// The texts a job gives the editor and the heading half: the caption and
// status text of an edit job, the file name its file dialog proposes, and
// the sample heading pages of two inscriptions.
class EditorPageTexts
{
public:
    // Thirty characters: the name follows the slash and two blanks.
    static inline const QString CaptionPrefix = QStringLiteral("編　集 - Hoshifude Brushworks /  ");
    static inline const QString StatusPrefix = QStringLiteral("短冊サイズ　");

    static QString editorCaption(const QString &name);
    static QString editorStatusText(const QString &sizeName);

    // The name part of an editor caption, as the file dialog proposes it: a
    // path separator in a name would send the file into another folder, so it
    // becomes "_", and a name that is only "." or ".." proposes nothing.
    static QString defaultFileName(const QString &caption);

    // The name of a printed document, as the print queue shows it and the PDF
    // printer proposes its file and title: the inscription and the names as
    // they were entered, one blank between them, e.g. "御祝 山田太郎"; a blank
    // entry is left out.
    static QString printDocumentName(const QString &inscription, const QStringList &names);

    // The sample page that replaces the heading half of an inscription:
    // "タオル" and "お手拭" have one each, in the "98/Me" form or the "NT/XP"
    // form ("...xp.nd2") by the family; none for any other inscription.
    static std::optional<QString> samplePageFile(const QString &inscription, const QString &osFamily);

    EditorPageTexts() = delete;
};

} // namespace job
