// The set-up wizard's start page and pages as the user drives them: the
// flow between pages, the font page, the printer and grey-ink page and the
// summary page, over a fake main window.

#include "tests/settings/wizard/WizardRig.h"

#include "core/ColorValue.h"
#include "platform/base/FontSubstitutes.h"
#include "settings/registration/SizeGrid.h"
#include "settings/wizard/ColorSwatch.h"
#include "settings/wizard/HeadingBand.h"
#include "settings/wizard/WizardFontPage.h"
#include "settings/wizard/WizardInscriptionsPage.h"
#include "settings/wizard/WizardPrinterInkPage.h"
#include "settings/wizard/WizardSizesPage.h"
#include "settings/wizard/WizardStartPage.h"
#include "settings/wizard/WizardSummaryPage.h"
#include "tests/settings/drivers/InscriptionRegistrationDriver.h"
#include "tests/settings/drivers/SizeRegistrationDriver.h"
#include "tests/settings/drivers/WizardFontPageDriver.h"
#include "tests/settings/drivers/WizardPrinterInkPageDriver.h"
#include "tests/settings/drivers/WizardStartPageDriver.h"
#include "tests/settings/drivers/WizardSummaryPageDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using platform::FontSubstitutes;
using platform::MessageBoxRequest;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using core::ColorValue;
using core::PaperKindLastIndex;
using core::ProgramState;
using core::RegisteredSize;

using namespace settings;

using settings::WizardPage;
using testsupport::InscriptionRegistrationDriver;
using testsupport::SizeRegistrationDriver;
using testsupport::WizardFontPageDriver;
using testsupport::WizardPageDriver;
using testsupport::WizardPrinterInkPageDriver;
using testsupport::WizardStartPageDriver;
using testsupport::WizardSummaryPageDriver;

// Lets WizardPage travel through QTest data columns and QFETCH in flow_data, flow and
// refusals_data.
Q_DECLARE_METATYPE(WizardPage)

namespace {

// The status the main window link holds while the wizard runs. Tests set it before acting and
// expect it either kept or emptied when the wizard ends.
const QString Running = WizardStartPage::RunningStatus;

// Finds a child control by object name and aborts the test run with qFatal, naming the window and
// the control, when there is none. Used for controls that no driver names, such as page labels and
// swatches reached by a formatted name.
template <class T>
T *control(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("%s has no control %s", qPrintable(window->objectName()), qPrintable(name));
    return found;
}

} // namespace

// Each private slot runs as one test function, and each _data slot supplies the rows for the slot
// of the same name. Every test builds its own WizardRig, so no state carries over between tests.
class SetupWizardTest : public QObject
{
    Q_OBJECT

private slots:
    void flow_data();
    void flow();
    void closeBoxEndsTheWizard();
    void refusals_data();
    void refusals();
    void pageTexts();

    void fontPageWithEmptyFontBox();
    void fontChosenThroughTheDialog();
    void fontDialogCancelled();

    void swatches();
    void samplesArePaintedInTheChosenInk();
    void defaultGreyPassesAndBlackIsRefused();
    void paperSizeNoticeAndPrinterKind();
    void printerShownIsTheCurrentOne();

    void sizePageListsWholeTemplates();
    void sizePageKeepsTheTemplateOnCancel();
    void sizePageAfterRegistrationAndDeletion();
    void inscriptionPageCopiesOnLeavingTheSuggestionBox_data();
    void inscriptionPageCopiesOnLeavingTheSuggestionBox();
    void inscriptionPageRegistersAndDeletes();
    void headingNotesShowWhole();

    void summaryWithoutSizes();
    void summaryWithTwoSizes();
};

