// The inscription reference window on the real main window: what a choice
// writes, what close and cancel do, and how it keeps its state while open.

#include "../MainWindowRig.h"

#include "main_window/MainWindowNamespace.h"
#include "main_window/reference/InscriptionGrid.h"
#include "main_window/reference/NoshiLike.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace mainwindow;

using namespace Qt::Literals::StringLiterals;

// Each test builds a fresh MainWindowRig in init and drops it in cleanup, so nothing opened or
// typed carries over between tests.
class NoshiLikeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowRig> rig;
    NoshiMain *main = nullptr;
    // Counts the rig's headingPreview hook calls; a click that chooses nothing must leave the
    // count unchanged.
    int headingPreviews = 0;

    // Shows the reference through the rig's registry and returns the loaded NoshiLike, or null. A
    // window that is not exposed only draws a warning, and the caller's checks fail instead.
    NoshiLike *openReference()
    {
        showInscriptionReference(rig->windows);
        auto *window = rig->windows.loaded<NoshiLike>();
        if (window && !QTest::qWaitForWindowExposed(window))
            qWarning("the reference window was not exposed");
        return window;
    }

    static void clickCell(InscriptionGrid *grid, int row, int column)
    {
        // Scrolling first brings low rows such as 157 into the viewport, so the click at the
        // centre of the cell's rectangle lands on that cell.
        grid->scrollToItem(grid->item(row, column));
        const QRect cell = grid->visualItemRect(grid->item(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Typed text as the input method hands it in, key by key.
    static void type(QWidget *box, const QString &text)
    {
        for (const QChar c : text) {
            // Sends a press carrying only the character as text and no release, the way an input
            // method delivers characters.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &press);
        }
    }

    bool unloaded()
    {
        // Queued work from close or cancel runs before the registry is asked whether NoshiLike is
        // still loaded.
        QCoreApplication::processEvents();
        return !rig->windows.isLoaded(u"NoshiLike"_s);
    }

private slots:
    void init()
    {
        headingPreviews = 0;
        rig = std::make_unique<MainWindowRig>();
        // The hook goes in before open so previews are counted from the start; the reference is
        // defined once the main window exists.
        rig->hooks.headingPreview = [this](NoshiMain &) { ++headingPreviews; };
        main = rig->open();
        defineInscriptionReference(rig->windows);
    }

    void cleanup() { rig.reset(); }

    void choosingInTheListWritesTheInscriptionOnly()
    {
        NoshiLike *w = openReference();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"表書きの検索"_s);
        QCOMPARE(w->SSTab1->currentIndex(), 0);
        QCOMPARE(w->MSFlexGrid1->rowCount(), 160);
        QCOMPARE(w->MSFlexGrid2->rowCount(), 0);
        QCOMPARE(w->MSFlexGrid1->horizontalHeaderItem(1)->text(), InscriptionGrid::DescriptionHeading);

        // Headers, descriptions, the empty row and the notes choose nothing.
        for (const QPoint cell : {QPoint(0, 0), QPoint(3, 1), QPoint(152, 0), QPoint(157, 0), QPoint(158, 1)}) {
            clickCell(w->MSFlexGrid1, cell.x(), cell.y());
            QCOMPARE(main->Combo2->currentText(), QString());
        }
        QCOMPARE(headingPreviews, 0);
        QCOMPARE(w->Label4->text(), QString());

        // A click on row 3, column 0 writes 新春御挨拶 into both Combo2 and Text2, puts ChosenCaption
        // in Label4 and previews once.
        clickCell(w->MSFlexGrid1, 3, 0);
        QCOMPARE(main->Combo2->currentText(), u"新春御挨拶"_s);
        QCOMPARE(w->Text2->text(), u"新春御挨拶"_s);
        QCOMPARE(w->Label4->text(), NoshiLike::ChosenCaption);
        QCOMPARE(headingPreviews, 1);
    }

    // The keyword search with Enter moving on, then the arrows through the
    // results: each new current cell chooses, and the keyword box takes the
    // inscription.
    void arrowsThroughResultsChooseAsTheyGo()
    {
        NoshiLike *w = openReference();
        w->SSTab1->setCurrentIndex(1);
        w->Text1[0]->setFocus();
        type(w->Text1[0], u"寿"_s);
        QCOMPARE(w->Label1[0]->text(), NoshiLike::KeywordPrompt);
        QCOMPARE(w->Label1[1]->text(), NoshiLike::WordPrompt);
        QTest::keyClick(w->Text1[0], Qt::Key_Return);
        QCOMPARE(w->MSFlexGrid2->rowCount(), 0); // Enter starts no search
        // Only Command1 searches: four hits give seven rows in MSFlexGrid2 with the count in row
        // 0, and focus goes to that grid.
        w->Command1->click();
        QCOMPARE(w->MSFlexGrid2->rowCount(), 7);
        QCOMPARE(w->MSFlexGrid2->item(0, 1)->text(), u"検索結果4件見つかりました。"_s);
        QCOMPARE(w->focusWidget(), w->MSFlexGrid2);

        // The count line, a description and the note choose nothing.
        for (const QPoint cell : {QPoint(0, 1), QPoint(1, 1), QPoint(6, 1), QPoint(0, 0)}) {
            clickCell(w->MSFlexGrid2, cell.x(), cell.y());
            QCOMPARE(main->Combo2->currentText(), QString());
        }
        // Moving from the count line to row 1 chooses 寿, writes it back to Text1[0] and switches
        // Label1[0] to ChosenCaption, while Label1[1] keeps its prompt.
        QTest::keyClick(w->MSFlexGrid2, Qt::Key_Down);
        QCOMPARE(main->Combo2->currentText(), u"寿"_s);
        QCOMPARE(w->Text1[0]->text(), u"寿"_s);
        QCOMPARE(w->Label1[0]->text(), NoshiLike::ChosenCaption);
        QCOMPARE(w->Label1[1]->text(), NoshiLike::WordPrompt);

        // The word results: moving down from the count line onto the hits.
        w->SSTab1->setCurrentIndex(2);
        w->Text1[1]->setText(u"ゴルフ"_s);
        w->Command2->click();
        // Starting on the count line, three Down presses choose rows 1 to 3 of MSFlexGrid3 in
        // order, and only Text1[1] follows them.
        w->MSFlexGrid3->setCurrentCell(0, 0);
        QStringList chosen;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(w->MSFlexGrid3, Qt::Key_Down);
            chosen << main->Combo2->currentText();
        }
        QCOMPARE(chosen, (QStringList{u"ドラコン賞"_s, u"ニアピン賞"_s, u"ブービー賞"_s}));
        QCOMPARE(w->Text1[1]->text(), u"ブービー賞"_s);
        QCOMPARE(w->Text1[0]->text(), u"寿"_s);
    }

    void cancelEmptiesTheInscriptionBox_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::addColumn<bool>("boxEnabled");
        // Cancel must empty Combo2 both when nothing was chosen and when a choice was written
        // while Combo2 was disabled.
        QTest::newRow("nothing chosen") << false << true;
        QTest::newRow("chosen while the box is disabled") << true << false;
    }

    void cancelEmptiesTheInscriptionBox()
    {
        QFETCH(bool, choose);
        QFETCH(bool, boxEnabled);
        main->Combo2->setEditText(u"御礼"_s);
        main->Combo2->setEnabled(boxEnabled);
        NoshiLike *w = openReference();
        if (choose) {
            clickCell(w->MSFlexGrid1, 1, 0);
            QCOMPARE(main->Combo2->currentText(), u"御年賀"_s);
        }
        w->Command8[0]->click();
        QCOMPARE(main->Combo2->currentText(), QString());
        QVERIFY(unloaded());
        // A disabled Combo2 cannot take focus, so focus is checked only when it is enabled.
        if (boxEnabled)
            QCOMPARE(main->focusWidget(), main->Combo2);
    }

    void escCancelsThroughTheVisibleTab()
    {
        main->Combo2->setEditText(u"御礼"_s);
        NoshiLike *w = openReference();
        w->SSTab1->setCurrentIndex(2);
        // The cancel button follows the visible tab: on tab 2 it is Command8[2], which Escape in
        // Text1[1] must click once.
        QCOMPARE(w->cancelButton(), w->Command8[2]);
        QSignalSpy cancelled(w->Command8[2], &QPushButton::clicked);
        w->Text1[1]->setFocus();
        QTest::keyClick(w->Text1[1], Qt::Key_Escape);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(main->Combo2->currentText(), QString());
        QVERIFY(unloaded());
    }

    void closeKeepsTheInscription()
    {
        NoshiLike *w = openReference();
        clickCell(w->MSFlexGrid1, 3, 0);
        // Command4[0] closes the window and keeps the choice; focus then goes to main's Text2.
        w->Command4[0]->click();
        QVERIFY(unloaded());
        QCOMPARE(main->Combo2->currentText(), u"新春御挨拶"_s);
        QCOMPARE(main->focusWidget(), main->Text2);

        // The close box too; the main window's exit unloads an open one.
        openReference()->close();
        QVERIFY(unloaded());
        QCOMPARE(main->Combo2->currentText(), u"新春御挨拶"_s);
        openReference();
        main->exitCommand();
        QVERIFY(unloaded());
    }

    void openingAgainKeepsTabBoxesAndResults()
    {
        NoshiLike *w = openReference();
        w->SSTab1->setCurrentIndex(1);
        w->Text1[0]->setText(u"御祝"_s);
        w->Command1->click();
        const inscriptionreference::GridRows results = w->MSFlexGrid2->rows();
        QCOMPARE(results.size(), 25);

        main->activateWindow();
        // Showing again while loaded returns the same NoshiLike with tab 1, 御祝 and the 25 rows of
        // MSFlexGrid2 untouched.
        QCOMPARE(openReference(), w);
        QCOMPARE(w->SSTab1->currentIndex(), 1);
        QCOMPARE(w->Text1[0]->text(), u"御祝"_s);
        QCOMPARE(w->MSFlexGrid2->rows(), results);

        // Unloaded, it starts afresh.
        w->close();
        QVERIFY(unloaded());
        w = openReference();
        QCOMPARE(w->SSTab1->currentIndex(), 0);
        QCOMPARE(w->Text1[0]->text(), QString());
        QCOMPARE(w->MSFlexGrid2->rowCount(), 0);
    }
};

QTEST_MAIN(NoshiLikeTest)
#include "NoshiLikeTest.moc"
