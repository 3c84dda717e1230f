/*
 * Checks QtMessageBoxes, which shows real QMessageBox dialogs, and ScriptedMessageBoxes, which
 * answers from a script and records each request. For the on-screen boxes, answerOnScreen queues a
 * zero-delay timer before the call that opens the modal box. The timer then fires inside the box's
 * event loop, copies its title, text, icon, captions and default button into a SeenBox, and clicks
 * the named button or presses Esc. The data rows give the captions expected for each button set
 * and the answer expected from each button and from Esc. The scripted test checks that answers
 * come out in turn, that Esc-like answers follow once the script is spent, and that each request
 * is recorded in order.
 */
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ScriptedMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace platform;

// These declarations let the enums serve as QTest data columns and be read with QFETCH.
Q_DECLARE_METATYPE(MsgButtons)
Q_DECLARE_METATYPE(MsgAnswer)
Q_DECLARE_METATYPE(MsgIcon)

namespace {

// Filled in by the timer in answerOnScreen; if no box was seen, the defaults stay, such as an
// empty title and NoIcon.
struct SeenBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList captions;
    QString defaultCaption;
};

// Reads the box on screen and presses the button with the given caption,
// or Esc when the caption is empty.
void answerOnScreen(SeenBox &seen, const QString &press)
{
    // Must be queued before the call that opens the box, because that call blocks in the box's
    // event loop, where this timer then fires. seen is captured by reference, so it has to outlive
    // the box.
    QTimer::singleShot(0, [&seen, press] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // With no modal message box showing, nothing is read or pressed.
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        QPushButton *chosen = nullptr;
        // Records each caption in the box's button order; if two captions matched press, the last
        // one would be chosen.
        for (QAbstractButton *button : box->buttons()) {
            seen.captions.append(button->text());
            if (button->text() == press)
                chosen = static_cast<QPushButton *>(button);
        }
        if (box->defaultButton())
            seen.defaultCaption = box->defaultButton()->text();
        if (chosen)
            chosen->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
}

} // namespace

class MessageBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    void screenBoxShowsJapaneseButtonsAndAnswers_data()
    {
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("press");
        QTest::addColumn<MsgAnswer>("answer");
        // "OK" stays in Latin letters; Yes, No and Cancel are expected as はい, いいえ and キャンセル.
        const QStringList ok{"OK"};
        const QStringList yesNo{"はい", "いいえ"};
        const QStringList yesNoCancel{"はい", "いいえ", "キャンセル"};
        QTest::newRow("OK") << MsgButtons::Ok << ok << "OK" << MsgAnswer::Ok;
        // Esc rows: a lone OK box answers Ok, Yes/No answers No, and the three-button box answers
        // Cancel.
        QTest::newRow("OK, Esc") << MsgButtons::Ok << ok << "" << MsgAnswer::Ok;
        QTest::newRow("Yes") << MsgButtons::YesNo << yesNo << "はい" << MsgAnswer::Yes;
        QTest::newRow("No") << MsgButtons::YesNo << yesNo << "いいえ" << MsgAnswer::No;
        QTest::newRow("Yes/No, Esc") << MsgButtons::YesNo << yesNo << "" << MsgAnswer::No;
        QTest::newRow("3: Yes") << MsgButtons::YesNoCancel << yesNoCancel << "はい" << MsgAnswer::Yes;
        QTest::newRow("3: No") << MsgButtons::YesNoCancel << yesNoCancel << "いいえ" << MsgAnswer::No;
        QTest::newRow("3: Cancel")
            << MsgButtons::YesNoCancel << yesNoCancel << "キャンセル" << MsgAnswer::Cancel;
        QTest::newRow("3: Esc") << MsgButtons::YesNoCancel << yesNoCancel << "" << MsgAnswer::Cancel;
    }
    void screenBoxShowsJapaneseButtonsAndAnswers()
    {
        QFETCH(MsgButtons, buttons);
        QFETCH(QStringList, captions);
        QFETCH(QString, press);
        QFETCH(MsgAnswer, answer);

        QtMessageBoxes boxes;
        SeenBox seen;
        answerOnScreen(seen, press);
        const MsgAnswer got = boxes.ask({MsgIcon::Information, QStringLiteral("ファイルに保存"),
                                         QStringLiteral("表書きは変更されています。"), buttons});
        QCOMPARE(got, answer);
        QCOMPARE(seen.title, QStringLiteral("ファイルに保存"));
        QCOMPARE(seen.text, QStringLiteral("表書きは変更されています。"));
        QCOMPARE(seen.icon, QMessageBox::Information);
        // Comparing the size and then checking each caption with contains accepts the buttons in
        // any order.
        QCOMPARE(seen.captions.size(), captions.size());
        for (const QString &caption : captions)
            QVERIFY2(seen.captions.contains(caption), qPrintable(caption));
        // The default button must be the first caption listed, OK or はい.
        QCOMPARE(seen.defaultCaption, captions.first());
    }

    void screenBoxMapsIconsAndShowsMarkupAsText()
    {
        // MsgIcon::Exclamation is expected to show as QMessageBox::Warning.
        const QList<QPair<MsgIcon, QMessageBox::Icon>> icons{
            {MsgIcon::None, QMessageBox::NoIcon},
            {MsgIcon::Critical, QMessageBox::Critical},
            {MsgIcon::Question, QMessageBox::Question},
            {MsgIcon::Exclamation, QMessageBox::Warning},
            {MsgIcon::Information, QMessageBox::Information}};
        QtMessageBoxes boxes;
        for (const auto &[icon, expected] : icons) {
            // A fresh SeenBox for each icon, since captions are appended to, never cleared.
            SeenBox seen;
            answerOnScreen(seen, QStringLiteral("OK"));
            boxes.tell(icon, QStringLiteral("入力事項の確認"), QStringLiteral("<b>1000</b>枚"));
            QCOMPARE(seen.icon, expected);
        }
        QMessageBox *shown = nullptr;
        // Plain-text format means "<b>1000</b>枚" is shown literally instead of in bold.
        QTimer::singleShot(0, [&shown] {
            shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(shown);
            QCOMPARE(shown->textFormat(), Qt::PlainText);
            shown->buttons().first()->click();
        });
        boxes.tell(MsgIcon::Critical, QStringLiteral("t"), QStringLiteral("<b>1000</b>枚"));
        QVERIFY(shown);
    }

    void scriptedBoxesAnswerInTurnAndRecordWhatWasAsked()
    {
        ScriptedMessageBoxes boxes;
        // The two answers are used one per question, in order.
        boxes.script({MsgAnswer::No, MsgAnswer::Cancel});
        QCOMPARE(boxes.askYesNo(MsgIcon::Exclamation, QStringLiteral("印刷部数の確認"),
                                QStringLiteral("印刷部数は、101枚です。印刷してもよろしいですか？")),
                 MsgAnswer::No);
        QCOMPARE(boxes.askYesNoCancel(MsgIcon::Information, QStringLiteral("ファイルに保存"),
                                      QStringLiteral("q")),
                 MsgAnswer::Cancel);
        // With the script used up, boxes are dismissed as Esc would.
        boxes.tell(MsgIcon::Critical, QStringLiteral("入力事項の確認"),
                   QStringLiteral("短冊サイズが選択されていません。"));
        // With the script spent, Cancel is the Esc answer for three buttons and No for Yes/No.
        QCOMPARE(boxes.askYesNoCancel(MsgIcon::Question, "t", "u"), MsgAnswer::Cancel);
        QCOMPARE(boxes.askYesNo(MsgIcon::Question, "t", "u"), MsgAnswer::No);
        QCOMPARE(boxes.pendingAnswers(), 0);

        // tell is recorded with MsgButtons::Ok, askYesNo with YesNo and askYesNoCancel with
        // YesNoCancel.
        const QList<MessageBoxRequest> expected{
            {MsgIcon::Exclamation, "印刷部数の確認",
             "印刷部数は、101枚です。印刷してもよろしいですか？", MsgButtons::YesNo},
            {MsgIcon::Information, "ファイルに保存", "q", MsgButtons::YesNoCancel},
            {MsgIcon::Critical, "入力事項の確認", "短冊サイズが選択されていません。", MsgButtons::Ok},
            {MsgIcon::Question, "t", "u", MsgButtons::YesNoCancel},
            {MsgIcon::Question, "t", "u", MsgButtons::YesNo}};
        // The lists are compared whole, so the order and every field of each request must match.
        QVERIFY(boxes.asked() == expected);
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"
