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

// frmTextSub0: title and two-line heading.
struct HeadingOptionsForm
{
    QString titleRight;   // Text4 "肩書（右）"
    QString titleLeft;    // Text5 "肩書（左）"
    QString headingRight; // Text1 "表書き（右）"
    QString headingLeft;  // Text2 "表書き（左）"
};

// frmTextSub1: furigana, address block and the embedded file.
struct NameOptionsForm
{
    QString furigana;                    // Text6
    QString postalCode;                  // Text2
    std::array<QString, 2> addressLines; // Text5(0), Text5(1)
    QString telephone;                   // Text1 "TEL"
    QString fax;                         // Text9 "FAX"
    QString embeddedFilePath;            // Text3: the file to embed into the name half
};

// frmTextSub2: company, title and name.
struct TwoLineNameForm
{
    QString company;                // Text7
    QString title;                  // Combo2
    QString personalName;           // Text8
    int personalNameMaxLength = 10; // Text8's current limit, set by the title
};

// frmTextSub3: joint names.
struct JointNamesForm
{
    std::array<QString, 7> names; // txtName(0) to txtName(6)
    bool narrowSpacing = false;   // "狭い" selected, else "標　準"
};

// What a job reads of the main window's entries and its input forms, taken
// once when the job starts.
struct JobEntries
{
    QString inscription;                          // Combo2
    QString nameStyle;                            // Combo3 text
    QString fontName;                             // Combo4 text
    QString name;                                 // Text2
    QString jointNameCount = QStringLiteral("1"); // hidden box, a whole number as text
    SizeClass headingSizeClass = SizeClass::Standard;
    std::optional<SizeClass> nameSizeClass; // none selected at design time
    bool headingBold = false;               // CheckOBold
    bool nameBold = false;                  // CheckNBold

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
    int16_t PaperKindIndex = 0; // catalogue row whose heading sizes the heading takes
    int16_t PaperWidthMm = 0;
    int16_t PaperHeightMm = 0;
    int16_t BoxWidthMm = 0; // the paper width, at most 105 mm
};

// What the layout reads: the job's entries with its paper. The layout writes
// texts back through its LayoutWriteBack and leaves these as they were
// taken.
struct LayoutInputs : JobEntries
{
    JobPaper paper;
    QString OsFamily = QStringLiteral("NT/XP");
    QString SpacerFontName = core::CommonTexts::DefaultSpacerFontName;
};

} // namespace layout
