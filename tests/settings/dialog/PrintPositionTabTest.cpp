// The print-position tab driven through its lists, boxes, spinners and buttons.
#include "core/ProgramState.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "settings/dialog/PrintPositionTab.h"
#include "tests/support/ControlLookup.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using platform::MsgAnswer;
using platform::ScriptedMessageBoxes;
using platform::UpDown;
using core::buildPaperKindCatalogue;
using core::ProgramState;
using core::RegisteredSize;
using core::SizeStyleSetting;

using namespace settings;

namespace {

// These kind names keep their padding, as the catalogue knows them. SmallSize and SheetSize are
// the names the size list shows.
const QString Small = QStringLiteral("短冊小　　　　");
const QString SheetOfThree = QStringLiteral("短冊Ｂ５／３Ｐ");
const QString SmallSize = QStringLiteral("御祝小");
const QString SheetSize = QStringLiteral("三枚");
const QString AllSizes = QStringLiteral("全ての短冊サイズ");

// Looks a control up by object name through findControl, which returns a reference; taking its
// address lets the tests chain calls on it.
template <typename T>
T *control(QWidget &tab, const char *name)
{
    return &testsupport::findControl<T>(tab, name);
}

// Sets the entry, then emits activated by hand, because setCurrentIndex does not emit activated,
// the signal a user's pick sends. A missing entry fails the test and returns before the combo is
// touched.
void choose(QComboBox *combo, const QString &entry)
{
    const int index = combo->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void press(QWidget &tab, const char *name)
{
    // A real mouse click, so the button's clicked signal and the tab's handler run as they would
    // for a user.
    QTest::mouseClick(control<QPushButton>(tab, name), Qt::LeftButton);
}

// Clicks an arrow until the spinner stops.
int runToEnd(UpDown *spinner, bool up)
{
    // 300 steps exceed the widest range here, -100 to 100, so for every spinner in these tests the
    // loop ends at its limit.
    for (int i = 0; i < 300; ++i)
        up ? spinner->stepUp() : spinner->stepDown();
    return spinner->value();
}

} // namespace

class PrintPositionTabTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sizeChoiceZeroesTheBoxesAndSetsTheSpinnerEnds();
    void styleChoiceShowsStoredValuesEvenBeyondTheSpinners();
    void registerStoresAndEmptiesTheBoxesAndRefusesASecondPress();
    void backToStandardAndClear();
    void printerSettingsRunUnderTheHourglass();

private:
    // State the tab reads and writes. It is rebuilt in init, which Qt Test runs before every slot,
    // so each test gets fresh sizes, cleared messages and a new tab.
    std::unique_ptr<ProgramState> m_state;
    ScriptedMessageBoxes m_messages;
    std::unique_ptr<PrintPositionTab> m_tab;
    // Records each printer-settings call's owner and the cursor shape at that moment; ArrowCursor
    // is recorded when no override cursor is set.
    QList<QWidget *> m_printerOwners;
    QList<Qt::CursorShape> m_printerCursors;
};

void PrintPositionTabTest::init()
{
    m_state = std::make_unique<ProgramState>();
    buildPaperKindCatalogue(m_state->catalogue);
    m_state->sizes.append(RegisteredSize::make(Small, SmallSize, 0, 0));
    m_state->sizes.append(RegisteredSize::make(SheetOfThree, SheetSize, 0, 0));
    // Read from a data file: beyond what the spinners reach.
    SizeStyleSetting &twoLine = m_state->sizes.at(0).style(1);
    twoLine.sidewaysShift = -3;
    twoLine.headingDownShift = -20;
    twoLine.nameDownShift = 12;
    m_messages.clear();
    m_printerOwners.clear();
    m_printerCursors.clear();
    m_tab = std::make_unique<PrintPositionTab>(*m_state, m_messages, [this](QWidget *owner) {
        m_printerOwners << owner;
        m_printerCursors << (QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                            : Qt::ArrowCursor);
    });
    m_tab->fillNameStyleList();
    // false leaves out the every-size entry. The first test refills with true before it chooses
    // AllSizes.
    m_tab->refillSizeList({SmallSize, SheetSize}, false);
}

