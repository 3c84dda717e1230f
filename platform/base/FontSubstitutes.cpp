/*
 * Maps the four Japanese Windows face names to IPA font families through a fixed table. The name
 * is first stripped of its vertical-writing "@", then compared exactly; a name that is not in the
 * table is returned as it stands.
 */
#include "platform/base/FontSubstitutes.h"

#include <array>
#include <utility>

namespace platform {

namespace {

struct Substitute
{
    const char16_t *windowsFace;
    const char16_t *family;
};

constexpr std::array<Substitute, 4> Substitutes{{
    {u"ＭＳ 明朝", u"IPAMincho"},
    {u"ＭＳ Ｐ明朝", u"IPAPMincho"},
    {u"ＭＳ ゴシック", u"IPAGothic"},
    {u"ＭＳ Ｐゴシック", u"IPAPGothic"},
}};

} // namespace

QString FontSubstitutes::withoutVerticalMark(const QString &faceName)
{
    return faceName.startsWith(u'@') ? faceName.mid(1) : faceName;
}

QString FontSubstitutes::resolveFamily(const QString &faceName)
{
    const QString face = withoutVerticalMark(faceName);
    // The match is exact, so the full-width letters and spaces must agree character for character.
    for (const auto &substitute : Substitutes) {
        if (face == QString::fromUtf16(substitute.windowsFace))
            return QString::fromUtf16(substitute.family);
    }
    return face;
}

} // namespace platform
