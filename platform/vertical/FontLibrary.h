#pragma once

#include "platform/vertical/FontFace.h"

#include <QString>

#include <map>
#include <memory>

struct _FcConfig;

namespace platform {

// A face as a run asks for it: the loaded font file and whether bold has
// to be drawn by emboldening the outlines because the family has no bold.
struct FontSelection
{
    const FontFace *face = nullptr;
    bool syntheticBold = false;
};

// Finds and loads the font files behind the program's face names and keeps
// them loaded: one FontFace per font file, one look-up per face name and
// weight. The program's Japanese face names resolve to the IPA fonts (see
// FontSubstitutes.h); a leading "@" names the same family. Any other name
// goes to the system's font matching, which prefers a face with Japanese
// glyphs.
class FontLibrary
{
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary &) = delete;
    FontLibrary &operator=(const FontLibrary &) = delete;

    FontSelection select(const QString &faceName, bool bold);
    const FontFace &face(const QString &faceName) { return *select(faceName, false).face; }

private:
    struct Match
    {
        QString filePath;
        int index = 0;
        bool syntheticBold = false;
    };
    Match match(const QString &family, bool bold) const;
    const FontFace *load(const Match &match);

    _FcConfig *m_config = nullptr;
    std::map<std::pair<QString, bool>, FontSelection> m_selections;
    std::map<std::pair<QString, int>, std::unique_ptr<FontFace>> m_faces;
};

} // namespace platform