void PrintPositionTabTest::sizeChoiceZeroesTheBoxesAndSetsTheSpinnerEnds()
{
    PrintPositionTab &tab = *m_tab;
    // Combo7 holds the four style entries and Combo9 the sizes. Text14, Text2 and Text8 are the
    // sideways, heading and name boxes, and Label20, Label5 and Label9 are their read-outs.
    auto *styles = control<QComboBox>(tab, "Combo7");
    QCOMPARE(styles->count(), 4);
    choose(control<QComboBox>(tab, "Combo9"), SmallSize);
    choose(styles, QStringLiteral("2行印刷"));
    // Choosing a size again: zeros, and the style has to be chosen again.
    choose(control<QComboBox>(tab, "Combo9"), SmallSize);
    QCOMPARE(styles->currentText(), QString());
    for (const char *box : {"Text14", "Text2", "Text8"})
        QCOMPARE(control<QLineEdit>(tab, box)->text(), QStringLiteral("0"));
    QCOMPARE(control<QLabel>(tab, "Label5")->text(), QStringLiteral("標準"));

    auto *sideways = control<UpDown>(tab, "UpDown4");
    auto *heading = control<UpDown>(tab, "UpDown5");
    auto *name = control<UpDown>(tab, "UpDown6");
    // The up arrow moves toward the negative end, and writes the box.
    heading->stepUp();
    QCOMPARE(control<QLineEdit>(tab, "Text2")->text(), QStringLiteral("-1"));
    QCOMPARE(control<QLabel>(tab, "Label5")->text(), QStringLiteral("上へ1.75㎜移動"));
    // Ends for the small kind: heading -6 and name -16 going up, name 30 going down, sideways -100
    // to 100. A sideways value of 100 reads as 141 mm (100 × 1.41).
    QCOMPARE(runToEnd(heading, true), -6);
    QCOMPARE(runToEnd(name, true), -16);
    QCOMPARE(runToEnd(name, false), 30);
    QCOMPARE(runToEnd(sideways, true), -100);
    QCOMPARE(runToEnd(sideways, false), 100);
    QCOMPARE(control<QLabel>(tab, "Label20")->text(), QStringLiteral("左へ141㎜移動"));

    choose(control<QComboBox>(tab, "Combo9"), SheetSize);
    QCOMPARE(runToEnd(name, true), -3);

    tab.refillSizeList({SmallSize, SheetSize}, true);
    choose(control<QComboBox>(tab, "Combo9"), AllSizes);
    // The every-size entry uses the default ends, so both up-arrow ends stop at 0.
    QCOMPARE(runToEnd(heading, true), 0);
    QCOMPARE(runToEnd(name, true), 0);
    // Every size: a style loads nothing.
    choose(styles, QStringLiteral("1行印刷"));
    QCOMPARE(control<QLineEdit>(tab, "Text14")->text(), QStringLiteral("0"));
    QVERIFY(m_messages.asked().isEmpty());
}

void PrintPositionTabTest::styleChoiceShowsStoredValuesEvenBeyondTheSpinners()
{
    PrintPositionTab &tab = *m_tab;
    choose(control<QComboBox>(tab, "Combo9"), SmallSize);
    choose(control<QComboBox>(tab, "Combo7"), QStringLiteral("2行印刷"));
    // Label13 and Label14 echo the stored sideways and heading values. -3 reads as 4.23 mm to the
    // right, and the name value 12 reads as 21 mm down (12 × 1.75).
    QCOMPARE(control<QLabel>(tab, "Label13")->text(), QStringLiteral("-3"));
    QCOMPARE(control<QLabel>(tab, "Label14")->text(), QStringLiteral("-20"));
    QCOMPARE(control<QLineEdit>(tab, "Text2")->text(), QStringLiteral("-20"));
    QCOMPARE(control<QLineEdit>(tab, "Text8")->text(), QStringLiteral("12"));
    QCOMPARE(control<QLabel>(tab, "Label20")->text(), QStringLiteral("右へ4.23㎜移動"));
    QCOMPARE(control<QLabel>(tab, "Label9")->text(), QStringLiteral("下へ21㎜移動"));
    QCOMPARE(control<UpDown>(tab, "UpDown4")->value(), -3);

    // An arrow goes on from a value typed into the box.
    control<QLineEdit>(tab, "Text8")->setText(QStringLiteral("5"));
    // The spinner steps on from the 5 typed into the box rather than from its own last value,
    // giving 4.
    control<UpDown>(tab, "UpDown6")->stepUp();
    QCOMPARE(control<QLineEdit>(tab, "Text8")->text(), QStringLiteral("4"));
    // Letters leave the read-out as it was.
    control<QLineEdit>(tab, "Text8")->setText(QStringLiteral("abc"));
    // 7 mm is 4 × 1.75, the read-out of the last numeric text before the letters.
    QCOMPARE(control<QLabel>(tab, "Label9")->text(), QStringLiteral("下へ7㎜移動"));

    // A size name typed that is no registered size.
    control<QComboBox>(tab, "Combo9")->setEditText(QStringLiteral("御祝"));
    choose(control<QComboBox>(tab, "Combo7"), QStringLiteral("1行印刷"));
    QCOMPARE(m_messages.asked().size(), 1);
    QCOMPARE(m_messages.asked().at(0).text, QStringLiteral("選択された短冊サイズが見つかりません。確認してください。"));
    QCOMPARE(control<QLabel>(tab, "Label13")->text(), QString());
}

