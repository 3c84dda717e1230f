#pragma once

#include "core/CommonTexts.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace layout {

// The size classes of the heading and of the name, in the order of their
// option buttons.
enum class SizeClass : int {
    Standard = 1,   // "標準"
    Larger = 2,     // "大きめ"
    Smaller = 3,    // "小さめ"
    ExtraLarge = 4, // "特大"
};

// The position of a class in a list by size class.
constexpr int sizeClassIndex(SizeClass sizeClass)
{
    return static_cast<int>(sizeClass) - 1;
}

// "大きめ" and "特大", the two classes above the standard size.
constexpr bool isLargeClass(SizeClass sizeClass)
{
    return sizeClass == SizeClass::Larger || sizeClass == SizeClass::ExtraLarge;
}

// The heading options form: title and two-line heading.
struct HeadingOptionsForm
{
    QString titleRight;   // "肩書（右）"
    QString titleLeft;    // "肩書（左）"
    QString headingRight; // "表書き（右）"
    QString headingLeft;  // "表書き（左）"
};

// The name options form: furigana, address block and the embedded file.
struct NameOptionsForm
{
    QString furigana;
    QString postalCode;
    std::array<QString, 2> addressLines;
    QString telephone;        // "TEL"
    QString fax;              // "FAX"
    QString embeddedFilePath; // the file to embed into the name half
};

// The two-line name form: company, title and name.
struct TwoLineNameForm
{
    QString company;
    QString title;
    QString personalName;
    int personalNameMaxLength = 10; // the name box's current limit, set by the title
};

// The joint names form.
struct JointNamesForm
{
    std::array<QString, 7> names; // the seven name boxes, top to bottom
    bool narrowSpacing = false;   // "狭い" selected, else "標　準"
};

// What a job reads of the main window's entries and its input forms, taken
// once when the job starts.
struct JobEntries
{
    QString inscription;                          // the inscription box
    QString nameStyle;                            // the name style box's text
    QString fontName;                             // the font box's text
    QString name;                                 // the name box
    int jointNameCount = 1;                       // the names the joint names form holds
    SizeClass headingSizeClass = SizeClass::Standard;
    std::optional<SizeClass> nameSizeClass; // none selected at design time
    bool headingBold = false;
    bool nameBold = false;

    // Input forms, as they stand (design-time contents when not loaded).
    HeadingOptionsForm headingOptions;
    NameOptionsForm nameOptions;
    TwoLineNameForm twoLineName;
    JointNamesForm jointNames;
};

// The paper of a job, resolved from its registered size and the catalogue.
struct JobPaper
{
    QString kindName;           // seven characters, padded with U+3000
    int16_t paperKindIndex = 0; // catalogue row whose heading sizes the heading takes
    int16_t paperWidthMm = 0;
    int16_t paperHeightMm = 0;
    int16_t boxWidthMm = 0; // the paper width, at most 105 mm
};

// What the layout reads: the job's entries with its paper. The layout writes
// texts back through its LayoutWriteBack and leaves these as they were
// taken.
struct LayoutInputs : JobEntries
{
    JobPaper paper;
    QString osFamily = QStringLiteral("NT/XP");
    QString spacerFontName = core::CommonTexts::SpacerFontName;
};

} // namespace layout
