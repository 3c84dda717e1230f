/*
 * Builds the editor's caption and status text by putting fixed prefixes before a name, turns a
 * caption back into a proposed file name, joins entries into a print document name and picks the
 * sample page file for two inscriptions.
 */
#include "job/EditorPageTexts.h"

namespace job {

QString EditorPageTexts::editorCaption(const QString &name)
{
    return CaptionPrefix + name;
}

QString EditorPageTexts::editorStatusText(const QString &sizeName)
{
    return StatusPrefix + sizeName;
}

QString EditorPageTexts::defaultFileName(const QString &caption)
{
    // The prefix is removed by its length, so the caption prefix followed by "a/b" gives "a/b" and
    // then "a_b".
    QString name = caption.mid(CaptionPrefix.size());
    name.replace(u'/', u'_');
    name.replace(u'\\', u'_');
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

QString EditorPageTexts::printDocumentName(const QString &inscription, const QStringList &names)
{
    QStringList parts;
    // The inscription goes first and the names follow in their order; each entry is trimmed before
    // it is checked for blank.
    for (const QString &entry : QStringList{inscription} + names) {
        if (const QString part = entry.trimmed(); !part.isEmpty())
            parts << part;
    }
    return parts.join(u' ');
}

std::optional<QString> EditorPageTexts::samplePageFile(const QString &inscription, const QString &osFamily)
{
    QString stem;
    if (inscription == QStringLiteral("タオル"))
        stem = QStringLiteral("Sample1");
    else if (inscription == QStringLiteral("お手拭"))
        stem = QStringLiteral("Sample2");
    else
        return std::nullopt;
    // Only the exact family "98/Me" takes the short form: "タオル" gives "Sample1.nd2" there and
    // "Sample1xp.nd2" for any other family.
    const bool win9x = osFamily == QLatin1String("98/Me");
    return stem + (win9x ? QStringLiteral(".nd2") : QStringLiteral("xp.nd2"));
}

} // namespace job