void PrintPositionTabTest::registerStoresAndEmptiesTheBoxesAndRefusesASecondPress()
{
    PrintPositionTab &tab = *m_tab;
    choose(control<QComboBox>(tab, "Combo9"), SmallSize);
    choose(control<QComboBox>(tab, "Combo7"), QStringLiteral("連名印刷"));
    // 1.5 rounds to 2, and the cleared name box counts as 0.
    control<QLineEdit>(tab, "Text14")->setText(QStringLiteral("1.5"));
    control<QLineEdit>(tab, "Text2")->setText(QStringLiteral("-4"));
    control<QLineEdit>(tab, "Text8")->clear();
    press(tab, "Command5");

    const SizeStyleSetting &joint = m_state->sizes.at(0).style(2);
    QCOMPARE(joint.sidewaysShift, 2);
    QCOMPARE(joint.headingDownShift, -4);
    QCOMPARE(joint.nameDownShift, 0);
    QVERIFY(m_messages.asked().isEmpty());
    for (const char *box : {"Text14", "Text2", "Text8"})
        QCOMPARE(control<QLineEdit>(tab, box)->text(), QString());
    // The read-outs keep what was registered; the choices stay.
    QCOMPARE(control<QLabel>(tab, "Label20")->text(), QStringLiteral("左へ2.115㎜移動"));
    QCOMPARE(control<QComboBox>(tab, "Combo9")->currentText(), SmallSize);

    // A second press would have stored zeros over them.
    press(tab, "Command5");
    QCOMPARE(m_messages.asked().size(), 1);
    QCOMPARE(m_messages.asked().at(0).text, QStringLiteral("調整値を入力してください。"));
    QCOMPARE(m_state->sizes.at(0).style(2).headingDownShift, -4);
}

void PrintPositionTabTest::backToStandardAndClear()
{
    PrintPositionTab &tab = *m_tab;
    choose(control<QComboBox>(tab, "Combo9"), SmallSize);
    choose(control<QComboBox>(tab, "Combo7"), QStringLiteral("2行印刷"));
    // With one size and one style chosen, Command22 writes zeros without asking.
    press(tab, "Command22");
    QVERIFY(m_messages.asked().isEmpty());
    QCOMPARE(m_state->sizes.at(0).style(1), (SizeStyleSetting{Small, SmallSize, 0, 0, 0}));

    // Every style: asked first; No stores nothing and leaves zeros shown.
    m_state->sizes.at(0).style(0).nameDownShift = 9;
    choose(control<QComboBox>(tab, "Combo7"), QStringLiteral("全ての名書きスタイル"));
    m_messages.script({MsgAnswer::No});
    press(tab, "Command22");
    QCOMPARE(m_messages.asked().size(), 1);
    QCOMPARE(m_messages.asked().at(0).text, QStringLiteral("既存の設定が更新されます。よろしいですか？"));
    QCOMPARE(m_state->sizes.at(0).style(0).nameDownShift, 9);
    QCOMPARE(control<QLineEdit>(tab, "Text8")->text(), QStringLiteral("0"));

    // Command18 empties the choices and boxes but stores nothing.
    press(tab, "Command18");
    QCOMPARE(control<QComboBox>(tab, "Combo9")->currentText(), QString());
    QCOMPARE(control<QComboBox>(tab, "Combo7")->currentText(), QString());
    QCOMPARE(control<QLineEdit>(tab, "Text8")->text(), QString());
    QCOMPARE(m_state->sizes.at(0).style(0).nameDownShift, 9);
}

void PrintPositionTabTest::printerSettingsRunUnderTheHourglass()
{
    // The tab is shown so it has a window to hand over as the owner.
    m_tab->show();
    press(*m_tab, "Command15");
    QCOMPARE(m_printerOwners, QList<QWidget *>{m_tab->window()});
    // The cursor is the wait cursor during the call, and no override cursor remains afterwards.
    QCOMPARE(m_printerCursors, QList<Qt::CursorShape>{Qt::WaitCursor});
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(PrintPositionTabTest)
#include "PrintPositionTabTest.moc"
