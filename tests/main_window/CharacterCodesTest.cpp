#include "main_window/aux/CharacterCodes.h"

#include <gtest/gtest.h>

using namespace mainwindow;

TEST(CharacterCodes, LinesOfTheEnlargedView)
{
    const struct
    {
        QString text;
        QString shiftJis;
        QString unicode;
    } cases[] = {
        {QStringLiteral("御祝"), "shift JIS Code  8CE4 8F6A", "       Unicode  5FA1 795D"},
        // Half-width kana: one byte, but a four-digit Unicode code.
        {QStringLiteral("ｱ"), "shift JIS Code  B1", "       Unicode  FF71"},
        // The full-width tilde is 8160 in Windows-31J (not U+301C's mapping).
        {QStringLiteral("～"), "shift JIS Code  8160", "       Unicode  FF5E"},
        // Outside the basic plane: the two halves of the surrogate pair, each
        // without a Shift-JIS form.
        {QStringLiteral("𠮷"), "shift JIS Code  3F 3F", "       Unicode  D842 DFB7"},
        {QStringLiteral("𠮷野"), "shift JIS Code  3F 3F 96EC", "       Unicode  D842 DFB7 91CE"},
        {QStringLiteral("A 1"), "shift JIS Code  41 20 31", "       Unicode  41 20 31"},
        {QString(), QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(CharacterCodes::shiftJisLine(c.text), c.shiftJis);
        EXPECT_EQ(CharacterCodes::unicodeLine(c.text), c.unicode);
    }
}

TEST(CharacterCodes, EveryCharacterOfAFullNameBoxGetsItsCode)
{
    const QString name = QStringLiteral("山田太郎山田花子山田一郎山田二郎吉野");
    ASSERT_EQ(name.size(), 18);
    EXPECT_EQ(CharacterCodes::shiftJisCodes(name).size(), 18);
    EXPECT_EQ(CharacterCodes::unicodeCodes(name).size(), 18);
    EXPECT_EQ(CharacterCodes::shiftJisLine(name).split(u' ', Qt::SkipEmptyParts).size(), 3 + 18);

    // With a character outside the basic plane the box holds 18 characters
    // but 19 UTF-16 units, and both lines have a code for each unit.
    const QString withPair = QStringLiteral("山田太郎山田花子山田一郎山田二郎𠮷野");
    ASSERT_EQ(withPair.toUcs4().size(), 18);
    EXPECT_EQ(CharacterCodes::shiftJisCodes(withPair).size(), 19);
    EXPECT_EQ(CharacterCodes::unicodeCodes(withPair).size(), 19);
}
