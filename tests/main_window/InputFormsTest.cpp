// The four input forms on the real main window: what "OK" keeps and
// "ｷｬﾝｾﾙ" loses, what they write into the main window, the name limits of
// the two-line name and the joint-name count.

#include "MainWindowRig.h"

#include "main_window/InputForms.h"
#include "main_window/forms/TextBox.h"
#include "main_window/forms/frmTextSub0.h"
#include "main_window/forms/frmTextSub1.h"
#include "main_window/forms/frmTextSub2.h"
#include "main_window/forms/frmTextSub3.h"
#include "main_window/MainWindowNamespace.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace mainwindow;

class InputFormsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowRig> rig;
    NoshiMain *w = nullptr;

    // Opens a form through its main-window button and acts on it while it is modal.
    template <class Form>
    void onForm(QPushButton *opener, const std::function<void(Form &)> &inside)
    {
        QVERIFY(whileModal([opener] { opener->click(); }, [&](QWidget *modal) {
            auto *form = qobject_cast<Form *>(modal);
            QVERIFY(form);
            inside(*form);
        }));
    }

    void openJointNames(bool allSeven, const std::function<void(frmTextSub3 &)> &inside)
    {
        QVERIFY(whileModal([&] { showJointNamesForm(rig->windows, allSeven); }, [&](QWidget *modal) {
            auto *form = qobject_cast<frmTextSub3 *>(modal);
            QVERIFY(form);
            inside(*form);
        }));
    }

    static void endForm(QDialog &form, const QString &ending)
    {
        if (ending == "OK")
            static_cast<InputFormDialog &>(form).Command1->click();
        else if (ending == "ｷｬﾝｾﾙ")
            static_cast<InputFormDialog &>(form).Command2->click();
        else if (ending == "Esc")
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            form.close();
    }

