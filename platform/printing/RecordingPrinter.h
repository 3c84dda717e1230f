#pragma once

#include "platform/printing/PrinterDevice.h"

#include <QMargins>
#include <QPicture>
#include <QStringList>

#include <vector>

namespace platform {

namespace printing {

// A printer for tests: nothing is printed, everything is kept: every paper
// setting asked for, every document with its pages, the paper each page
// was printed on, the text lines and the bands drawn (their rectangles and
// a picture of what was drawn into each).
class RecordingPrinter : public PrinterDevice
{
public:
    struct Config
    {
        QString name = QStringLiteral("Recorder");
        int dpiX = 600;
        int dpiY = 600;
        // The parts of the sheet the printer cannot print on, in pixels;
        // left and top are the physical offsets.
        QMargins unprintable{100, 120, 100, 120};
        int startPaperCode = 9;
        // Papers the driver refuses, as a driver without them would.
        QList<int> refusedPaperCodes;
        bool refusesUserSize = false;
        QList<SupportedPaper> papers; // empty: the usual standard papers
        bool reportsNoPapers = false;  // a driver that lists none at all
        int maxCopies = 999;
        int paperSource = 7;
        // Failures to act out: when the first output opens the document,
        // and when the ended document is sent.
        PrintFailure openFailure;
        PrintFailure sendFailure;
        // Whether the printer repeats an ended page on its own, as the PDF
        // printers do, rather than have every copy drawn.
        bool repeatsPages = false;
    };

    struct PaperSetting
    {
        int code = 0;
        int userWidthTwips = 0;
        int userHeightTwips = 0;
        int orientation = 1;

        friend bool operator==(const PaperSetting &, const PaperSetting &) = default;
    };

    // One call of a paper setter, in order, and whether it was taken.
    struct SettingCall
    {
        enum class Kind { PaperSize, UserPaperSize, Orientation };
        Kind kind;
        int first = 0;  // the code, the width or the orientation
        int second = 0; // the height of a user size
        bool accepted = false;
    };

    struct Band
    {
        TwipsRect rc;
        TwipsRect rcPage;
        QRectF deviceRect;
        QPicture picture;
    };

    struct Page
    {
        PaperSetting paper;
        QStringList texts;
        std::vector<Band> bands;
        bool repeated = false; // a copy of the page before, made by repeatPage()
    };

    struct Document
    {
        enum class State { Open, Sent, Failed, Aborted };
        QString name;
        State state = State::Open;
        std::vector<Page> pages;
    };

    RecordingPrinter();
    explicit RecordingPrinter(Config config);

    QString deviceName() const override;
    int paperSize() const override;
    bool setPaperSize(int code) override;
    bool setUserPaperSize(int widthTwips, int heightTwips) override;
    int orientation() const override;
    bool setOrientation(int orientation) override;
    QSize resolution() const override;
    QSize physicalPageSize() const override;
    QRect printableArea() const override;
    QList<SupportedPaper> supportedPapers() const override;
    int maxCopies() const override;
    int paperSource() const override;
    void setDocumentName(const QString &name) override;
    bool printText(const QString &text) override;
    bool drawBand(const TwipsRect &rc, const TwipsRect &rcPage, const BandPainter &paint) override;
    void newPage() override;
    bool repeatPage() override;
    bool endDoc() override;
    void abortDoc() override;
    bool hasOpenDocument() const override;
    PrintFailure lastFailure() const override;

    const std::vector<Document> &documents() const { return m_documents; }
    const std::vector<SettingCall> &settingCalls() const { return m_calls; }
    PaperSetting paper() const { return m_paper; }

    // The settings to act out next, for a test that changes them midway.
    Config &config() { return m_config; }

private:
    bool ensurePage();
    QSizeF paperSizeMm() const;

    Config m_config;
    PaperSetting m_paper;
    QString m_documentName;
    std::vector<Document> m_documents;
    std::vector<SettingCall> m_calls;
    bool m_documentOpen = false;
    bool m_pageOpen = false;
    PrintFailure m_failure;
};

} // namespace printing

} // namespace platform
