// The four input forms on the real main window: what "OK" keeps and
// "ｷｬﾝｾﾙ" loses, what they write into the main window, the name limits of
// the two-line name and the joint-name count.

#include "MainWindowRig.h"
#include "tests/main_window/drivers/MainWindowDriver.h"

#include "main_window/InputForms.h"
#include "tests/main_window/drivers/HeadingOptionsDriver.h"
#include "tests/main_window/drivers/JointNamesDriver.h"
#include "tests/main_window/drivers/NameOptionsDriver.h"
#include "tests/main_window/drivers/TwoLineNameDriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using core::RegisteredSize;
using layout::HeadingOptionsForm;
using layout::LayoutControl;
using layout::LayoutInputs;

using namespace mainwindow;
using namespace testsupport;

// Each test slot gets a fresh rig from init(), and cleanup() drops it, so form state never carries
// from one slot to the next.
class InputFormsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowRig> rig;
    // Points at the rig's window and is cleared in cleanup().
    MainWindow *w = nullptr;

    // Opens a form through its main-window button and acts on it while it is modal.
    template <class Driver>
    void onForm(QPushButton *opener, const std::function<void(Driver)> &inside)
    {
        // The first lambda opens the form and the second acts on the modal widget. The widget must
        // cast to the driver's Window type, or the check fails. The outer QVERIFY checks what
        // whileModal reports.
        QVERIFY(whileModal([opener] { opener->click(); },
                           [&](QWidget *modal) {
                               auto *form = qobject_cast<typename Driver::Window *>(modal);
                               QVERIFY(form);
                               inside(Driver{*form});
                           }));
    }

    // The joint-names form is opened through showJointNamesForm with allSeven, not through a
    // main-window button.
    void openJointNames(bool allSeven, const std::function<void(JointNamesDriver)> &inside)
    {
        QVERIFY(whileModal([&] { showJointNamesForm(rig->windows, allSeven); },
                           [&](QWidget *modal) {
                               auto *form = qobject_cast<JointNamesDialog *>(modal);
                               QVERIFY(form);
                               inside(JointNamesDriver{*form});
                           }));
    }

    template <class Form>
    Form touchForm()
    {
        // touch makes or returns the form without showing it. The function throws because QVERIFY
        // can only be used in a function that returns void.
        auto *form = rig->windows.touch<typename Form::Window>();
        if (!form)
            throw std::logic_error("the form could not be made");
        return Form{*form};
    }

    // The width a caption needs to show whole. A push button's own size hint
    // adds the style's minimum button width, which clips nothing.
    static int captionWidth(const QWidget *control)
    {
        // A control that is not a push button is measured by its whole size hint.
        const auto *button = qobject_cast<const QPushButton *>(control);
        if (!button)
            return control->sizeHint().width();
        const QString text = QString(button->text()).remove(u'&');
        // The width is the text advance plus the button margin on each side.
        return button->fontMetrics().horizontalAdvance(text)
               + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    }

    // "OK" and "ｷｬﾝｾﾙ" click their buttons, "Esc" sends the Escape key to the form, and any other
    // ending, such as "close", closes the window as its close box would.
    static void endForm(const InputFormDriver &form, const QString &ending)
    {
        if (ending == "OK")
            form.ok()->click();
        else if (ending == "ｷｬﾝｾﾙ")
            form.cancel()->click();
        else if (ending == "Esc")
            QTest::keyClick(&form.form(), Qt::Key_Escape);
        else
            form.form().close();
    }

