/*
 * Checks that a window with EnterAsTab installed moves the focus on Return or keypad Enter as Tab
 * and Shift+Tab would, and that the key is then swallowed. Form builds two line edits, a check
 * box, an editable combo box and a multi-line box, and each is found again by its object name.
 * showActive has to make the window active before keys are sent, because the checks read
 * QApplication::focusWidget. Further cases check that other keys, Ctrl+Return and a window without
 * the filter are left alone. They also check that Return during an input-method composition
 * reaches the box instead of moving the focus.
 */
#include "platform/ui/EnterAsTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace platform;

namespace {

// A form like the program's input forms: boxes, a check box, a combo box and
// a multi-line box, in tab order.
class Form : public QWidget
{
public:
    // Tab order follows creation order: Text1, Text2, Check1, Combo1, Text3, and Enter in Text3
    // wraps round to Text1.
    Form()
    {
        auto *layout = new QVBoxLayout(this);
        for (const char *name : {"Text1", "Text2"}) {
            auto *box = new QLineEdit(this);
            box->setObjectName(QString::fromLatin1(name));
            layout->addWidget(box);
        }
        auto *check = new QCheckBox(QStringLiteral("太字"), this);
        check->setObjectName(QStringLiteral("Check1"));
        layout->addWidget(check);
        auto *combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("Combo1"));
        // An editable combo box has its own line edit, which could otherwise take the Return.
        combo->setEditable(true);
        layout->addWidget(combo);
        auto *notes = new QPlainTextEdit(this);
        notes->setObjectName(QStringLiteral("Text3"));
        layout->addWidget(notes);
    }

    // Returns null when no child has that name; the tests only pass names set in the constructor.
    QWidget *control(const char *name) const { return findChild<QWidget *>(name); }
};

void showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A non-empty preedit leaves a composition open in the control; an empty preedit with a commit
// string ends it and inserts the committed text.
void compose(QWidget *control, const QString &preedit, const QString &commit = {})
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(control, &event);
}

} // namespace

class EnterAsTabTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the starting control, the key and modifiers sent, and the object name
    // expected to have the focus afterwards.
    void enterMovesTheFocusLikeTab_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");
        QTest::newRow("Return in a box") << "Text1" << int(Qt::Key_Return) << 0 << "Text2";
        QTest::newRow("keypad Enter")
            << "Text1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "Text2";
        QTest::newRow("check box") << "Check1" << int(Qt::Key_Return) << 0 << "Combo1";
        QTest::newRow("editable combo") << "Combo1" << int(Qt::Key_Return) << 0 << "Text3";
        QTest::newRow("multi-line box") << "Text3" << int(Qt::Key_Return) << 0 << "Text1";
        // Shift reverses the direction, as Shift+Tab would.
        QTest::newRow("Shift+Enter goes back")
            << "Text2" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "Text1";
    }
    void enterMovesTheFocusLikeTab()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, to);

        Form form;
        EnterAsTab::installOn(&form);
        showActive(form);
        auto *firstBox = form.findChild<QLineEdit *>("Text1");
        QSignalSpy returnPressed(firstBox, &QLineEdit::returnPressed);
        QWidget *start = form.control(from.toLatin1());
        start->setFocus();
        QCOMPARE(QApplication::focusWidget(), start);

        // The key goes to whatever holds the focus, so it passes the filter on its way to that
        // control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        // The Enter was swallowed: no control saw it.
        QCOMPARE(returnPressed.count(), 0);
        // For the row starting in Text3, an empty text shows the multi-line box got no line break
        // from the Return.
        QCOMPARE(form.findChild<QPlainTextEdit *>("Text3")->toPlainText(), QString());
    }

    void otherKeysAndOtherWindowsAreLeftAlone()
    {
        Form form;
        Form other;
        EnterAsTab::installOn(&form);
        showActive(form);
        auto *firstBox = form.findChild<QLineEdit *>("Text1");
        firstBox->setFocus();
        QTest::keyClicks(firstBox, QStringLiteral("ab"));
        QCOMPARE(firstBox->text(), QStringLiteral("ab"));
        QCOMPARE(QApplication::focusWidget(), firstBox);
        // Ctrl+Return is not expected to move the focus.
        QTest::keyClick(firstBox, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), firstBox);

        // The second window has no filter, so Return must reach its box, fire returnPressed once
        // and keep the focus there; the filter acts only on the window it was installed on.
        showActive(other);
        auto *otherBox = other.findChild<QLineEdit *>("Text1");
        otherBox->setFocus();
        QSignalSpy returnPressed(otherBox, &QLineEdit::returnPressed);
        QTest::keyClick(otherBox, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), otherBox);
        QCOMPARE(returnPressed.count(), 1);
    }

    void enterConfirmsTheCompositionFirst()
    {
        Form form;
        EnterAsTab::installOn(&form);
        showActive(form);
        auto *firstBox = form.findChild<QLineEdit *>("Text1");
        firstBox->setFocus();
        QSignalSpy returnPressed(firstBox, &QLineEdit::returnPressed);

        // While "のし" is still being composed, Return is expected to go to the box: the focus stays
        // and returnPressed fires once.
        compose(firstBox, QStringLiteral("のし"));
        QTest::keyClick(firstBox, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), firstBox);
        QCOMPARE(returnPressed.count(), 1);

        // Once "熨斗" is committed and no composition is open, Return moves the focus to Text2 and
        // returnPressed stays at 1.
        compose(firstBox, {}, QStringLiteral("熨斗"));
        QCOMPARE(firstBox->text(), QStringLiteral("熨斗"));
        QTest::keyClick(firstBox, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text2"));
        QCOMPARE(returnPressed.count(), 1);
    }
};

QTEST_MAIN(EnterAsTabTest)
#include "EnterAsTabTest.moc"
