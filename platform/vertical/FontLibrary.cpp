/*
 * Maps a face name and a weight to a loaded FontFace through fontconfig, caching at two levels.
 * select resolves the name through FontSubstitutes and returns the stored selection for a (family,
 * bold) pair it has seen; otherwise match asks fontconfig for a file and index, and load turns
 * them into a face. Faces are keyed by (file, index), so names that match the same file share one
 * face. Selections keep raw pointers into m_faces, which stay valid for the library's life.
 */
#include "platform/vertical/FontLibrary.h"

#include "platform/base/FontSubstitutes.h"

#include <QFileInfo>

#include <fontconfig/fontconfig.h>

namespace platform {

// The process's configuration, the one Qt's font database reads too: a
// configuration of our own would parse the whole font setup a second time at
// every start.
FontLibrary::FontLibrary()
    : m_config(FcConfigReference(nullptr))
{
}

FontLibrary::~FontLibrary()
{
    m_faces.clear();
    // Drops the reference taken by FcConfigReference in the constructor.
    if (m_config)
        FcConfigDestroy(m_config);
}

FontSelection FontLibrary::select(const QString &faceName, bool bold)
{
    const QString family = FontSubstitutes::resolveFamily(faceName);
    const auto key = std::make_pair(family, bold);
    if (auto found = m_selections.find(key); found != m_selections.end())
        return found->second;
    const Match found = match(family, bold);
    const FontSelection selection{load(found), bold && found.syntheticBold};
    m_selections.emplace(key, selection);
    return selection;
}

FontLibrary::Match FontLibrary::match(const QString &family, bool bold) const
{
    Match result;
    // With no configuration or no match, filePath stays empty and load gives the glyphless face
    // under key ("", 0), shared by every such name; bold is then synthetic as asked.
    result.syntheticBold = bold;
    if (!m_config)
        return result;
    FcPattern *pattern = FcPatternCreate();
    const QByteArray familyUtf8 = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(familyUtf8.constData()));
    // A name the system does not know should still find Japanese glyphs.
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8 *>("ja"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Configuration rules and then defaults fill in the pattern before FcFontMatch, which expects
    // both done.
    FcConfigSubstitute(m_config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult outcome = FcResultNoMatch;
    if (FcPattern *font = FcFontMatch(m_config, pattern, &outcome)) {
        FcChar8 *file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
            result.filePath = QFileInfo(QString::fromUtf8(reinterpret_cast<const char *>(file)))
                                  .canonicalFilePath();
        FcPatternGetInteger(font, FC_INDEX, 0, &result.index);
        FcBool embolden = FcFalse;
        FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden);
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        // Bold asked for and matched at weight 80 (regular, below demibold 180) embolden the
        // outlines; a match at 200 (bold) draws as it is.
        result.syntheticBold = bold && (embolden || weight < FC_WEIGHT_DEMIBOLD);
        FcPatternDestroy(font);
    }
    FcPatternDestroy(pattern);
    return result;
}

const FontFace *FontLibrary::load(const Match &match)
{
    const auto key = std::make_pair(match.filePath, match.index);
    auto found = m_faces.find(key);
    if (found == m_faces.end())
        found = m_faces.emplace(key, std::make_unique<FontFace>(match.filePath, match.index)).first;
    return found->second.get();
}

} // namespace platform
