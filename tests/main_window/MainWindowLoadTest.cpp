// The main window's load step, activation, summary and banner, driven on
// the real window with a settings fixture and a data file as the program
// stores it (Shift-JIS with CRLF).

#include "MainWindowRig.h"
#include "tests/main_window/drivers/MainWindowDriver.h"

#include "main_window/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using platform::OsInfo;

using namespace mainwindow;
using testsupport::controlsOf;
using testsupport::MainWindowDriver;

namespace {

// Returns the list's item texts in row order.
QStringList listLines(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Collects the names of checked checkable buttons, sorted, as in the exit test.
QStringList checkedOf(const MainWindow *window)
{
    QStringList names;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isCheckable() && button->isChecked())
            names << button->objectName();
    }
    names.sort();
    return names;
}

} // namespace

class MainWindowLoadTest : public QObject
{
    Q_OBJECT

private slots:
    void loadFillsTheControlsInOrder()
    {
        MainWindowRig rig;
        rig.copyFixtureDataFile();
        rig.printers.names = {"Ink", "Laser", "PDF"};
        rig.printers.defaultName = "PDF";
        rig.storeSettings({{"Font", "ＭＳ ゴシック"},
                           {"NFontSize", "3"},
                           {"OFontSize", "2"},
                           {"Toffset4", "True"},
                           {"Toffset5", "False"},
                           {"Printset", "1"},
                           {"PrintUnset", "1"},
                           {"OBold", "1"},
                           {"PrinterName", "Laser"},
                           {"PrOffsetX", "-2"},
                           {"PrOffsetY", "3"}});
        // The previews that the settings run see the lists still empty:
        // the settings come before the data file.
        QList<int> sizesListedAtPreview;
        // Records the size box's count each time a heading preview runs.
        rig.hooks.headingPreview
            = [&](MainWindow &w) { sizesListedAtPreview << controlsOf(w).sizeBox().count(); };
        // The name preview shares the same recorder, so both kinds of preview land in one list.
        rig.hooks.namePreview = rig.hooks.headingPreview;

        // load() builds the window without showing it, so activation hasn't run yet.
        MainWindow *w = rig.load();
        // All three previews ran while the size box was still empty.
        QCOMPARE(sizesListedAtPreview, QList<int>({0, 0, 0}));
        QCOMPARE(w->windowTitle(), QStringLiteral("ほしふで筆しごと　Hoshifude Brushworks Ver.1.0"));
        QCOMPARE(itemsOf(&controlsOf(w).sizeBox()), QStringList({"のし袋～標準", "ふつうの短冊"}));
        // Two sizes are listed but none is chosen after loading.
        QCOMPARE(controlsOf(w).sizeBox().currentText(), QString());
        QCOMPARE(itemsOf(&controlsOf(w).inscriptionBox()), QStringList({"無　地", "御祝", "寿", "御霊前"}));
        QCOMPARE(controlsOf(w).inscriptionBox().currentText(), QString());
        QCOMPARE(itemsOf(&controlsOf(w).nameStyleBox()), QStringList({"１行印刷", "２行印刷", "連名印刷"}));
        QCOMPARE(controlsOf(w).nameStyleBox().currentIndex(), 0);
        QCOMPARE(controlsOf(w).fontBox().currentText(), QStringLiteral("ＭＳ ゴシック"));
        // Both printer boxes stored checked: the later one wins.
        QCOMPARE(checkedOf(w), QStringList({"Check4", "CheckOBold", "Option22", "Option3", "Option4"}));
        QCOMPARE(rig.state.printerOffsetXMm, int16_t(-2));
        QCOMPARE(rig.state.printerOffsetYMm, int16_t(3));
        // Stored "PrintUnset" = 1 appears as a joint name count of 1.
        QCOMPARE(w->jobEntries().jointNameCount, 1);
        QVERIFY(controlsOf(w).headingPreviewBox().isHidden());
        QVERIFY(controlsOf(w).namePreviewBox().isHidden());
        QCOMPARE(rig.state.catalogue.row(16).kindName(), QStringLiteral("短冊（特殊）　"));
        QCOMPARE(itemsOf(&controlsOf(w).printerBox()), QStringList({"Ink", "Laser", "PDF"}));
        // The saved printer wins over the system default "PDF".
        QCOMPARE(rig.printer->deviceName(), QStringLiteral("Laser"));

        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // After showing and activation, the printer box shows the same printer.
        QCOMPARE(controlsOf(w).printerBox().currentText(), QStringLiteral("Laser"));
        QVERIFY(rig.messages.asked().isEmpty());
    }