private slots:
    void init()
    {
        rig = std::make_unique<MainWindowRig>();
        // withInputForms is set before open(), and the rig opens the real forms with it.
        rig->withInputForms = true;
        w = rig->open();
    }

    void cleanup()
    {
        // The rig goes first, then w is cleared, because w points at the rig's window.
        rig.reset();
        w = nullptr;
    }

    // The kept column says whether the form stays loaded with its entries readable after the
    // ending. The last three columns say what the main window then shows.
    void headingOptionsOkAndCancel_data()
    {
        QTest::addColumn<QStringList>("entries"); // Text4, Text5, Text1, Text2
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("inscriptionEnabled");
        QTest::addColumn<QString>("inscription");
        QTest::addColumn<bool>("noteShown");

        // The third entry goes to headingRight. The rows expect any kept two-line heading, even a
        // full-width space in the left line only, to disable and empty the inscription box, while
        // a title alone leaves "御祝" in place.
        const QStringList twoLine{"", "", "寿", ""};
        const QStringList title{"代表", "", "", ""};
        QTest::newRow("two-line heading, OK") << twoLine << "OK" << true << false << "" << true;
        QTest::newRow("blank left line, OK")
            << QStringList{"", "", "", "　"} << "OK" << true << false << "" << true;
        QTest::newRow("title, OK") << title << "OK" << true << true << "御祝" << true;
        QTest::newRow("nothing, OK") << QStringList{"", "", "", ""} << "OK" << true << true << "御祝"
                                     << false;
        QTest::newRow("two-line heading, ｷｬﾝｾﾙ") << twoLine << "ｷｬﾝｾﾙ" << false << true << "御祝" << false;
        QTest::newRow("title, Esc") << title << "Esc" << false << true << "御祝" << false;
        QTest::newRow("title, close box") << title << "close" << false << true << "御祝" << false;
    }

    void headingOptionsOkAndCancel()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, ending);
        // "御祝" is typed before the form opens, so each row can show whether the form cleared it.
        controlsOf(w).inscriptionBox().setEditText("御祝");
        onForm<HeadingOptionsDriver>(&controlsOf(w).headingOptionsButton(), [&](HeadingOptionsDriver form) {
            form.titleRight()->setText(entries[0]);
            form.titleLeft()->setText(entries[1]);
            form.headingRight()->setText(entries[2]);
            form.headingLeft()->setText(entries[3]);
            endForm(form, ending);
        });
        QFETCH(bool, kept);
        // The test expects "frmTextSub0" to be loaded exactly when the ending kept the entries.
        QCOMPARE(rig->windows.isLoaded("frmTextSub0"), kept);
        const HeadingOptionsForm read = readHeadingOptions(rig->windows);
        // A form that is not loaded reads as four empty entries.
        const QStringList expected = kept ? entries : QStringList{"", "", "", ""};
        QCOMPARE((QStringList{read.titleRight, read.titleLeft, read.headingRight, read.headingLeft}),
                 expected);
        QTEST(controlsOf(w).inscriptionBox().isEnabled(), "inscriptionEnabled");
        QCOMPARE(controlsOf(w).inscriptionLabel().isEnabled(), controlsOf(w).inscriptionBox().isEnabled());
        QTEST(controlsOf(w).inscriptionBox().currentText(), "inscription");
        // isHidden tests the widget's own hidden flag, so the check holds whether or not the main
        // window is on screen.
        QTEST(!controlsOf(w).headingExtrasNote().isHidden(), "noteShown");
    }

    void headingOptionsAcrossOpenings()
    {
        controlsOf(w).inscriptionBox().setEditText("御祝");
        onForm<HeadingOptionsDriver>(&controlsOf(w).headingOptionsButton(), [](HeadingOptionsDriver form) {
            // Enter moves on like Tab.
            QApplication::setActiveWindow(&form.form());
            // The form is made the active window first, so the focus change can be read back after
            // Return.
            form.titleRight()->setFocus();
            QTest::keyClick(form.titleRight(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), form.titleLeft());
            form.titleRight()->setText("代表");
            form.titleLeft()->setText("取締役");
            form.headingRight()->setText("寿");
            form.headingLeft()->setText("御祝");
            form.ok()->click();
        });
        // Keeping a two-line heading empties the inscription box that held "御祝".
        QCOMPARE(controlsOf(w).inscriptionBox().currentText(), QString());

        // Removing the two-line heading opens the inscription box again, empty.
        onForm<HeadingOptionsDriver>(&controlsOf(w).headingOptionsButton(), [](HeadingOptionsDriver form) {
            // The second opening shows the entries kept by the earlier "OK".
            QCOMPARE(form.headingRight()->text(), QStringLiteral("寿"));
            form.headingRight()->clear();
            form.headingLeft()->clear();
            form.ok()->click();
        });
        QVERIFY(controlsOf(w).inscriptionBox().isEnabled());
        QCOMPARE(controlsOf(w).inscriptionBox().currentText(), QString());
        // The note stays because the title entries remain after the two-line heading is removed.
        QVERIFY(!controlsOf(w).headingExtrasNote().isHidden()); // the title is still there

        // "ｷｬﾝｾﾙ" loses what earlier "OK"s kept, not only the latest changes.
        onForm<HeadingOptionsDriver>(&controlsOf(w).headingOptionsButton(),
                                     [](HeadingOptionsDriver form) { form.cancel()->click(); });
        // "ｷｬﾝｾﾙ" drops the titles kept by both earlier "OK"s, and the note hides with them.
        const HeadingOptionsForm read = readHeadingOptions(rig->windows);
        QVERIFY(read.titleRight.isEmpty() && read.titleLeft.isEmpty());
        QVERIFY(controlsOf(w).headingExtrasNote().isHidden());
    }

    void nameOptionsPrefixesAndFileChoice()
    {
        QStringList answers{QString(), QStringLiteral("/home/shop/祝.doc")};
        // The rig is rebuilt because chooseObjectFile has to be set before open(). The two Browse
        // clicks take the answers in order: first the empty answer, then the path.
        rig.reset();
        rig = std::make_unique<MainWindowRig>();
        rig->withInputForms = true;
        rig->formServices.chooseObjectFile = [&](QWidget *) { return answers.takeFirst(); };
        w = rig->open();
        // With style 1 the furigana frame is disabled, while style 0 below enables it.
        controlsOf(w).nameStyleBox().setEditText(MainWindow::NameStyleTexts[1]);
        // A known status text lets the test see whether Browse replaces it.
        w->setStatusText("前の表示");

        onForm<NameOptionsDriver>(&controlsOf(w).nameOptionsButton(), [&](NameOptionsDriver form) {
            // Furigana is for one name only; its text stays all the same.
            QVERIFY(!form.furiganaFrame()->isEnabled());
            // The address boxes are named by their own captions for a screen reader.
            for (const auto &[box, name] : {std::pair{form.postalCode(), "郵便番号"},
                                            std::pair{form.tel(), "ＴＥＬ"}, std::pair{form.fax(), "ＦＡＸ"}})
                QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
                         QString::fromUtf8(name));
            form.postalCode()->setText("123-4567");
            // Each check adds a "〒" and unchecking does not remove it, so checked, unchecked, then
            // checked again gives "〒〒123-4567".
            form.postalCodeMark()->setChecked(true);
            form.postalCodeMark()->setChecked(false);
            form.postalCodeMark()->setChecked(true);
            QCOMPARE(form.postalCode()->text(), QStringLiteral("〒〒123-4567"));
            form.tel()->setText("03-1234-5678");
            // The mark is clicked with the mouse at x 4, mid-height. It adds "ＴＥＬ " with a
            // trailing space.
            QTest::mouseClick(form.telMark(), Qt::LeftButton, {}, QPoint(4, form.telMark()->height() / 2));
            QCOMPARE(form.tel()->text(), QStringLiteral("ＴＥＬ 03-1234-5678"));

            // The empty answer leaves both the file box and the status text unchanged. A real path
            // fills both.
            form.browse()->click(); // cancelled
            QCOMPARE(form.objectFile()->text(), QString());
            QCOMPARE(w->statusText(), QStringLiteral("前の表示"));
            form.browse()->click();
            QCOMPARE(form.objectFile()->text(), QStringLiteral("/home/shop/祝.doc"));
            QCOMPARE(w->statusText(), QStringLiteral("/home/shop/祝.doc"));
            form.ok()->click();
        });
        // "OK" keeps the chosen path, and insertedObjectFile reads it back from the windows.
        QCOMPARE(insertedObjectFile(rig->windows), QStringLiteral("/home/shop/祝.doc"));

        controlsOf(w).nameStyleBox().setEditText(MainWindow::NameStyleTexts[0]);
        onForm<NameOptionsDriver>(&controlsOf(w).nameOptionsButton(), [](NameOptionsDriver form) {
            QVERIFY(form.furiganaFrame()->isEnabled());
            form.cancel()->click();
        });
        // "ｷｬﾝｾﾙ" on the later opening drops the path and the postal code kept by the earlier
        // "OK".
        QCOMPARE(insertedObjectFile(rig->windows), QString());
        QCOMPARE(readNameOptions(rig->windows).postalCode, QString());
    }

    // A title picked from the list and one typed in both set the limit, and the hint repeats the
    // limit in full-width digits. Spaces count as characters, so "代 表 " has four.
    void titleSetsNameLimit_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("hint");
        QTest::newRow("代表取締役社長") << "代表取締役社長" << true << 5 << "５文字まで";
        QTest::newRow("取締役社長") << "取締役社長" << true << 6 << "６文字まで";
        QTest::newRow("支 店 長") << "支 店 長" << true << 6 << "６文字まで";
        QTest::newRow("代 表 (4)") << "代 表 " << true << 6 << "６文字まで";
        QTest::newRow("empty entry") << "" << true << 8 << "８文字まで";
        QTest::newRow("typed 部長") << "部長" << false << 7 << "７文字まで";
        QTest::newRow("typed 課") << "課" << false << 7 << "７文字まで";
        QTest::newRow("typed 営業部長代理 (6)") << "営業部長代理" << false << 5 << "５文字まで";
        QTest::newRow("typed 8 characters") << "営業本部長代理補" << false << 5 << "５文字まで";
    }

    void titleSetsNameLimit()
    {
        QFETCH(QString, title);
        QFETCH(bool, picked);
        const TwoLineNameDriver form = touchForm<TwoLineNameDriver>();
        // The seven-character title gives a limit of 5 first, so a row expecting another limit
        // shows that its own title changed it.
        form.title()->setEditText("代表取締役社長"); // any other limit first
        if (picked)
            pick(form.title(), title);
        else
            form.title()->setEditText(title);
        // The name box, the hint and the value read from the form all carry the same limit.
        QTEST(form.name()->maxCharacters(), "limit");
        QTEST(form.nameLimitHint()->text(), "hint");
        QVERIFY(!form.nameLimitHint()->isHidden());
        QTEST(readTwoLineName(rig->windows).personalNameMaxLength, "limit");
    }

    // The limit's hint stays readable under a dark palette.
    void nameLimitHintUnderADarkPalette()
    {
        DarkPalette dark;
        const TwoLineNameDriver form = touchForm<TwoLineNameDriver>();
        const QColor background = form.frame()->palette().color(QPalette::Window);
        // The check requires a contrast ratio of at least 3 between the hint's text colour and the
        // frame's background.
        QVERIFY(contrastRatio(form.nameLimitHint()->palette().color(QPalette::WindowText), background) >= 3);
    }

    void nameLimitNeverCutsTheName()
    {
        const TwoLineNameDriver form = touchForm<TwoLineNameDriver>();
        // A fresh form has the empty title chosen.
        QCOMPARE(form.name()->maxCharacters(), 8);
        QCOMPARE(form.nameLimitHint()->text(), QStringLiteral("８文字まで"));
        form.form().show();
        form.name()->setFocus();
        // Nine keystrokes into a limit of 8 keep the first eight.
        QTest::keyClicks(form.name(), "abcdefghi");
        QCOMPARE(form.name()->text(), QStringLiteral("abcdefgh"));

        // Lowering the limit to 5 keeps all eight characters. Backspace still works, but typing is
        // refused while the seven left still exceed 5.
        pick(form.title(), "代表取締役社長");
        QCOMPARE(form.name()->text(), QStringLiteral("abcdefgh"));
        QTest::keyClick(form.name(), Qt::Key_Backspace);
        QCOMPARE(form.name()->text(), QStringLiteral("abcdefg"));
        QTest::keyClicks(form.name(), "x");
        QCOMPARE(form.name()->text(), QStringLiteral("abcdefg"));
        // A character outside the BMP is one character.
        form.name()->setText(QStringLiteral("𠮷野家"));
        // 𠮷 is two UTF-16 units but counts as one character, so five characters are accepted and
        // six are refused.
        QVERIFY(form.name()->accepts(QStringLiteral("𠮷野家のれ")));
        QVERIFY(!form.name()->accepts(QStringLiteral("𠮷野家のれん")));
    }

    void jointNameCount_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("allSeven");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("after");
        // The count is the position of the last non-empty box, gaps included, and a full-width
        // space counts as a name. After "OK", two-character names get a space in the middle, while
        // three-character and blank names stay as they are.
        QTest::newRow("gap") << QStringList{"一郎", "", "花子"} << true << 3
                             << QStringList{"一 郎", "", "花 子", "", "", "", ""};
        QTest::newRow("all empty") << QStringList{} << true << 0 << QStringList{"", "", "", "", "", "", ""};
        QTest::newRow("seventh only") << QStringList{"", "", "", "", "", "", "健"} << true << 7
                                      << QStringList{"", "", "", "", "", "", "健"};
        QTest::newRow("blank counts")
            << QStringList{"　"} << true << 1 << QStringList{"　", "", "", "", "", "", ""};
        QTest::newRow("three characters stay")
            << QStringList{"山田太"} << true << 1 << QStringList{"山田太", "", "", "", "", "", ""};
        // Names held in boxes the size closed still count.
        QTest::newRow("closed names count") << QStringList{"一郎", "", "", "", "次郎"} << false << 5
                                            << QStringList{"一 郎", "", "", "", "次 郎", "", ""};
    }

    void jointNameCount()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, allSeven);
        // The form is filled before it opens, so the dialog starts with the names already in its
        // boxes.
        auto *form = rig->windows.touch<JointNamesDialog>();
        const JointNamesDriver driver{*form};
        for (int i = 0; i < typed.size(); ++i)
            driver.name(i + 1)->setText(typed[i]);
        // With allSeven false, boxes 4 to 7 are closed, yet names in them still count.
        openJointNames(allSeven, [](JointNamesDriver f) { f.ok()->click(); });
        QTEST(w->jobEntries().jointNameCount, "count");
        QTEST(form->names(), "after");
    }

    void twoCharacterNameSpacedOnce()
    {
        // The second opening finds "山 田" already in box 1 and leaves it, so the space is added
        // only once.
        for (int opening = 0; opening < 2; ++opening)
            openJointNames(true, [](JointNamesDriver f) {
                if (f.name(1)->text().isEmpty())
                    f.name(1)->setText("山田");
                f.ok()->click();
            });
        QCOMPARE(readJointNames(rig->windows).names[0], QStringLiteral("山 田"));
    }

    // The names go with the form; so do the empty columns they would leave.
    void jointNamesCancelled()
    {
        openJointNames(true, [](JointNamesDriver f) {
            f.name(1)->setText("一郎");
            f.name(3)->setText("花子");
            f.ok()->click();
        });
        QCOMPARE(w->jobEntries().jointNameCount, 3);
        // "ｷｬﾝｾﾙ" unloads the form, and the count kept by the earlier "OK" drops back to 0.
        openJointNames(true, [](JointNamesDriver f) { f.cancel()->click(); });
        QVERIFY(!rig->windows.isLoaded("frmTextSub3"));
        QCOMPARE(w->jobEntries().jointNameCount, 0);
    }

    // A width of 99 mm closes boxes 4 to 7, and 100 mm keeps them open.
    void jointNamesLimitedByTheSize_data()
    {
        QTest::addColumn<int>("widthMm");
        QTest::addColumn<bool>("allSeven");
        QTest::newRow("99 mm") << 99 << false;
        QTest::newRow("100 mm") << 100 << true;
    }

    void jointNamesLimitedByTheSize()
    {
        QFETCH(int, widthMm);
        QFETCH(bool, allSeven);
        rig->state.sizes.append(
            RegisteredSize::make(QStringLiteral("短冊（大）　　"), "大", int16_t(widthMm), 0));
        w->fillSizeList();
        controlsOf(w).sizeBox().setEditText("大");
        // Picking the joint style opens the form modally on its own.
        QVERIFY(whileModal([&] { pick(&controlsOf(w).nameStyleBox(), MainWindow::NameStyleTexts[2]); },
                           [&](QWidget *modal) {
                               auto *window = qobject_cast<JointNamesDialog *>(modal);
                               QVERIFY(window);
                               const JointNamesDriver form{*window};
                               for (int i = 4; i <= 7; ++i) {
                                   QCOMPARE(form.name(i)->isEnabled(), allSeven);
                                   QCOMPARE(form.label(i)->isEnabled(), allSeven);
                               }
                               // Narrow spacing is checked only when the size closes the last four
                               // boxes.
                               QCOMPARE(form.narrowSpacing()->isChecked(), !allSeven);
                               form.ok()->click();
                           }));
        // Opening all seven again keeps the narrow spacing chosen before.
        openJointNames(false, [](JointNamesDriver f) { f.ok()->click(); });
        openJointNames(true, [](JointNamesDriver f) {
            QVERIFY(f.name(7)->isEnabled());
            QVERIFY(f.narrowSpacing()->isChecked());
            f.ok()->click();
        });
    }

    // Every caption shows whole, inside its frame, and no control lies over
    // another, at the usual desktop font sizes.
    void nothingIsClippedAtTheDesktopFontSizes_data()
    {
        QTest::addColumn<QString>("form");
        // This gives twelve rows: four forms at three sizes. The point size lives only in the row
        // tag.
        for (const double points : {9.0, 10.0, 11.0}) {
            for (const char *form : {"frmTextSub0", "frmTextSub1", "frmTextSub2", "frmTextSub3"})
                QTest::addRow("%s at %g pt", form, points) << QString::fromLatin1(form);
        }
    }

    void nothingIsClippedAtTheDesktopFontSizes()
    {
        QFETCH(QString, form);
        // The third word of the tag is the size: "frmTextSub2 at 10 pt" gives 10.
        const double points = QString::fromLatin1(QTest::currentDataTag()).section(u' ', 2, 2).toDouble();
        const QFont before = QApplication::font();
        // The guard restores the font even when a failed check returns from the test early.
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        QFont font = before;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        // The rig is rebuilt after the font change, so the forms are made with the new font.
        rig.reset();
        rig = std::make_unique<MainWindowRig>();
        rig->withInputForms = true;
        w = rig->open();

        QWidget *window = rig->windows.touch(form);
        QVERIFY(window);
        // expandedTo takes the larger value in each dimension, so the sizes match only if the
        // window is no larger than the screen's available area.
        QVERIFY(window->screen()->availableGeometry().size().expandedTo(window->size())
                == window->screen()->availableGeometry().size());
        QStringList clipped;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            // Unnamed widgets, Qt's own "qt_" children and widgets hidden within the window are
            // skipped.
            if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_")
                || !control->isVisibleTo(window))
                continue;
            // Buttons and labels count as captions, except tool buttons.
            const bool caption = (qobject_cast<QAbstractButton *>(control) || qobject_cast<QLabel *>(control))
                                 && !qobject_cast<QToolButton *>(control);
            const bool wideEnough = !caption || control->width() >= captionWidth(control);
            const bool inside = control->parentWidget()->rect().contains(control->geometry());
            bool overlaps = false;
            // Every named, visible sibling under the same parent is compared, and any intersection
            // of geometries counts as an overlap.
            for (QWidget *sibling : control->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (sibling != control && !sibling->objectName().isEmpty() && sibling->isVisibleTo(window)
                    && sibling->geometry().intersects(control->geometry()))
                    overlaps = true;
            }
            // Each failure is listed, for example "okButton OK (40 of 52) over another".
            if (!wideEnough || !inside || overlaps)
                clipped << QStringLiteral("%1 %2 (%3 of %4)%5%6")
                               .arg(control->objectName(), control->property("text").toString())
                               .arg(control->width())
                               .arg(captionWidth(control))
                               .arg(inside ? "" : " outside its frame", overlaps ? " over another" : "");
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u"; ")));
    }

    // Readers take a form that is not loaded as a fresh one, without
    // loading it; a write-back into one of its boxes loads it.
    void readersAndWriteBacks()
    {
        LayoutInputs inputs;
        // The value starts at 0, so the 8 read back must come from the read itself.
        inputs.twoLineName.personalNameMaxLength = 0;
        // Reading leaves all four forms unloaded.
        readInputForms(rig->windows, inputs);
        for (const char *name : {"frmTextSub0", "frmTextSub1", "frmTextSub2", "frmTextSub3"})
            QVERIFY2(!rig->windows.isLoaded(name), name);
        QCOMPARE(inputs.twoLineName.personalNameMaxLength, 8);
        QVERIFY(!inputs.jointNames.narrowSpacing);

        // The two write-backs load their forms. The write into InscriptionBox is ignored, and the
        // main window's box stays empty.
        writeFormControl(rig->windows, LayoutControl::TitleLeft, "　　　");
        writeFormControl(rig->windows, LayoutControl::TwoLinePersonalName, "　　　　");
        writeFormControl(rig->windows, LayoutControl::InscriptionBox, "無視");
        readInputForms(rig->windows, inputs);
        QCOMPARE(inputs.headingOptions.titleLeft, QStringLiteral("　　　"));
        QCOMPARE(inputs.twoLineName.personalName, QStringLiteral("　　　　"));
        QCOMPARE(controlsOf(w).inscriptionBox().currentText(), QString());
        // The heading form that the write loaded stays hidden.
        QVERIFY(rig->windows.loaded<HeadingOptionsDialog>()->isHidden());
    }
};

// QTEST_MAIN supplies main(), and the included moc output is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(InputFormsTest)
#include "InputFormsTest.moc"
