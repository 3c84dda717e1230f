#pragma once

#include <QString>

namespace core {

// The values of the main window's controls that the settings store keeps,
// as a plain record: the load fills it for the window to apply, the window
// fills it from its controls for the save.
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

    // The inscription font.
    QString fontName = QStringLiteral("ＭＳ 明朝");
    // The picture behind the previews; empty for the built-in one.
    QString previewPictureFile;

    // The size classes "1".."4" as the store carries them, and the selected
    // option of each group: 1..4, 0 for none ("標準", "大きめ", "小さめ",
    // "特大"). The name has none selected by design, the heading "標準".
    QString nameSizeChoice;
    QString headingSizeChoice;
    int nameSizeClass = 0;
    int headingSizeClass = 1;

    // Strip placement, one option group: "用紙トレイの中央", "用紙ガイドの右側"
    // (selected by design), "用紙ガイドの左側".
    bool trayCentre = false;
    bool guideRight = true;
    bool guideLeft = false;

    // "プリンタへ用紙（のし紙）サイズを通知" and "プリンタドライバに依存する"
    // exclude each other.
    bool tellPaperSize = false;
    bool leaveDriverPaper = false;
    // Heading and name in bold.
    bool headingBold = false;
    bool nameBold = false;

    // The device name of the printer current at exit.
    QString currentPrinterName;

    // Company-print values no part of the program uses: kept as read from
    // start-up to exit and written back unchanged.
    QString keptCompanyPrintA = QStringLiteral("True");
    QString keptCompanyPrintB = QStringLiteral("False");
    QString coPrint = QStringLiteral("0");

    enum class Placement { TrayCentre, GuideRight, GuideLeft };
    // Selecting an option of the placement group clears the others;
    // clearing one leaves the others as they are.
    void setPlacementOption(Placement option, bool selected);
    // Checking one of the two printer paper boxes clears the other.
    void setTellPaperSize(bool checked);
    void setLeaveDriverPaper(bool checked);
};

} // namespace core
