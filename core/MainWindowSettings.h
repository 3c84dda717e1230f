#pragma once

#include <QString>

namespace core {

// The values of the main window's controls that the settings store keeps,
// as a plain record: the load fills it for the window to apply, the window
// fills it from its controls for the save. Control names in the comments.
struct MainWindowSettings
{
    // Geometry in twips. Left and top are read; width and height only written.
    double mainLeft = 0;
    double mainTop = 0;
    double mainWidth = 9795;
    double mainHeight = 5955;
    int windowState = Normal;
    static constexpr int Normal = 0;
    static constexpr int Minimised = 1;
    static constexpr int Maximised = 2;

    // Combo4: the inscription font.
    QString fontName = QStringLiteral("ＭＳ 明朝");
    // The picture behind the previews; empty for the built-in one.
    QString previewPictureFile;

    // The size classes "1".."4" as the store carries them, and the selected
    // option of each group: 1..4, 0 for none. Name: Option1, Option2,
    // Option3, OptionNB (none selected by design); heading: Option11,
    // Option22, Option33, OptionOB ("標準" selected by design).
    QString NameSizeChoice;
    QString HeadingSizeChoice;
    int nameSizeClass = 0;
    int headingSizeClass = 1;

    // Strip placement, one option group: Option4 "用紙トレイの中央",
    // Option5 "用紙ガイドの右側" (selected by design), Option6 "用紙ガイドの左側".
    bool option4 = false;
    bool option5 = true;
    bool option6 = false;

    // Check3 "プリンタへ用紙（のし紙）サイズを通知" and Check4
    // "プリンタドライバに依存する" exclude each other.
    bool check3 = false;
    bool check4 = false;
    // CheckOBold, CheckNBold: heading and name in bold.
    bool checkOBold = false;
    bool checkNBold = false;

    // The device name of the printer current at exit.
    QString currentPrinterName;

    // Kept as read from start-up to exit and written back unchanged.
    QString set7 = QStringLiteral("True");
    QString set8 = QStringLiteral("False");
    QString coPrint = QStringLiteral("0");

    // Selecting an option of the placement group clears the others;
    // clearing one leaves the others as they are. index 4..6.
    void setPlacementOption(int index, bool selected);
    // Checking one of Check3 and Check4 clears the other.
    void setCheck3(bool checked);
    void setCheck4(bool checked);
};

} // namespace core
