// What a screen reader is told: input controls named by the caption on
// their row, and the vertical rich-text box's text and caret.

#include "platform/richtext/RichEdit.h"
#include "platform/ui/AccessibleNames.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace platform;

namespace {

// Returns the name a screen reader would read for w, or an empty string when Qt gives no
// accessible interface for it.
QString accessibleName(QWidget *w)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class AccessibleNamesTest : public QObject
{
    Q_OBJECT

private slots:
    // A group of boxes each behind its own check box or label: each box is
    // named by its own caption, not by the group's.
    void boxesTakeTheCaptionOnTheirRow()
    {
        QWidget window;
        auto *group = new QGroupBox(QStringLiteral("住　所"), &window);
        group->setGeometry(0, 0, 400, 200);
        const auto row = [&](QWidget *caption, int y) {
            caption->setGeometry(10, y, 80, 20);
            auto *edit = new QLineEdit(group);
            edit->setGeometry(100, y, 200, 20);
            return edit;
        };
        // The captions carry mnemonic markers, and the checks expect names without them:
        // "郵便番号(&Z)" is expected to name its box "郵便番号".
        QLineEdit *postal = row(new QCheckBox(QStringLiteral("郵便番号(&Z)"), group), 20);
        QLineEdit *phone = row(new QCheckBox(QStringLiteral("ＴＥＬ(&T)"), group), 50);
        QLineEdit *address = row(new QLabel(QStringLiteral("住　　所(&A)"), group), 80);
        auto *size = new QSpinBox(&window);
        size->setGeometry(10, 250, 60, 20);
        // The spin box has no caption beside it, so its expected name "フォントサイズ" is the tooltip's
        // first line, without "(ポイント)".
        size->setToolTip(QStringLiteral("フォントサイズ\n(ポイント)"));
        auto *named = new QLineEdit(&window);
        // A box that already has its own accessible name is expected to keep it.
        named->setAccessibleName(QStringLiteral("自前の名前"));

        nameInputsByTheirLabels(&window);
        QCOMPARE(accessibleName(postal), QStringLiteral("郵便番号"));
        QCOMPARE(accessibleName(phone), QStringLiteral("ＴＥＬ"));
        QCOMPARE(accessibleName(address), QStringLiteral("住　　所"));
        QCOMPARE(accessibleName(size), QStringLiteral("フォントサイズ"));
        QCOMPARE(accessibleName(named), QStringLiteral("自前の名前"));
    }

    void verticalBoxOffersItsTextAndCaret()
    {
        FontLibrary fonts;
        RichEdit model;
        model.setVertical(true);
        // The CRLF makes six characters, 御 祝 \r \n 山 田, so index 4 is 山 and the count below
        // includes both line-break characters.
        model.setText(QStringLiteral("御祝\r\n山田"));
        VerticalRichTextBox box(model, fonts);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(face);
        QAccessibleTextInterface *text = face->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), int(model.text().size()));
        QCOMPARE(text->text(0, 2), QStringLiteral("御祝"));
        // The selection is set through the model and read back through the accessible interface:
        // start 1 with length 1 must come out as the range 1 to 2, end exclusive.
        model.setSelStart(1);
        model.setSelLength(1);
        QCOMPARE(text->selectionCount(), 1);
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 2);
        text->setCursorPosition(4); // before 山
        // The caret set through the accessible interface must reach the model's selStart and read
        // back unchanged.
        QCOMPARE(model.selStart(), 4);
        QCOMPARE(text->cursorPosition(), 4);
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