    // installed is the printer list. saved is the stored PrinterName. current is the expected
    // device and box text; listIndex is the box index. savedAtExit is the PrinterName expected
    // after the exit.
    void printerChoice_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("listIndex");
        QTest::addColumn<QString>("savedAtExit");
        const QStringList three{"Ink", "Laser", "PDF"};
        QTest::newRow("saved printer installed") << three << "Laser" << "Laser" << 1 << "Laser";
        // The first run starts on the user's default printer ("PDF" here).
        QTest::newRow("nothing saved") << three << "" << "PDF" << 2 << "PDF";
        // The first printer stands in; the saved name waits for the printer's return.
        QTest::newRow("saved printer gone") << three << "Gone" << "Ink" << 0 << "Gone";
        // With the name listed twice, index 2 is expected: the later entry is chosen.
        QTest::newRow("saved name listed twice") << QStringList{"Ink", "Laser", "Ink"} << "Ink"
                                                 << "Ink" << 2 << "Ink";
        // With no printer installed there is no device and the box index is -1, yet the saved name
        // is kept for the exit.
        QTest::newRow("no printer at all") << QStringList{} << "Laser" << "" << -1 << "Laser";
    }

    void printerChoice()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, saved);
        MainWindowRig rig;
        rig.printers.names = installed;
        rig.printers.defaultName = "PDF";
        rig.storeSettings({{"PrinterName", saved}});
        MainWindow *w = rig.open();
        QTEST(rig.printer->deviceName(), "current");
        QTEST(controlsOf(w).printerBox().currentIndex(), "listIndex");
        QTEST(controlsOf(w).printerBox().currentText(), "current");
        QVERIFY(w->close());
        QTEST(rig.storedSetting("PrinterName"), "savedAtExit");
    }

    void printerChosenByTheUserIsSaved()
    {
        MainWindowRig rig;
        rig.printers.names = {"Ink", "Laser"};
        rig.storeSettings({{"PrinterName", "Gone"}});
        MainWindow *w = rig.open();
        // pick selects by text and emits activated, as a user's choice would.
        pick(&controlsOf(w).printerBox(), "Laser");
        QCOMPARE(rig.printer->deviceName(), QStringLiteral("Laser"));
        QVERIFY(w->close());
        QCOMPARE(rig.storedSetting("PrinterName"), QStringLiteral("Laser"));
    }

    void summaryOfAChosenSize()
    {
        MainWindowRig rig;
        rig.copyFixtureDataFile();
        rig.storeSettings({{"CoNameA", "/home/shop/祝.rtf"}, {"FileParth", "/home/shop/名書き"}});
        rig.hooks.insertedObjectFile = [](MainWindow &) { return QStringLiteral("/home/shop/印.png"); };
        MainWindow *w = rig.open();
        controlsOf(w).nameStyleBox().setCurrentIndex(1); // "２行印刷", without running its choice
        // Padded with spaces. The summary shows the name trimmed, so the size is found despite the
        // padding.
        controlsOf(w).sizeBox().setEditText(" のし袋～標準 ");
        // Index -1 carries no list position, so the handler has to go by the edit text.
        emit controlsOf(w).sizeBox().activated(-1);
        QCOMPARE(listLines(&controlsOf(w).summaryList()),
                 QStringList({
                     "　<< 短冊印刷の設定　<<",
                     "　短冊サイズ：　のし袋～標準",
                     "　使用するひながた：　熨斗袋　　　　",
                     "　短冊サイズ　横：　0",
                     "　短冊サイズ　縦：　0",
                     "　短冊サイズの印字位置の調整値：　横へ　1 Point　表書きを下へ　-2 "
                     "Point　名書きを下へ　3 Point",
                     "　プリンタの印字位置調整値：　横方向 右へ5㎜ 　縦方向 下へ0㎜",
                     "　社名印刷の使用するファイル名（祝のし）：　/home/shop/祝.rtf",
                     "　社名印刷の使用するファイル名（仏のし）：　",
                     "　短冊ファイルの保存ディレクトリ：　/home/shop/名書き",
                     "　オブジェクト：　/home/shop/印.png",
                 }));
        // The padded name resolves to the first listed size, index 0.
        QCOMPARE(w->selection().sizeIndex, int16_t(0));
        QCOMPARE(w->selection().nameStyle, int16_t(1));
    }

    void summaryOfASizeNotFound()
    {
        MainWindowRig rig;
        rig.copyFixtureDataFile();
        rig.os = OsInfo::win9x();
        MainWindow *w = rig.open();
        // "のし袋" matches no registered name exactly, so the summary opens with the not-found line
        // and every field is blank or zero.
        controlsOf(w).sizeBox().setEditText("のし袋");
        w->showSettingsSummary();
        QCOMPARE(listLines(&controlsOf(w).summaryList()),
                 QStringList({
                     "　＊選択された短冊サイズが見つかりません。",
                     "　<< 短冊印刷の設定　<<",
                     "　短冊サイズ：　",
                     "　使用するひながた：　",
                     "　短冊サイズ　横：　0",
                     "　短冊サイズ　縦：　0",
                     "　短冊サイズの印字位置の調整値：　横へ　0 Point　表書きを下へ　0 "
                     "Point　名書きを下へ　0 Point",
                     "　プリンタの印字位置調整値：　横方向 右へ0㎜ 　縦方向 下へ0㎜",
                     "　社名印刷の使用するファイル名（祝のし）：　",
                     "　社名印刷の使用するファイル名（仏のし）：　",
                     "　短冊ファイルの保存ディレクトリ：　",
                     "　オブジェクト：　",
                 }));
        // sizeIndex becomes 2: the count of the two listed sizes, one past the last.
        QCOMPARE(w->selection().sizeIndex, int16_t(2));
    }

    // nt picks the system family, system is its shown name, and printers is the installed list.
    // lines is what the banner must print, including the paper size when a printer exists.
    void bannerOnActivation_data()
    {
        QTest::addColumn<bool>("nt");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QStringList>("lines");
        // The banner names the running system, never a family of another one.
        QTest::newRow("NT, A4 printer")
            << true << "Debian GNU/Linux 12 (bookworm)" << QStringList{"Recorder"}
            << QStringList{"", " Debian GNU/Linux 12 (bookworm)", " Hoshifude Brushworks", " ﾊﾞｰｼﾞｮﾝ 1.0.1",
                           " Printer : ", " Recorder", " Printer Paper Size : ", " W 210㎜ ×H 297㎜"};
        QTest::newRow("98/Me, no printer")
            << false << "Linux" << QStringList{}
            << QStringList{"", " Linux", " Hoshifude Brushworks", " ﾊﾞｰｼﾞｮﾝ 1.0.1",
                           " Printer : ", " Printer Paper Size : "};
    }

    void bannerOnActivation()
    {
        QFETCH(bool, nt);
        QFETCH(QString, system);
        QFETCH(QStringList, printers);
        MainWindowRig rig;
        rig.os = nt ? OsInfo::nt() : OsInfo::win9x();
        rig.os.prettyName = system;
        rig.printers.names = printers;
        MainWindow *w = rig.open();
        // The banner is read back from the lines printed on Picture1.
        QTEST(w->findChild<PictureBox *>("Picture1")->printedLines(), "lines");
    }

    void activationOffersTheWizardOnceAndDropsTheVerticalMark()
    {
        MainWindowRig rig; // no data file: no size registered
        // The stored font name starts with '@'; the check below expects it dropped.
        rig.storeSettings({{"Font", "@ＭＳ 明朝"}});
        int offers = 0;
        rig.hooks.offerSetupWizard = [&](MainWindow &w) {
            ++offers;
            // The flag is already set when the hook runs.
            QVERIFY(w.setupWizardOffered());
        };
        MainWindow *w = rig.open();
        QCOMPARE(offers, 1);
        QCOMPARE(controlsOf(w).fontBox().currentText(), QStringLiteral("ＭＳ 明朝"));

        // Activating another window and then the main window again must not offer the wizard a
        // second time.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(offers, 1);
    }
};

// QTEST_MAIN supplies main(); the .moc include serves the Q_OBJECT class declared in this .cpp.
QTEST_MAIN(MainWindowLoadTest)
#include "MainWindowLoadTest.moc"