private slots:
    void init()
    {
        rig = std::make_unique<MainWindowRig>();
        rig->withInputForms = true;
        w = rig->open();
    }

    void cleanup()
    {
        rig.reset();
        w = nullptr;
    }

    void headingOptionsOkAndCancel_data()
    {
        QTest::addColumn<QStringList>("entries"); // Text4, Text5, Text1, Text2
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("inscriptionEnabled");
        QTest::addColumn<QString>("inscription");
        QTest::addColumn<bool>("noteShown");

        const QStringList twoLine{"", "", "寿", ""};
        const QStringList title{"代表", "", "", ""};
        QTest::newRow("two-line heading, OK") << twoLine << "OK" << true << false << "" << true;
        QTest::newRow("blank left line, OK") << QStringList{"", "", "", "　"} << "OK" << true << false << "" << true;
        QTest::newRow("title, OK") << title << "OK" << true << true << "御祝" << true;
        QTest::newRow("nothing, OK") << QStringList{"", "", "", ""} << "OK" << true << true << "御祝" << false;
        QTest::newRow("two-line heading, ｷｬﾝｾﾙ") << twoLine << "ｷｬﾝｾﾙ" << false << true << "御祝" << false;
        QTest::newRow("title, Esc") << title << "Esc" << false << true << "御祝" << false;
        QTest::newRow("title, close box") << title << "close" << false << true << "御祝" << false;
    }

    void headingOptionsOkAndCancel()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, ending);
        w->Combo2->setEditText("御祝");
        onForm<frmTextSub0>(w->Command5, [&](frmTextSub0 &form) {
            form.Text4->setText(entries[0]);
            form.Text5->setText(entries[1]);
            form.Text1->setText(entries[2]);
            form.Text2->setText(entries[3]);
            endForm(form, ending);
        });
        QFETCH(bool, kept);
        QCOMPARE(rig->windows.isLoaded("frmTextSub0"), kept);
        const HeadingOptionsForm read = readHeadingOptions(rig->windows);
        const QStringList expected = kept ? entries : QStringList{"", "", "", ""};
        QCOMPARE((QStringList{read.Text4, read.Text5, read.Text1, read.Text2}), expected);
        QTEST(w->Combo2->isEnabled(), "inscriptionEnabled");
        QCOMPARE(w->Label2->isEnabled(), w->Combo2->isEnabled());
        QTEST(w->Combo2->currentText(), "inscription");
        QTEST(!w->Label7->isHidden(), "noteShown");
    }

    void headingOptionsAcrossOpenings()
    {
        w->Combo2->setEditText("御祝");
        onForm<frmTextSub0>(w->Command5, [](frmTextSub0 &form) {
            // Enter moves on like Tab.
            QApplication::setActiveWindow(&form);
            form.Text4->setFocus();
            QTest::keyClick(form.Text4, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), form.Text5);
            form.Text4->setText("代表");
            form.Text5->setText("取締役");
            form.Text1->setText("寿");
            form.Text2->setText("御祝");
            form.Command1->click();
        });
        QCOMPARE(w->Combo2->currentText(), QString());

        // Removing the two-line heading opens the inscription box again, empty.
        onForm<frmTextSub0>(w->Command5, [](frmTextSub0 &form) {
            QCOMPARE(form.Text1->text(), QStringLiteral("寿"));
            form.Text1->clear();
            form.Text2->clear();
            form.Command1->click();
        });
        QVERIFY(w->Combo2->isEnabled());
        QCOMPARE(w->Combo2->currentText(), QString());
        QVERIFY(!w->Label7->isHidden()); // the title is still there

        // "ｷｬﾝｾﾙ" loses what earlier "OK"s kept, not only the latest changes.
        onForm<frmTextSub0>(w->Command5, [](frmTextSub0 &form) { form.Command2->click(); });
        const HeadingOptionsForm read = readHeadingOptions(rig->windows);
        QVERIFY(read.Text4.isEmpty() && read.Text5.isEmpty());
        QVERIFY(w->Label7->isHidden());
    }

    void nameOptionsPrefixesAndFileChoice()
    {
        QStringList answers{QString(), QStringLiteral("/home/shop/祝.doc")};
        rig.reset();
        rig = std::make_unique<MainWindowRig>();
        rig->withInputForms = true;
        rig->formServices.chooseObjectFile = [&](QWidget *) { return answers.takeFirst(); };
        w = rig->open();
        w->Combo3->setEditText(NoshiMain::NameStyleTexts[1]);
        w->setStatusText("前の表示");

        onForm<frmTextSub1>(w->Command6, [&](frmTextSub1 &form) {
            // Furigana is for one name only; its text stays all the same.
            QVERIFY(!form.Frame1->isEnabled());
            // The address boxes are named by their own captions for a screen reader.
            for (const auto &[box, name] : {std::pair{form.Text2, "郵便番号"}, std::pair{form.Text1, "ＴＥＬ"},
                                            std::pair{form.Text9, "ＦＡＸ"}})
                QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), QString::fromUtf8(name));
            form.Text2->setText("123-4567");
            form.Check1->setChecked(true);
            form.Check1->setChecked(false);
            form.Check1->setChecked(true);
            QCOMPARE(form.Text2->text(), QStringLiteral("〒〒123-4567"));
            form.Text1->setText("03-1234-5678");
            QTest::mouseClick(form.Check2, Qt::LeftButton, {}, QPoint(4, form.Check2->height() / 2));
            QCOMPARE(form.Text1->text(), QStringLiteral("ＴＥＬ 03-1234-5678"));

            form.Command3->click(); // cancelled
            QCOMPARE(form.Text3->text(), QString());
            QCOMPARE(w->statusText(), QStringLiteral("前の表示"));
            form.Command3->click();
            QCOMPARE(form.Text3->text(), QStringLiteral("/home/shop/祝.doc"));
            QCOMPARE(w->statusText(), QStringLiteral("/home/shop/祝.doc"));
            form.Command1->click();
        });
        QCOMPARE(insertedObjectFile(rig->windows), QStringLiteral("/home/shop/祝.doc"));

        w->Combo3->setEditText(NoshiMain::NameStyleTexts[0]);
        onForm<frmTextSub1>(w->Command6, [](frmTextSub1 &form) {
            QVERIFY(form.Frame1->isEnabled());
            form.Command2->click();
        });
        QCOMPARE(insertedObjectFile(rig->windows), QString());
        QCOMPARE(readNameOptions(rig->windows).Text2, QString());
    }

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
        auto *form = rig->windows.touch<frmTextSub2>();
        QVERIFY(form);
        form->Combo2->setEditText("代表取締役社長"); // any other limit first
        if (picked)
            pick(form->Combo2, title);
        else
            form->Combo2->setEditText(title);
        QTEST(form->Text8->maxCharacters(), "limit");
        QTEST(form->Label7->text(), "hint");
        QVERIFY(!form->Label7->isHidden());
        QTEST(readTwoLineName(rig->windows).Text8MaxLength, "limit");
    }

    // The limit's hint stays readable under a dark palette.
    void nameLimitHintUnderADarkPalette()
    {
        DarkPalette dark;
        auto *form = rig->windows.touch<frmTextSub2>();
        const QColor background = form->Frame1->palette().color(QPalette::Window);
        QVERIFY(contrastRatio(form->Label7->palette().color(QPalette::WindowText), background) >= 3);
    }

    void nameLimitNeverCutsTheName()
    {
        auto *form = rig->windows.touch<frmTextSub2>();
        // A fresh form has the empty title chosen.
        QCOMPARE(form->Text8->maxCharacters(), 8);
        QCOMPARE(form->Label7->text(), QStringLiteral("８文字まで"));
        form->show();
        form->Text8->setFocus();
        QTest::keyClicks(form->Text8, "abcdefghi");
        QCOMPARE(form->Text8->text(), QStringLiteral("abcdefgh"));

        pick(form->Combo2, "代表取締役社長");
        QCOMPARE(form->Text8->text(), QStringLiteral("abcdefgh"));
        QTest::keyClick(form->Text8, Qt::Key_Backspace);
        QCOMPARE(form->Text8->text(), QStringLiteral("abcdefg"));
        QTest::keyClicks(form->Text8, "x");
        QCOMPARE(form->Text8->text(), QStringLiteral("abcdefg"));
        // A character outside the BMP is one character.
        form->Text8->setText(QStringLiteral("𠮷野家"));
        QVERIFY(form->Text8->accepts(QStringLiteral("𠮷野家のれ")));
        QVERIFY(!form->Text8->accepts(QStringLiteral("𠮷野家のれん")));
    }

    void jointNameCount_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("allSeven");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("gap") << QStringList{"一郎", "", "花子"} << true << "3"
                             << QStringList{"一 郎", "", "花 子", "", "", "", ""};
        QTest::newRow("all empty") << QStringList{} << true << "0" << QStringList{"", "", "", "", "", "", ""};
        QTest::newRow("seventh only") << QStringList{"", "", "", "", "", "", "健"} << true << "7"
                                      << QStringList{"", "", "", "", "", "", "健"};
        QTest::newRow("blank counts") << QStringList{"　"} << true << "1" << QStringList{"　", "", "", "", "", "", ""};
        QTest::newRow("three characters stay") << QStringList{"山田太"} << true << "1"
                                               << QStringList{"山田太", "", "", "", "", "", ""};
        // Names held in boxes the size closed still count.
        QTest::newRow("closed names count") << QStringList{"一郎", "", "", "", "次郎"} << false << "5"
                                            << QStringList{"一 郎", "", "", "", "次 郎", "", ""};
    }

    void jointNameCount()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, allSeven);
        auto *form = rig->windows.touch<frmTextSub3>();
        for (int i = 0; i < typed.size(); ++i)
            form->txtName[i + 1]->setText(typed[i]);
        openJointNames(allSeven, [](frmTextSub3 &f) { f.Command1->click(); });
        QTEST(w->Text3->text(), "count");
        QTEST(form->names(), "after");
    }

    void twoCharacterNameSpacedOnce()
    {
        for (int opening = 0; opening < 2; ++opening)
            openJointNames(true, [](frmTextSub3 &f) {
                if (f.txtName[1]->text().isEmpty())
                    f.txtName[1]->setText("山田");
                f.Command1->click();
            });
        QCOMPARE(readJointNames(rig->windows).txtName[0], QStringLiteral("山 田"));
    }

    // The names go with the form; so do the empty columns they would leave.
    void jointNamesCancelled()
    {
        openJointNames(true, [](frmTextSub3 &f) {
            f.txtName[1]->setText("一郎");
            f.txtName[3]->setText("花子");
            f.Command1->click();
        });
        QCOMPARE(w->Text3->text(), QStringLiteral("3"));
        openJointNames(true, [](frmTextSub3 &f) { f.Command2->click(); });
        QVERIFY(!rig->windows.isLoaded("frmTextSub3"));
        QCOMPARE(w->Text3->text(), QStringLiteral("0"));
    }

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
        rig->state.sizes.append(RegisteredSize::make(QStringLiteral("短冊（大）　　"), "大", int16_t(widthMm), 0));
        w->fillSizeList();
        w->Combo1->setEditText("大");
        QVERIFY(whileModal([&] { pick(w->Combo3, NoshiMain::NameStyleTexts[2]); }, [&](QWidget *modal) {
            auto *form = qobject_cast<frmTextSub3 *>(modal);
            QVERIFY(form);
            for (int i = 4; i <= 7; ++i) {
                QCOMPARE(form->txtName[i]->isEnabled(), allSeven);
                QCOMPARE(form->Label[i]->isEnabled(), allSeven);
            }
            QCOMPARE(form->Option4->isChecked(), !allSeven);
            form->Command1->click();
        }));
        // Opening all seven again keeps the narrow spacing chosen before.
        openJointNames(false, [](frmTextSub3 &f) { f.Command1->click(); });
        openJointNames(true, [](frmTextSub3 &f) {
            QVERIFY(f.txtName[7]->isEnabled());
            QVERIFY(f.Option4->isChecked());
            f.Command1->click();
        });
    }

    // Readers take a form that is not loaded as a fresh one, without
    // loading it; a write-back into one of its boxes loads it.
    void readersAndWriteBacks()
    {
        LayoutInputs inputs;
        inputs.twoLineName.Text8MaxLength = 0;
        readInputForms(rig->windows, inputs);
        for (const char *name : {"frmTextSub0", "frmTextSub1", "frmTextSub2", "frmTextSub3"})
            QVERIFY2(!rig->windows.isLoaded(name), name);
        QCOMPARE(inputs.twoLineName.Text8MaxLength, 8);
        QVERIFY(!inputs.jointNames.narrowSpacing);

        writeFormControl(rig->windows, LayoutControl::TitleLeft, "　　　");
        writeFormControl(rig->windows, LayoutControl::TwoLinePersonalName, "　　　　");
        writeFormControl(rig->windows, LayoutControl::InscriptionBox, "無視");
        readInputForms(rig->windows, inputs);
        QCOMPARE(inputs.headingOptions.Text5, QStringLiteral("　　　"));
        QCOMPARE(inputs.twoLineName.Text8, QStringLiteral("　　　　"));
        QCOMPARE(w->Combo2->currentText(), QString());
        QVERIFY(rig->windows.loaded<frmTextSub0>()->isHidden());
    }
};

QTEST_MAIN(InputFormsTest)
#include "InputFormsTest.moc"
