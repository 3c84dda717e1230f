/*
 * Checks whether a size name or an inscription can be written to the data file unchanged, and
 * turns each problem into the message that refuses it. Both checks share a line check (line
 * breaks, then CP932). Size names add the edge-blank and quote rules; inscriptions add only the
 * quote rule. trimBlanks gives both registrations a single trimming rule.
 */
#include "settings/registration/RegistrationTexts.h"

#include "layout/LayoutText.h"
#include "platform/base/Cp932.h"

using platform::Cp932;
using layout::LayoutText;

namespace settings {

namespace registration {

QString trimBlanks(const QString &text)
{
    return LayoutText::trimBlanks(text, LayoutText::BlankTrim::AsciiAndFullWidth);
}

namespace {

// Line breaks are tested first, so a text with both a break and a character outside CP932 reports
// LineBreak.
StorableText checkLine(const QString &text)
{
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return StorableText::LineBreak;
    if (!Cp932::canEncode(text))
        return StorableText::NotCp932;
    return StorableText::Fine;
}

bool enclosedInQuotes(const QString &text)
{
    // The size test keeps a lone '"' from counting as both its own start and end; "\"\"" counts as
    // enclosed, "\"" does not.
    return text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'));
}

} // namespace

StorableText checkSizeName(const QString &name)
{
    const StorableText line = checkLine(name);
    if (line != StorableText::Fine)
        return line;
    // Only the ASCII blank is tested, so a full-width blank at either edge passes.
    if (name.startsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char(' ')))
        return StorableText::EdgeAsciiBlanks;
    if (enclosedInQuotes(name))
        return StorableText::EnclosingQuotes;
    return StorableText::Fine;
}

// A registered inscription is trimmed already, but the reader unwraps its
// quotes just as it does a size name's.
StorableText checkInscriptionText(const QString &text)
{
    const StorableText line = checkLine(text);
    if (line != StorableText::Fine)
        return line;
    // No edge-blank test here, because inscriptions are trimmed before they are checked.
    return enclosedInQuotes(text) ? StorableText::EnclosingQuotes : StorableText::Fine;
}

QString storableTextMessage(StorableText problem)
{
    switch (problem) {
    case StorableText::Fine:
        return {};
    case StorableText::LineBreak:
        return QStringLiteral("改行を含む名称は登録できません。");
    case StorableText::NotCp932:
        return QStringLiteral("保存できない文字が含まれています。文字を変更して下さい。");
    case StorableText::EdgeAsciiBlanks:
        return QStringLiteral("名称の前後に半角スペースは使用できません。");
    case StorableText::EnclosingQuotes:
        return QStringLiteral("「\"」で囲まれた名称は登録できません。");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

} // namespace registration

} // namespace settings
