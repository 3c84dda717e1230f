// The inscription reference window on the real main window: what a choice
// writes, what close and cancel do, and how it keeps its state while open.

#include "tests/main_window/MainWindowRig.h"
#include "tests/main_window/drivers/MainWindowDriver.h"

#include "main_window/reference/InscriptionGrid.h"
#include "main_window/reference/InscriptionReferenceWindow.h"
#include "tests/main_window/drivers/InscriptionReferenceDriver.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace mainwindow;
using testsupport::InscriptionReferenceDriver;

using namespace Qt::Literals::StringLiterals;
using testsupport::controlsOf;
using testsupport::MainWindowDriver;

// Each test gets a fresh MainWindowRig from init and loses it in cleanup, so no open reference
// window, inscription text or preview count carries over from one test to the next.
class InscriptionReferenceWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowRig> rig;
    MainWindow *main = nullptr;
    // Counts calls to the rig's headingPreview hook, so a test can check that clicks choosing
    // nothing preview nothing and that one choice previews exactly once.
    int headingPreviews = 0;

    // Asks the rig's registry to show the reference and returns the loaded instance, or null if
    // none is loaded. Waiting for exposure lets later mouse clicks reach a mapped window; a failed
    // wait only warns and leaves the caller's checks to fail.
    InscriptionReferenceWindow *openReference()
    {
        showInscriptionReference(rig->windows);
        auto *window = rig->windows.loaded<InscriptionReferenceWindow>();
        if (window && !QTest::qWaitForWindowExposed(window))
            qWarning("the reference window was not exposed");
        return window;
    }

    // Scrolls first so that rows far down the grid, such as row 157 of the list's 160, are inside
    // the viewport. The click then falls at the centre of the cell's rectangle.
    static void clickCell(InscriptionGrid *grid, int row, int column)
    {
        grid->scrollToItem(grid->item(row, column));
        const QRect cell = grid->visualItemRect(grid->item(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Typed text as the input method hands it in, key by key.
    static void type(QWidget *box, const QString &text)
    {
        for (const QChar c : text) {
            // Sends only a press, with the character as its text and Key_unknown as its key and no
            // release, so the box sees text as an input method delivers it rather than as a named
            // key.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &press);
        }
    }

    bool unloaded()
    {
        // Pending events run first, so whatever the close or cancel queued has happened before the
        // registry is asked.
        QCoreApplication::processEvents();
        return !rig->windows.isLoaded(u"NoshiLike"_s);
    }

private slots:
    void init()
    {
        headingPreviews = 0;
        // The hook goes in before the main window opens so that every preview is counted. The
        // reference is defined in the registry after open and before any test shows it.
        rig = std::make_unique<MainWindowRig>();
        rig->hooks.headingPreview = [this](MainWindow &) { ++headingPreviews; };
        main = rig->open();
        defineInscriptionReference(rig->windows);
    }

    void cleanup() { rig.reset(); }

    void choosingInTheListWritesTheInscriptionOnly()
    {
        InscriptionReferenceWindow *w = openReference();
        QVERIFY(w);
        const InscriptionReferenceDriver r{*w};
        QCOMPARE(w->windowTitle(), u"表書きの検索"_s);
        QCOMPARE(r.tabs()->currentIndex(), 0);
        QCOMPARE(r.list()->rowCount(), 160);
        QCOMPARE(r.keywordResults()->rowCount(), 0);
        QCOMPARE(r.list()->horizontalHeaderItem(1)->text(), InscriptionGrid::DescriptionHeading);

        // Headers, descriptions, the empty row and the notes choose nothing.
        for (const QPoint cell : {QPoint(0, 0), QPoint(3, 1), QPoint(152, 0), QPoint(157, 0), QPoint(158, 1)}) {
            clickCell(r.list(), cell.x(), cell.y());
            QCOMPARE(controlsOf(main).inscriptionBox().currentText(), QString());
        }
        QCOMPARE(headingPreviews, 0);
        QCOMPARE(r.chosenCaption()->text(), QString());

        // Row 3, column 0 is an inscription cell: one click writes it into the main window's
        // inscription box and the chosen box, sets the caption and previews once.
        clickCell(r.list(), 3, 0);
        QCOMPARE(controlsOf(main).inscriptionBox().currentText(), u"新春御挨拶"_s);
        QCOMPARE(r.chosenBox()->text(), u"新春御挨拶"_s);
        QCOMPARE(r.chosenCaption()->text(), InscriptionReferenceWindow::ChosenCaption);
        QCOMPARE(headingPreviews, 1);
    }

    // The keyword search with Enter moving on, then the arrows through the
    // results: each new current cell chooses, and the keyword box takes the
    // inscription.
    void arrowsThroughResultsChooseAsTheyGo()
    {
        InscriptionReferenceWindow *w = openReference();
        const InscriptionReferenceDriver r{*w};
        r.tabs()->setCurrentIndex(1);
        r.searchBox(0)->setFocus();
        type(r.searchBox(0), u"寿"_s);
        QCOMPARE(r.searchPrompt(0)->text(), InscriptionReferenceWindow::KeywordPrompt);
        QCOMPARE(r.searchPrompt(1)->text(), InscriptionReferenceWindow::WordPrompt);
        QTest::keyClick(r.searchBox(0), Qt::Key_Return);
        QCOMPARE(r.keywordResults()->rowCount(), 0); // Enter starts no search
        r.keywordSearch()->click();
        // Four hits fill seven rows, with the count line in row 0, and the search also moves focus
        // to the results.
        QCOMPARE(r.keywordResults()->rowCount(), 7);
        QCOMPARE(r.keywordResults()->item(0, 1)->text(), u"検索結果4件見つかりました。"_s);
        QCOMPARE(w->focusWidget(), r.keywordResults());

        // The count line, a description and the note choose nothing.
        for (const QPoint cell : {QPoint(0, 1), QPoint(1, 1), QPoint(6, 1), QPoint(0, 0)}) {
            clickCell(r.keywordResults(), cell.x(), cell.y());
            QCOMPARE(controlsOf(main).inscriptionBox().currentText(), QString());
        }
        // Moving down from the count line makes row 1, the first hit, current, and that alone
        // chooses 寿. The keyword box takes it and its prompt becomes the chosen caption, while the
        // word prompt stays.
        QTest::keyClick(r.keywordResults(), Qt::Key_Down);
        QCOMPARE(controlsOf(main).inscriptionBox().currentText(), u"寿"_s);
        QCOMPARE(r.searchBox(0)->text(), u"寿"_s);
        QCOMPARE(r.searchPrompt(0)->text(), InscriptionReferenceWindow::ChosenCaption);
        QCOMPARE(r.searchPrompt(1)->text(), InscriptionReferenceWindow::WordPrompt);

        // The word results: moving down from the count line onto the hits.
        r.tabs()->setCurrentIndex(2);
        r.searchBox(1)->setText(u"ゴルフ"_s);
        r.wordSearch()->click();
        // The current cell starts on the count line, so three Down presses visit rows 1 to 3 in
        // order. The keyword box still holds 寿, which shows that each tab keeps its own box.
        r.wordResults()->setCurrentCell(0, 0);
        QStringList chosen;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(r.wordResults(), Qt::Key_Down);
            chosen << controlsOf(main).inscriptionBox().currentText();
        }
        QCOMPARE(chosen, (QStringList{u"ドラコン賞"_s, u"ニアピン賞"_s, u"ブービー賞"_s}));
        QCOMPARE(r.searchBox(1)->text(), u"ブービー賞"_s);
        QCOMPARE(r.searchBox(0)->text(), u"寿"_s);
    }

    void cancelEmptiesTheInscriptionBox_data()
    {
        // Two rows: cancel with nothing chosen and the box enabled, and cancel after a choice
        // while the box is disabled; both must leave the box empty.
        QTest::addColumn<bool>("choose");
        QTest::addColumn<bool>("boxEnabled");
        QTest::newRow("nothing chosen") << false << true;
        QTest::newRow("chosen while the box is disabled") << true << false;
    }

    void cancelEmptiesTheInscriptionBox()
    {
        QFETCH(bool, choose);
        QFETCH(bool, boxEnabled);
        // 御礼 is set before opening, so an empty box afterwards proves that cancel clears text the
        // reference window did not write.
        controlsOf(main).inscriptionBox().setEditText(u"御礼"_s);
        controlsOf(main).inscriptionBox().setEnabled(boxEnabled);
        InscriptionReferenceWindow *w = openReference();
        const InscriptionReferenceDriver r{*w};
        if (choose) {
            clickCell(r.list(), 1, 0);
            QCOMPARE(controlsOf(main).inscriptionBox().currentText(), u"御年賀"_s);
        }
        r.cancelButton(0)->click();
        QCOMPARE(controlsOf(main).inscriptionBox().currentText(), QString());
        QVERIFY(unloaded());
        // A disabled box cannot take focus, so focus is checked only in the enabled row.
        if (boxEnabled)
            QCOMPARE(main->focusWidget(), &controlsOf(main).inscriptionBox());
    }

    void escCancelsThroughTheVisibleTab()
    {
        controlsOf(main).inscriptionBox().setEditText(u"御礼"_s);
        InscriptionReferenceWindow *w = openReference();
        const InscriptionReferenceDriver r{*w};
        r.tabs()->setCurrentIndex(2);
        // On tab 2 the window's cancelButton() is that tab's own button, and Escape in the word
        // box must click it exactly once.
        QCOMPARE(w->cancelButton(), r.cancelButton(2));
        QSignalSpy cancelled(r.cancelButton(2), &QPushButton::clicked);
        r.searchBox(1)->setFocus();
        QTest::keyClick(r.searchBox(1), Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(controlsOf(main).inscriptionBox().currentText(), QString());
        QVERIFY(unloaded());
    }

    void closeKeepsTheInscription()
    {
        InscriptionReferenceWindow *w = openReference();
        const InscriptionReferenceDriver r{*w};
        clickCell(r.list(), 3, 0);
        r.closeButton(0)->click();
        QVERIFY(unloaded());
        QCOMPARE(controlsOf(main).inscriptionBox().currentText(), u"新春御挨拶"_s);
        // Close, unlike cancel, keeps the chosen inscription and moves focus to the name box.
        QCOMPARE(main->focusWidget(), &controlsOf(main).nameBox());

        // The close box too; the main window's exit unloads an open one.
        openReference()->close();
        QVERIFY(unloaded());
        QCOMPARE(controlsOf(main).inscriptionBox().currentText(), u"新春御挨拶"_s);
        openReference();
        main->exitCommand();
        QVERIFY(unloaded());
    }

    void openingAgainKeepsTabBoxesAndResults()
    {
        InscriptionReferenceWindow *w = openReference();
        const InscriptionReferenceDriver r{*w};
        r.tabs()->setCurrentIndex(1);
        r.searchBox(0)->setText(u"御祝"_s);
        r.keywordSearch()->click();
        const GridRows results = r.keywordResults()->rows();
        QCOMPARE(results.size(), 25);

        main->activateWindow();
        // Showing again while the window is loaded hands back the same instance, with its tab,
        // keyword and 25 result rows unchanged.
        QCOMPARE(openReference(), w);
        QCOMPARE(r.tabs()->currentIndex(), 1);
        QCOMPARE(r.searchBox(0)->text(), u"御祝"_s);
        QCOMPARE(r.keywordResults()->rows(), results);

        // Unloaded, it starts afresh.
        w->close();
        QVERIFY(unloaded());
        w = openReference();
        const InscriptionReferenceDriver fresh{*w};
        QCOMPARE(fresh.tabs()->currentIndex(), 0);
        QCOMPARE(fresh.searchBox(0)->text(), QString());
        QCOMPARE(fresh.keywordResults()->rowCount(), 0);
    }
};

QTEST_MAIN(InscriptionReferenceWindowTest)
#include "InscriptionReferenceWindowTest.moc"