// Each row opens one page, presses one button by design name, and states which pages are left
// open, what status the link then holds and how many times help was shown. A design name means
// different things on different pages: "Command2" is Next on the start page but Back elsewhere,
// the sizes page uses "Command15" for Back, and the font page uses "Command4" for Next.
void SetupWizardTest::flow_data()
{
    QTest::addColumn<WizardPage>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("openAfter");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("helpShown");

    // Object names do not follow page numbers: page 1 is frmSetupWiz7, page 2 is frmSetupWiz6,
    // page 3 is frmSetupWiz2, page 4 is frmSetupWiz3 and page 5 is frmSetupWiz5.
    const QString splash = QStringLiteral("frmSplash");
    const QString page1 = QStringLiteral("frmSetupWiz7");
    const QString page2 = QStringLiteral("frmSetupWiz6");
    // Cancel and finish rows expect no page open and an empty status. Help rows expect the same
    // page still open and one help shown.
    QTest::newRow("start: next") << WizardPage::Start << "Command2" << QStringList{page1} << Running << 0;
    QTest::newRow("start: cancel") << WizardPage::Start << "Command1" << QStringList{} << QString() << 0;
    QTest::newRow("1: back") << WizardPage::Font << "Command2" << QStringList{splash} << Running << 0;
    QTest::newRow("1: next") << WizardPage::Font << "Command4" << QStringList{page2} << Running << 0;
    QTest::newRow("1: cancel") << WizardPage::Font << "Command16" << QStringList{} << QString() << 0;
    QTest::newRow("1: help") << WizardPage::Font << "Command9" << QStringList{page1} << Running << 1;
    QTest::newRow("2: back") << WizardPage::PrinterInk << "Command2" << QStringList{page1} << Running << 0;
    QTest::newRow("2: cancel") << WizardPage::PrinterInk << "Command16" << QStringList{} << QString() << 0;
    QTest::newRow("2: help") << WizardPage::PrinterInk << "Command9" << QStringList{page2} << Running << 1;
    const QString page3 = QStringLiteral("frmSetupWiz2");
    const QString page4 = QStringLiteral("frmSetupWiz3");
    const QString page5 = QStringLiteral("frmSetupWiz5");
    QTest::newRow("2: next") << WizardPage::PrinterInk << "Command1" << QStringList{page3} << Running << 0;
    QTest::newRow("3: back") << WizardPage::Sizes << "Command15" << QStringList{page2} << Running << 0;
    QTest::newRow("3: next") << WizardPage::Sizes << "Command1" << QStringList{page4} << Running << 0;
    QTest::newRow("3: cancel") << WizardPage::Sizes << "Command16" << QStringList{} << QString() << 0;
    QTest::newRow("3: help") << WizardPage::Sizes << "Command9" << QStringList{page3} << Running << 1;
    QTest::newRow("4: back") << WizardPage::Inscriptions << "Command2" << QStringList{page3} << Running << 0;
    QTest::newRow("4: next") << WizardPage::Inscriptions << "Command1" << QStringList{page5} << Running << 0;
    QTest::newRow("4: cancel") << WizardPage::Inscriptions << "Command16" << QStringList{} << QString() << 0;
    QTest::newRow("5: back") << WizardPage::Summary << "Command2" << QStringList{page4} << Running << 0;
    QTest::newRow("5: finish") << WizardPage::Summary << "Command1" << QStringList{} << QString() << 0;
}

void SetupWizardTest::flow()
{
    QFETCH(WizardPage, page);
    QFETCH(QString, button);
    QFETCH(QStringList, openAfter);
    QFETCH(QString, status);
    QFETCH(int, helpShown);

    // A font is set because the font page refuses Next without one (see refusals). The grey ink is
    // left at its default, which the printer-and-ink page accepts.
    WizardRig rig;
    rig.link.font = QStringLiteral("ＭＳ 明朝");
    rig.link.status = Running;
    QWidget *window = settings::openWizardPage(rig.windows, page);
    QVERIFY(window);
    // Design names are plain ASCII, so the Latin-1 conversion keeps them whole.
    rig.press(window, button.toLatin1().constData());

    QCOMPARE(rig.openPages(), openAfter);
    QCOMPARE(rig.link.status, status);
    QCOMPARE(rig.helpShown, helpShown);
    // None of these presses may raise a message box, since every refusal condition is avoided
    // above.
    QVERIFY(rig.messages.asked().isEmpty());
}

// The close box ends the wizard as "ｷｬﾝｾﾙ" does; Esc presses "ｷｬﾝｾﾙ".
void SetupWizardTest::closeBoxEndsTheWizard()
{
    WizardRig rig;
    rig.link.font = QStringLiteral("ＭＳ 明朝");
    for (WizardPage page : {WizardPage::Font, WizardPage::PrinterInk, WizardPage::Summary}) {
        // The status is reset on each pass, because the previous close already emptied it and the
        // comparison below would otherwise pass without testing anything.
        rig.link.status = Running;
        settings::openWizardPage(rig.windows, page)->close();
        QCOMPARE(rig.openPages(), QStringList{});
        QCOMPARE(rig.link.status, QString());
    }
    for (WizardPage page : {WizardPage::Start, WizardPage::Font}) {
        rig.link.status = Running;
        // Escape is checked only on the start and font pages.
        QTest::keyClick(settings::openWizardPage(rig.windows, page), Qt::Key_Escape);
        QCOMPARE(rig.openPages(), QStringList{});
        QCOMPARE(rig.link.status, QString());
    }
}

void SetupWizardTest::refusals_data()
{
    QTest::addColumn<WizardPage>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");

    // The icon is carried as an int and cast back in refusals, so this column needs no metatype
    // declaration of its own.
    QTest::newRow("1 without a font") << WizardPage::Font << "Command4" << int(MsgIcon::Critical)
                                      << QStringLiteral("フォントを選択して下さい。");
    QTest::newRow("2 on black") << WizardPage::PrinterInk << "Command1" << int(MsgIcon::Information)
                                << QStringLiteral("薄墨で印刷する色が選択されていません。");
}

void SetupWizardTest::refusals()
{
    QFETCH(WizardPage, page);
    QFETCH(QString, button);
    QFETCH(int, icon);
    QFETCH(QString, text);

    WizardRig rig;
    // Black ink (0) makes Next on the printer-and-ink page refuse. No font is set on the link, so
    // Next on the font page refuses too.
    rig.link.status = Running;
    rig.state.grayInkColor = 0;
    QWidget *window = settings::openWizardPage(rig.windows, page);
    rig.press(window, button.toLatin1().constData());

    const MessageBoxRequest expected{static_cast<MsgIcon>(icon), QStringLiteral("入力事項の確認"), text,
                                     MsgButtons::Ok};
    // Exactly one OK-only message with the title 入力事項の確認 is expected, and its icon and text are
    // those of the row.
    QCOMPARE(rig.messages.asked(), QList<MessageBoxRequest>{expected});
    // A refused page stays the only open one, and the wizard keeps running.
    QCOMPARE(rig.openPages(), QStringList{window->objectName()});
    QCOMPARE(rig.link.status, Running);
}

void SetupWizardTest::pageTexts()
{
    WizardRig rig;
    // The start page is checked on its own because it has no page label and no heading band.
    auto *splash = rig.open<WizardStartPage>(WizardPage::Start);
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(WizardStartPageDriver(*splash).guidance()->text(), WizardStartPage::Guidance);
    QVERIFY(WizardStartPageDriver(*splash).nextButton()->isDefault());
    // This expects Running once the start page is open, although the rig's status was never set
    // here.
    QCOMPARE(rig.link.status, Running);

    const struct
    {
        WizardPage page;
        const char *label;
        // The page label's design name differs by page: it is "Label2" on the sizes page and
        // "Label3" on the others.
        QString pageLabel;
    } pages[] = {
        {WizardPage::Font, "Label3", QStringLiteral("初期設定ウィザード　１／５")},
        {WizardPage::PrinterInk, "Label3", QStringLiteral("初期設定ウィザード　２／５")},
        {WizardPage::Sizes, "Label2", QStringLiteral("初期設定ウィザード　３／５")},
        {WizardPage::Inscriptions, "Label3", QStringLiteral("初期設定ウィザード　４／５")},
        {WizardPage::Summary, "Label3", QStringLiteral("初期設定ウィザード　５／５")},
    };
    for (const auto &each : pages) {
        QWidget *window = settings::openWizardPage(rig.windows, each.page);
        QCOMPARE(control<QLabel>(window, QLatin1String(each.label))->text(), each.pageLabel);
        QVERIFY(!(window->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        const settings::HeadingBand *band = WizardPageDriver(*window).headingBand();
        // The band starts with an empty line, followed by the page's heading taken from
        // wizardPageEntry. That second line must be 11 points and bold.
        QCOMPARE(band->texts().mid(0, 2),
                 (QStringList{QString(), settings::wizardPageEntry(each.page).heading}));
        QCOMPARE(band->lines().at(1).points, 11.0);
        QVERIFY(band->lines().at(1).bold);
    }
    // Every page was opened in the loop above, so loaded finds both windows by object name.
    QCOMPARE(rig.windows.loaded(QStringLiteral("frmSetupWiz5"))->windowTitle(),
             QStringLiteral("初期設定ウィザード　　登録内容の確認"));
    QCOMPARE(rig.windows.loaded(QStringLiteral("frmSetupWiz7"))->windowTitle(),
             QStringLiteral("初期設定ウィザード"));
}

void SetupWizardTest::fontPageWithEmptyFontBox()
{
    WizardRig rig;
    // A leftover value in the state shows that opening the font page clears it when the link has
    // no font.
    rig.state.wizardFontName = QStringLiteral("left over");
    auto *page = rig.open<WizardFontPage>(WizardPage::Font);
    const WizardFontPageDriver font(*page);
    QCOMPARE(rig.state.wizardFontName, QString());
    QCOMPARE(font.fontNameBox()->text(), QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(font.sampleFontBox()->text(), QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(font.acrossSample()->text(), QStringLiteral("あぁアァ亜字"));
    QCOMPARE(font.acrossSample()->font().pointSizeF(), 20.0);
    // The down samples hold one character per line, joined by newlines, to be read top to bottom.
    QCOMPARE(font.downSample(1)->text(), QStringLiteral("御\n中\n元"));
    QCOMPARE(font.downSample(2)->text(), QStringLiteral("御\n歳\n暮"));
    QCOMPARE(font.downSample(3)->text(), QStringLiteral("亜\n　\n字"));
}

// A vertical face gives its horizontal face's name everywhere; each choice
// adds one heading line and writes the main window's font box.
void SetupWizardTest::fontChosenThroughTheDialog()
{
    WizardRig rig;
    // With a font on the link, opening the page copies it into state.wizardFontName, as the next
    // check shows.
    rig.link.font = QStringLiteral("ＭＳ 明朝");
    auto *page = rig.open<WizardFontPage>(WizardPage::Font);
    const WizardFontPageDriver font(*page);
    QCOMPARE(rig.state.wizardFontName, QStringLiteral("ＭＳ 明朝"));
    const qsizetype linesAtLoad = font.headingBand()->lines().size();

    // The scripted face carries a leading '@'. Everywhere it lands (state, link and both boxes),
    // the test expects the name without it.
    rig.dialogs.face = QStringLiteral("@ＭＳ ゴシック");
    font.changeFontButton()->click();
    QCOMPARE(rig.dialogs.offered,
             (QStringList{QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ ゴシック")}));
    QCOMPARE(rig.state.wizardFontName, QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(rig.link.font, QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(font.fontNameBox()->text(), QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(font.sampleFontBox()->text(), QStringLiteral("ＭＳ ゴシック"));
    // Each accepted choice appends exactly one 10-point ChoiceNote line to the heading, so two
    // choices give linesAtLoad + 2.
    QCOMPARE(font.headingBand()->lines().size(), linesAtLoad + 1);
    QCOMPARE(font.headingBand()->lines().last().text, WizardFontPage::ChoiceNote);
    QCOMPARE(font.headingBand()->lines().last().points, 10.0);

    rig.dialogs.face = QStringLiteral("ＭＳ Ｐ明朝");
    font.changeFontButton()->click();
    QCOMPARE(rig.link.font, QStringLiteral("ＭＳ Ｐ明朝"));
    QCOMPARE(font.headingBand()->lines().size(), linesAtLoad + 2);

    // The chosen font stays in the main window when the wizard is cancelled.
    rig.press(page, "Command16");
    QCOMPARE(rig.link.font, QStringLiteral("ＭＳ Ｐ明朝"));
}

void SetupWizardTest::fontDialogCancelled()
{
    WizardRig rig;
    rig.link.font = QStringLiteral("ＭＳ 明朝");
    auto *page = rig.open<WizardFontPage>(WizardPage::Font);
    const WizardFontPageDriver font(*page);
    const QStringList headingAtLoad = font.headingBand()->texts();
    // No face is scripted on the rig's dialog, so the test expects one showing and no change to
    // the font box, the link's font or the heading. Only the across sample is left as a single
    // space.
    font.changeFontButton()->click();
    QCOMPARE(rig.dialogs.shown, 1);
    QCOMPARE(font.acrossSample()->text(), QStringLiteral(" "));
    QCOMPARE(font.fontNameBox()->text(), QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(rig.link.font, QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(font.headingBand()->texts(), headingAtLoad);
}

// What the samples paint, not only their palette: no pixel of their text
// is darker than the chosen grey, and the grey itself is there.
void SetupWizardTest::samplesArePaintedInTheChosenInk()
{
    WizardRig rig;
    const WizardPrinterInkPageDriver page(*rig.open<WizardPrinterInkPage>(WizardPage::PrinterInk));
    // Swatch 5 is 0x7F7F7F in the table of swatches, and the test checks the stored value against
    // that.
    QTest::mouseClick(page.swatch(5), Qt::LeftButton);
    const QColor ink = QColor::fromRgb(ColorValue::toQRgb(rig.state.grayInkColor));
    QCOMPARE(ink, QColor(0x7F, 0x7F, 0x7F));
    for (QLabel *sample : {page.sosokuyoSample(), page.kokorozashiSample()}) {
        // The sample is grabbed inside its contents rectangle, so a frame cannot supply a darker
        // pixel.
        const QImage painted = sample->grab(sample->contentsRect()).toImage();
        int darkest = 255;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x)
                darkest = std::min(darkest, qGray(painted.pixel(x, y)));
        }
        // Antialiased edges only blend the ink toward the lighter background, so the darkest grey
        // equals the ink's own. For 0x7F7F7F, qGray gives (127·11 + 127·16 + 127·5) / 32 = 127.
        QCOMPARE(darkest, qGray(ink.rgb()));
    }
}

void SetupWizardTest::swatches()
{
    // One entry per swatch index. The loop runs to SwatchCount, so this table needs at least that
    // many entries.
    const uint32_t expected[] = {0x000000, 0x1F1F1F, 0x3F3F3F, 0x5F5F5F, 0x6F6F6F, 0x7F7F7F,
                                 0x8F8F8F, 0x9F9F9F, 0xAFAFAF, 0xBFBFBF, 0xCFCFCF, 0xDFDFDF};
    WizardRig rig;
    auto *page = rig.open<WizardPrinterInkPage>(WizardPage::PrinterInk);
    // Builds a new driver on each call. It captures page by reference, so it always reaches
    // whatever window page currently points to.
    const auto ink = [&page] { return WizardPrinterInkPageDriver(*page); };
    for (int i = 0; i < WizardPrinterInkPage::SwatchCount; ++i) {
        // The same name the driver's swatch(i) builds, looked up directly here.
        auto *swatch = control<settings::ColorSwatch>(page, QStringLiteral("PictureUcolor(%1)").arg(i));
        QTest::mouseClick(swatch, Qt::LeftButton);
        QCOMPARE(rig.state.grayInkColor, expected[i]);
        const QColor shown = QColor::fromRgb(ColorValue::toQRgb(expected[i]));
        // The chosen-ink patch shows the colour as its Window background. Both samples show it as
        // their WindowText.
        QCOMPARE(ink().chosenInk()->palette().color(QPalette::Window), shown);
        QCOMPARE(ink().sosokuyoSample()->palette().color(QPalette::WindowText), shown);
        QCOMPARE(ink().kokorozashiSample()->palette().color(QPalette::WindowText), shown);
    }
    QCOMPARE(ink().sosokuyoSample()->text(), QStringLiteral("粗\n供\n養"));
    QCOMPARE(ink().sosokuyoSample()->font().pointSizeF(), 20.25);
    QCOMPARE(ink().kokorozashiSample()->font().pointSizeF(), 27.75);
    // On this wizard page the OK button is hidden and the hanshiban box is disabled.
    QVERIFY(!ink().okButton()->isVisible());
    QVERIFY(!ink().hanshibanBox()->isEnabled());
}

void SetupWizardTest::defaultGreyPassesAndBlackIsRefused()
{
    WizardRig rig;
    rig.link.status = Running;
    auto *page = rig.open<WizardPrinterInkPage>(WizardPage::PrinterInk);
    const auto ink = [&page] { return WizardPrinterInkPageDriver(*page); };
    // Before any click, the chosen-ink patch shows the default light grey, 0xC0C0C0.
    QCOMPARE(ink().chosenInk()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));

    QTest::mouseClick(ink().swatch(0), Qt::LeftButton);
    ink().nextButton()->click();
    // Black refuses Next with one message and leaves frmSetupWiz6 loaded.
    QCOMPARE(rig.messages.asked().size(), 1);
    QVERIFY(rig.windows.isLoaded(QStringLiteral("frmSetupWiz6")));

    // Going back and forth keeps the colour chosen, black included.
    rig.press(page, "Command2");
    // The ink lambda sees this new window, since it captured page by reference.
    page = rig.open<WizardPrinterInkPage>(WizardPage::PrinterInk);
    QCOMPARE(ink().chosenInk()->palette().color(QPalette::Window), QColor(Qt::black));

    // The grey is set straight in the state rather than by a swatch. Next then passes: the message
    // count stays at 1 and the page unloads.
    rig.state.grayInkColor = ProgramState::DefaultGrayInkColor;
    ink().nextButton()->click();
    QCOMPARE(rig.messages.asked().size(), 1);
    QVERIFY(!rig.windows.isLoaded(QStringLiteral("frmSetupWiz6")));
}

void SetupWizardTest::paperSizeNoticeAndPrinterKind()
{
    WizardRig rig;
    rig.link.paperSizeNoticeOn = true;
    auto *page = rig.open<WizardPrinterInkPage>(WizardPage::PrinterInk);
    const auto ink = [&page] { return WizardPrinterInkPageDriver(*page); };
    QVERIFY(ink().paperSizeNoticeBox()->isChecked());
    QVERIFY(ink().inkjetOption()->isChecked());
    QVERIFY(!ink().centredTrayBox()->isChecked());

    // Unchecking the box turns the link's notice off. Checking it again turns the notice on and
    // clears driverDependentOn, so the two are never both on.
    ink().paperSizeNoticeBox()->setChecked(false);
    QVERIFY(!rig.link.paperSizeNoticeOn);
    rig.link.driverDependentOn = true;
    ink().paperSizeNoticeBox()->setChecked(true);
    QVERIFY(rig.link.paperSizeNoticeOn);
    QVERIFY(!rig.link.driverDependentOn);

    // The kind of printer sets the box nothing reads and writes the notice again.
    rig.link.paperSizeNoticeOn = false;
    // Choosing laser checks the centred-tray box and turns the link's notice back on, even though
    // it was just set to false. Choosing inkjet unchecks the box again.
    ink().laserOption()->setChecked(true);
    QVERIFY(ink().centredTrayBox()->isChecked());
    QVERIFY(rig.link.paperSizeNoticeOn);
    ink().inkjetOption()->setChecked(true);
    QVERIFY(!ink().centredTrayBox()->isChecked());
}

// The page shows the printer current when it opens and never makes another
// one current by itself.
void SetupWizardTest::printerShownIsTheCurrentOne()
{
    WizardRig rig;
    rig.state.savedPrinterName = QStringLiteral("Alpha");
    // The saved printer (Alpha) differs from the current one (Beta), so the test can tell which
    // one the page follows.
    QVERIFY(rig.printer->select(QStringLiteral("Beta")));
    auto *page = rig.open<WizardPrinterInkPage>(WizardPage::PrinterInk);
    const auto ink = [&page] { return WizardPrinterInkPageDriver(*page); };
    QCOMPARE(ink().printerBox()->currentText(), QStringLiteral("Beta"));
    QCOMPARE(rig.printer->deviceName(), QStringLiteral("Beta"));
    QCOMPARE(ink().printerBox()->count(), 2);

    // Selecting a row in code does not emit activated, so it is emitted by hand, as a user's pick
    // would be. Index 0 selects Alpha.
    ink().printerBox()->setCurrentIndex(0);
    emit ink().printerBox()->activated(0);
    QCOMPARE(rig.printer->deviceName(), QStringLiteral("Alpha"));

    page->close();
    // Beta is made current again, and the reopened page must show Beta, neither the saved Alpha
    // nor the last pick.
    QVERIFY(rig.printer->select(QStringLiteral("Beta")));
    page = rig.open<WizardPrinterInkPage>(WizardPage::PrinterInk);
    QCOMPARE(ink().printerBox()->currentText(), QStringLiteral("Beta"));
    QCOMPARE(rig.printer->deviceName(), QStringLiteral("Beta"));
}

// The whole catalogue texts: the B5 strip sheets show their page counts.
void SetupWizardTest::sizePageListsWholeTemplates()
{
    WizardRig rig;
    auto *page = rig.open<WizardSizesPage>(WizardPage::Sizes);
    const SizeRegistrationDriver sizes(*page, SizeRegistrationDriver::WizardNames);
    QStringList expected;
    // Expected entries are the catalogue rows 1 to PaperKindLastIndex with empty rows skipped,
    // each shown by its whole display text.
    for (int row = 1; row <= PaperKindLastIndex; ++row) {
        if (!rig.state.catalogue.row(row).isEmpty())
            expected << rig.state.catalogue.row(row).displayText;
    }
    QCOMPARE(itemsOf(sizes.templateBox()), expected);
    // Exactly one template text carries the " * 5p" page count.
    QVERIFY(expected.filter(QStringLiteral(" * 5p")).size() == 1);
    // No template is picked when the page opens.
    QCOMPARE(sizes.templateBox()->currentText(), QString());
}

// Registering under the kind's own name asks; Cancel empties the entries
// but keeps the picked template.
void SetupWizardTest::sizePageKeepsTheTemplateOnCancel()
{
    WizardRig rig;
    auto *page = rig.open<WizardSizesPage>(WizardPage::Sizes);
    const SizeRegistrationDriver sizes(*page, SizeRegistrationDriver::WizardNames);
    // The test pairs combo index 2 with catalogue row 3, since the list starts at row 1.
    const QString picked = sizes.templateBox()->itemText(2);
    pick(sizes.templateBox(), picked);
    QCOMPARE(sizes.widthBox()->text(), QString::number(rig.state.catalogue.row(3).defaultWidthMm));
    // A single Cancel answers the name prompt that registering raises. Nothing is registered, the
    // entries empty, and the template stays picked.
    rig.messages.script({MsgAnswer::Cancel});
    sizes.registerButton()->click();

    QCOMPARE(rig.messages.asked().size(), 1);
    QCOMPARE(rig.messages.asked().first().title, QStringLiteral("短冊サイズ名登録"));
    QCOMPARE(sizes.templateBox()->currentText(), picked);
    for (QLineEdit *box : {sizes.pickedKindBox(), sizes.nameBox(), sizes.widthBox(), sizes.heightBox()})
        QCOMPARE(box->text(), QString());
    QCOMPARE(rig.state.sizes.count(), 0);
}

void SetupWizardTest::sizePageAfterRegistrationAndDeletion()
{
    WizardRig rig;
    rig.link.sizeItems = {};
    auto *page = rig.open<WizardSizesPage>(WizardPage::Sizes);
    const SizeRegistrationDriver sizes(*page, SizeRegistrationDriver::WizardNames);
    // The page must be the active window, or the focus check below could not see the template box.
    QVERIFY(QTest::qWaitForWindowActive(page));
    const int templates = sizes.templateBox()->count();
    pick(sizes.templateBox(), sizes.templateBox()->itemText(0));
    sizes.nameBox()->setText(QStringLiteral("わが家の短冊"));
    sizes.registerButton()->click();

    QCOMPARE(rig.state.sizes.count(), 1);
    // The stored kind name is the first seven characters of the template's text.
    QCOMPARE(rig.state.sizes.at(0).style(0).kindName, sizes.templateBox()->itemText(0).left(7));
    QCOMPARE(rig.link.sizeItems, QStringList{QStringLiteral("わが家の短冊")});
    QCOMPARE(itemsOf(sizes.deletionBox()), QStringList{QStringLiteral("わが家の短冊")});
    QCOMPARE(sizes.templateBox()->count(), templates);
    QCOMPARE(sizes.templateBox()->currentText(), QString());
    // After registering, the template box is emptied and takes the focus, ready for the next size.
    QCOMPARE(QApplication::focusWidget(), sizes.templateBox());
    QVERIFY(sizes.doneLabel()->isVisible());

    sizes.deletionBox()->setEditText(QStringLiteral("わが家の短冊"));
    sizes.deleteButton()->click();
    QCOMPARE(rig.state.sizes.count(), 0);
    QCOMPARE(rig.link.sizeItems, QStringList{});
    QCOMPARE(sizes.deletionBox()->currentText(), QStringLiteral("　削除しました。"));
    // Pressing delete again with that text finds no size and reports it in a message.
    sizes.deleteButton()->click();
    QCOMPARE(rig.messages.asked().last().text, QStringLiteral("データが見つかりません。確認して下さい。"));
}

void SetupWizardTest::inscriptionPageCopiesOnLeavingTheSuggestionBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("registrationBox");

    QTest::newRow("blank first") << QStringLiteral("　御祝") << QStringLiteral("御祝");
    QTest::newRow("six after the blank") << QStringLiteral("　一二三四五六") << QStringLiteral("一二三四五");
    QTest::newRow("trailing blanks") << QStringLiteral("　寿　　　　") << QStringLiteral("寿");
    QTest::newRow("no blank first") << QStringLiteral("御祝") << QStringLiteral("前から");
}

void SetupWizardTest::inscriptionPageCopiesOnLeavingTheSuggestionBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, registrationBox);

    WizardRig rig;
    auto *page = rig.open<WizardInscriptionsPage>(WizardPage::Inscriptions);
    const InscriptionRegistrationDriver tab(*page, InscriptionRegistrationDriver::WizardNames);
    // Focus changes only reach the boxes once the page is the active window.
    QVERIFY(QTest::qWaitForWindowActive(page));
    tab.registrationBox()->setText(QStringLiteral("前から"));
    // The done label is forced visible so the test can see that leaving the suggestion box hides
    // it, in every row.
    tab.doneLabel()->setVisible(true);
    tab.suggestionBox()->setFocus();
    tab.suggestionBox()->setEditText(typed);
    // Moving the focus off the suggestion box is what triggers the copy.
    tab.registrationBox()->setFocus();
    QCOMPARE(tab.registrationBox()->text(), registrationBox);
    QVERIFY(!tab.doneLabel()->isVisible());
}

// A note longer than the band wraps, and the band is tall enough for every
// line of it: the heading's lines, then the note's as many times as its
// width goes into the band's.
void SetupWizardTest::headingNotesShowWhole()
{
    WizardRig rig;
    auto *page = rig.open<WizardInscriptionsPage>(WizardPage::Inscriptions);
    // Shown and exposed, so the band has its real width and height before they are measured.
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    const settings::HeadingBand *band = WizardPageDriver(*page).headingBand();
    int needed = 0;
    for (const settings::HeadingBand::Line &line : band->lines()) {
        QFont font(band->font());
        // Measured in the face that ＭＳ Ｐゴシック resolves to, at each line's own size and weight.
        font.setFamily(FontSubstitutes::resolveFamily(QStringLiteral("ＭＳ Ｐゴシック")));
        font.setPointSizeF(line.points);
        font.setBold(line.bold);
        const QFontMetrics metrics(font);
        const int advance = metrics.horizontalAdvance(line.text);
        // Rounds up how many band widths the text spans, with at least one line for an empty text.
        // An advance of 700 in a 300-wide band gives (700 + 299) / 300 = 3 lines.
        needed += metrics.lineSpacing() * std::max(1, (advance + band->width() - 1) / band->width());
    }
    QCOMPARE(band->texts().last(), WizardInscriptionsPage::HintNote);
    QVERIFY2(band->height() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(band->height()).arg(needed)));
}

void SetupWizardTest::inscriptionPageRegistersAndDeletes()
{
    WizardRig rig;
    // One inscription is stored beforehand, so the deletion box has an entry at open.
    rig.state.inscriptions.append(QStringLiteral("御礼"));
    auto *page = rig.open<WizardInscriptionsPage>(WizardPage::Inscriptions);
    const InscriptionRegistrationDriver tab(*page, InscriptionRegistrationDriver::WizardNames);
    QVERIFY(QTest::qWaitForWindowActive(page));
    QCOMPARE(itemsOf(tab.deletionBox()), QStringList{QStringLiteral("御礼")});
    QCOMPARE(tab.suggestionBox()->count(), 95);
    QCOMPARE(WizardPageDriver(*page).headingBand()->texts().last(), WizardInscriptionsPage::HintNote);

    // Typed with a leading blank and registered with a click: the focus
    // leaves the box first.
    tab.suggestionBox()->setFocus();
    tab.suggestionBox()->setEditText(QStringLiteral("　御祝"));
    // A real mouse click moves the focus off the suggestion box first, so the copy into the
    // registration box happens before registering.
    QTest::mouseClick(tab.registerButton(), Qt::LeftButton);
    QCOMPARE(rig.state.inscriptions.count(), 2);
    QCOMPARE(rig.state.inscriptions.at(1), QStringLiteral("御祝"));
    QCOMPARE(rig.link.inscriptionItems.last(), QStringLiteral("御祝"));
    QCOMPARE(tab.doneLabel()->text(), QStringLiteral("御祝　登録完了"));

    tab.cancelButton()->click();
    // Cancel empties the registration box and puts the focus back on the suggestion box.
    QCOMPARE(tab.registrationBox()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), tab.suggestionBox());

    tab.deletionBox()->setEditText(QStringLiteral("御礼"));
    tab.deleteButton()->click();
    QCOMPARE(rig.state.inscriptions.count(), 1);
    QCOMPARE(itemsOf(tab.deletionBox()), QStringList{QStringLiteral("御祝")});
    QCOMPARE(tab.deletionBox()->currentText(), QStringLiteral("　　　削除しました。"));
}

void SetupWizardTest::summaryWithoutSizes()
{
    WizardRig rig;
    rig.state.wizardFontName = QStringLiteral("ＭＳ 明朝");
    auto *page = rig.open<WizardSummaryPage>(WizardPage::Summary);
    const WizardSummaryPageDriver summary(*page);
    QCOMPARE(summary.fontBox()->text(), QStringLiteral("ＭＳ 明朝"));
    QCOMPARE(summary.inscriptionList()->count(), 0);
    QCOMPARE(summary.sizeGrid()->rowCount(), 0);
    // The grid has five columns even when empty, headed by SizeGrid's own headings.
    QCOMPARE(summary.sizeGrid()->columnCount(), 5);
    for (int column = 0; column < 5; ++column)
        QCOMPARE(summary.sizeGrid()->horizontalHeaderItem(column)->text(),
                 registration::SizeGrid::headings().at(column));
    QCOMPARE(summary.headingBand()->texts().last(), WizardSummaryPage::DoneNote);
    // With no grey set, the ink box shows the default light grey, 0xC0C0C0.
    QCOMPARE(summary.inkBox()->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
}

void SetupWizardTest::summaryWithTwoSizes()
{
    WizardRig rig;
    // The grid shows each size as name, kind, width, height, then an empty fifth cell. The kind
    // text keeps its trailing full-width blanks.
    rig.state.sizes.append(
        RegisteredSize::make(QStringLiteral("短冊（大）　　"), QStringLiteral("大短冊"), 0, 0));
    rig.state.sizes.append(
        RegisteredSize::make(QStringLiteral("Ａ４判　縦　　"), QStringLiteral("のし"), 210, 297));
    rig.state.inscriptions.append(QStringLiteral("御祝"));
    rig.state.inscriptions.append(QStringLiteral("御霊前"));
    // A mid grey, so the ink box check below can tell it from the default.
    rig.state.grayInkColor = 0x6F6F6F;

    auto *page = rig.open<WizardSummaryPage>(WizardPage::Summary);
    const WizardSummaryPageDriver summary(*page);
    QCOMPARE(summary.sizeGrid()->rowCount(), 2);
    const QStringList rows[] = {
        {QStringLiteral("大短冊"), QStringLiteral("短冊（大）　　"), QStringLiteral("0"), QStringLiteral("0"),
         QString()},
        {QStringLiteral("のし"), QStringLiteral("Ａ４判　縦　　"), QStringLiteral("210"),
         QStringLiteral("297"), QString()},
    };
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column)
            QCOMPARE(summary.sizeGrid()->item(row, column)->text(), rows[row].at(column));
    }
    QCOMPARE(summary.inscriptionList()->count(), 2);
    QCOMPARE(summary.inscriptionList()->item(1)->text(), QStringLiteral("御霊前"));
    QCOMPARE(summary.inkBox()->palette().color(QPalette::Base), QColor(0x6F, 0x6F, 0x6F));
}

// Creates the application and runs every test slot. The moc include follows because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(SetupWizardTest)
#include "SetupWizardTest.moc"
