// The heading and name previews on the real main window: the runs each
// writes into its preview box (text, font, size, bold, colour), on both
// operating-system families.

#include "MainWindowRig.h"

#include "main_window/InputForms.h"
#include "main_window/PictureBox.h"
#include "main_window/forms/TextBox.h"
#include "main_window/forms/frmTextSub0.h"
#include "main_window/forms/frmTextSub1.h"
#include "main_window/forms/frmTextSub2.h"
#include "main_window/forms/frmTextSub3.h"
#include "main_window/previews/HeadingPreview.h"
#include "main_window/previews/NamePreview.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString Spacer = QStringLiteral("ＭＳ 明朝");
const QString Font = QStringLiteral("ＭＳ ゴシック");
const QString Grey = QStringLiteral("#c0c0c0");

// One run as the tests write it: line ends as "↵", ASCII blanks as "␣".
QString run(const QString &text, const QString &font, double points, bool bold = false,
            const QString &color = QStringLiteral("#000000"))
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("↵")).replace(u' ', u'␣');
    return QStringLiteral("%1 | %2 %3pt%4 %5")
        .arg(shown, font, QString::number(points), bold ? QStringLiteral(" bold") : QString(), color);
}

QString lines(int n)
{
    return QStringLiteral("\r\n").repeated(n);
}

QString blanks(int n)
{
    return QStringLiteral(" ").repeated(n);
}

const QString TenBlanks = QStringLiteral("　").repeated(10);

QStringList runsOf(const RichEdit &box)
{
    QStringList runs;
    for (const FormattedRun &r : box.formattedText().runs)
        runs << run(r.text, r.format.fontName, r.format.sizePt, r.format.bold, QColor(r.format.color).name());
    return runs;
}

// The TEL and FAX lines that end every name block, empty.
QStringList emptyTelAndFax(bool bold = false, const QString &color = QStringLiteral("#000000"))
{
    return {run(TenBlanks, Spacer, 2, bold, color), run(lines(1), Font, 5, bold, color),
            run(TenBlanks, Spacer, 2, bold, color), run(lines(1), Font, 5, bold, color)};
}

} // namespace

class PreviewsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowRig> rig;
    NoshiMain *w = nullptr;

    void openWindow(const QString &os)
    {
        rig = std::make_unique<MainWindowRig>();
        rig->withInputForms = true;
        rig->os = os == "98/Me" ? OsInfo::win9x() : OsInfo::nt();
        w = rig->open();
        w->Combo4->setEditText(Font);
        w->Combo1->setEditText("小短冊");
    }

    void chooseFormat(QRadioButton *const (&classes)[4], int sizeClass, QCheckBox *bold, bool isBold, bool grey)
    {
        classes[sizeClass - 1]->setChecked(true);
        bold->setChecked(isBold);
        w->Check1->setChecked(grey);
    }

    RichEdit &headingBox() const { return *w->RichTextBox1->model(); }
    RichEdit &nameBox() const { return *w->RichTextBox2->model(); }

private slots:
    void cleanup()
    {
        rig.reset();
        w = nullptr;
    }

    void headingPreview_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("sizeClass");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<QStringList>("form"); // Text4, Text5, Text1, Text2
        QTest::addColumn<QString>("inscription");
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<QStringList>("formAfter");

        const QStringList none{"", "", "", ""};
        for (const QString os : {"NT/XP", "98/Me"}) {
            const bool nt = os == "NT/XP";
            QTest::addRow("two characters, %s", qPrintable(os))
                << os << 1 << false << false << none << "御祝"
                << QStringList{run(lines(nt ? 7 : 9), Spacer, 2), run(blanks(8), Spacer, 5),
                               run("御 祝\r\n", Font, 26)}
                << none;
            QTest::addRow("無　地, 大きめ, bold, grey, %s", qPrintable(os))
                << os << 2 << true << true << none << "無　地"
                << QStringList{run(lines(nt ? 7 : 9), Spacer, 2), run(blanks(8), Spacer, 5),
                               run("　　　\r\n", Font, 25, true, Grey)}
                << none;
            QTest::addRow("two-line heading, 特大, bold, %s", qPrintable(os))
                << os << 4 << true << false << QStringList{"", "", "寿", ""} << ""
                << QStringList{run(lines(nt ? 4 : 5), Spacer, 2), run(blanks(4), Spacer, 5),
                               run("寿\r\n", Font, 16, true), run(blanks(4), Spacer, 5, true),
                               run("　　　\r\n", Font, 16, true)}
                << QStringList{"", "", "寿", "　　　"};
        }
        QTest::newRow("one character, 98/Me")
            << "98/Me" << 1 << false << false << none << "寿"
            << QStringList{run(lines(6), Spacer, 2), run(blanks(15), Spacer, 5), run("寿\r\n", Font, 44)} << none;
        QTest::newRow("特大 five characters, NT/XP")
            << "NT/XP" << 4 << false << false << none << "御結婚御祝"
            << QStringList{run(lines(7), Spacer, 2), run(blanks(6), Spacer, 5), run("御結婚御祝\r\n", Font, 17)}
            << none;
        QTest::newRow("empty inscription, NT/XP")
            << "NT/XP" << 1 << false << false << none << ""
            << QStringList{run(lines(5), Spacer, 2), run(blanks(10), Spacer, 5), run(lines(1), Font, 5)} << none;
        // A title takes the place of the spacer lines; its blanks are in the
        // inscription's font, and so are those above the inscription.
        QTest::newRow("title right only, 小さめ, NT/XP")
            << "NT/XP" << 3 << false << false << QStringList{"代表取締役社長", "", "", ""} << "御中元"
            << QStringList{run(blanks(2), Font, 5), run("代表取締役社長\r\n", Font, 7), run(lines(1), Font, 2),
                           run(blanks(2), Font, 5), run("　　　\r\n", Font, 9), run(blanks(8), Font, 5),
                           run("御中元\r\n", Font, 22)}
            << QStringList{"代表取締役社長", "　　　", "", ""};
        QTest::newRow("nine-character title, 小さめ, 98/Me")
            << "98/Me" << 3 << false << false << QStringList{"代表取締役社長代理", "監査役", "", ""} << ""
            << QStringList{run(blanks(2) + "代表取締役社長代理\r\n", Font, 5), run(lines(1), Font, 2),
                           run(blanks(2), Font, 5), run("監査役\r\n", Font, 9),
                           run(blanks(10) + "\r\n", Font, 5)}
            << QStringList{"代表取締役社長代理", "監査役", "", ""};
    }

    void headingPreview()
    {
        QFETCH(QString, os);
        QFETCH(int, sizeClass);
        QFETCH(bool, bold);
        QFETCH(bool, grey);
        QFETCH(QStringList, form);
        QFETCH(QString, inscription);
        openWindow(os);
        QRadioButton *const classes[4] = {w->Option11, w->Option22, w->Option33, w->OptionOB};
        chooseFormat(classes, sizeClass, w->CheckOBold, bold, grey);
        if (form != QStringList{"", "", "", ""}) {
            for (const auto &[control, text] : {std::pair{LayoutControl::TitleRight, form[0]},
                                                {LayoutControl::TitleLeft, form[1]},
                                                {LayoutControl::TwoLineHeadingRight, form[2]},
                                                {LayoutControl::TwoLineHeadingLeft, form[3]}})
                writeFormControl(rig->windows, control, text);
        }
        w->Combo2->setEditText("-");
        w->Combo2->setEditText(inscription);

        QVERIFY(!w->RichTextBox1->isHidden());
        QCOMPARE(headingBox().RightMargin(), 91.0);
        QVERIFY(headingBox().isVertical());
        QTEST(runsOf(headingBox()), "runs");
        const HeadingOptionsForm after = readHeadingOptions(rig->windows);
        QTEST((QStringList{after.Text4, after.Text5, after.Text1, after.Text2}), "formAfter");
        // The preview's own ink never becomes the job's.
        QCOMPARE(w->layoutJob().InkColor, 0u);
    }

    void nothingWithoutASize()
    {
        openWindow("NT/XP");
        w->Combo2->setEditText("御祝");
        w->Command9->click();
        w->Combo1->setEditText(QString());
        w->Picture1->printLine("バナー");
        w->MonthView1->show();
        w->Combo2->setEditText("寿");
        w->Command9->click();
        QVERIFY(w->MonthView1->isHidden());
        QCOMPARE(headingBox().Text(), lines(7) + blanks(8) + "御 祝\r\n");
        QVERIFY(w->Picture1->printedLines().contains("バナー"));
    }

    void samplePages_data()
    {
        QTest::addColumn<QString>("inscription");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("shipped");
        QTest::newRow("タオル") << "タオル" << "SampleT1.nd2" << true;
        QTest::newRow("お手拭") << "お手拭" << "SampleT2.nd2" << true;
        QTest::newRow("タオル, file missing") << "タオル" << "SampleT1.nd2" << false;
    }

    // A sample page is shown as it is, whatever title or two-line heading is set.
    void samplePages()
    {
        QFETCH(QString, inscription);
        QFETCH(QString, page);
        QFETCH(bool, shipped);
        openWindow("NT/XP");
        const QString folder = rig->folders->programFolder();
        QDir().mkpath(folder);
        if (shipped)
            QVERIFY(QFile::copy(QStringLiteral(HF_RESOURCE_DIR "/") + page, folder + "/" + page));
        writeFormControl(rig->windows, LayoutControl::TitleRight, "代表");
        writeFormControl(rig->windows, LayoutControl::TwoLineHeadingRight, "寿");
        w->Combo2->setEditText(inscription);

        QVERIFY(!w->RichTextBox1->isHidden());
        if (!shipped) {
            QCOMPARE(headingBox().Text(), QString());
        } else {
            RichEdit expected;
            QVERIFY(expected.LoadFile(folder + "/" + page));
            QCOMPARE(runsOf(headingBox()), runsOf(expected));
        }
        QCOMPARE(readHeadingOptions(rig->windows).Text5, QString());
    }

    // Every page the program ships loads and holds its heading.
    void shippedSamplePages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("SampleT1") << "SampleT1.nd2" << "粗　品";
        QTest::newRow("SampleT2") << "SampleT2.nd2" << "御挨拶";
        QTest::newRow("Sample1") << "Sample1.nd2" << "粗　品";
        QTest::newRow("Sample1xp") << "Sample1xp.nd2" << "粗　品";
        QTest::newRow("Sample2") << "Sample2.nd2" << "御挨拶";
        QTest::newRow("Sample2xp") << "Sample2xp.nd2" << "御挨拶";
    }

    void shippedSamplePages()
    {
        QFETCH(QString, page);
        RichEdit box;
        const RichTextStatus status = box.LoadFile(QStringLiteral(HF_RESOURCE_DIR "/") + page);
        QVERIFY2(status, qPrintable(status.error));
        QTEST(box.Text().trimmed(), "heading");
    }

    void namePreview_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("sizeClass");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inscription");
        QTest::addColumn<QStringList>("options"); // furigana, postal code, address, TEL, object file
        QTest::addColumn<QStringList>("runs");

        const QStringList none{"", "", "", "", ""};
        const QString oneLine = NoshiMain::NameStyleTexts[0];
        for (const QString os : {"NT/XP", "98/Me"}) {
            const bool nt = os == "NT/XP";
            QTest::addRow("two characters, 大きめ, %s", qPrintable(os))
                << os << 2 << false << false << oneLine << "山田" << "御祝" << none
                << QStringList{run(lines(nt ? 7 : 9), Spacer, 2), run(blanks(6), Spacer, 5),
                               run("山 田\r\n", Font, 26)}
                       + emptyTelAndFax();
            QTest::addRow("furigana, 特大, %s", qPrintable(os))
                << os << 4 << false << false << oneLine << "寿" << "御祝" << QStringList{"ことぶき", "", "", "", ""}
                << QStringList{run(lines(nt ? 3 : 4), Spacer, 2), run(blanks(5), Spacer, 8),
                               run("ことぶき\r\n", Font, 8), run(blanks(9), Spacer, 5), run("寿\r\n", Font, 28)}
                       + emptyTelAndFax();
        }
        QTest::newRow("three characters, bold, grey, NT/XP")
            << "NT/XP" << 1 << true << true << oneLine << "佐々木" << "御中元" << none
            << QStringList{run(lines(8), Spacer, 2), run(blanks(6), Spacer, 5), run("佐", Font, 22, true, Grey),
                           run(" ", Font, 3, true, Grey), run("々", Font, 22, true, Grey),
                           run(" ", Font, 3, true, Grey), run("木\r\n", Font, 22, true, Grey)}
                   + emptyTelAndFax(true, Grey);
        QTest::newRow("object file, NT/XP")
            << "NT/XP" << 1 << false << false << oneLine << "山田" << "" << QStringList{"", "〒100", "", "", "/home/shop/祝.doc"}
            << QStringList{run(lines(2) + "/home/shop/祝.doc", Spacer, 10)};
        QTest::newRow("no style, address lines, NT/XP")
            << "NT/XP" << 1 << false << false << "" << "山田" << "" << QStringList{"", "〒100-0001", "東京都千代田区", "ＴＥＬ 03", ""}
            << QStringList{run(TenBlanks, Spacer, 2), run("〒100-0001\r\n", Font, 4), run(TenBlanks, Spacer, 2),
                           run("東京都千代田区\r\n", Font, 5), run(TenBlanks, Spacer, 2), run("ＴＥＬ 03\r\n", Font, 5),
                           run(TenBlanks, Spacer, 2), run(lines(1), Font, 5)};
    }

    void namePreview()
    {
        QFETCH(QString, os);
        QFETCH(int, sizeClass);
        QFETCH(bool, bold);
        QFETCH(bool, grey);
        QFETCH(QString, style);
        QFETCH(QString, name);
        QFETCH(QString, inscription);
        QFETCH(QStringList, options);
        openWindow(os);
        QRadioButton *const classes[4] = {w->Option1, w->Option2, w->Option3, w->OptionNB};
        chooseFormat(classes, sizeClass, w->CheckNBold, bold, grey);
        w->Combo2->setEditText(inscription);
        w->Combo3->setEditText(style);
        auto *form = rig->windows.touch<frmTextSub1>();
        form->Text6->setText(options[0]);
        form->Text2->setText(options[1]);
        form->Text5[0]->setText(options[2]);
        form->Text1->setText(options[3]);
        form->Text3->setText(options[4]);
        w->Text2->setText(name);
        w->Command9->click();

        QVERIFY(!w->RichTextBox2->isHidden());
        QCOMPARE(nameBox().RightMargin(), 91.0);
        QTEST(runsOf(nameBox()), "runs");
        if (options[4].isEmpty())
            QCOMPARE(nameBox().SelStart(), 0);
        QCOMPARE(w->layoutJob().InkColor, 0u);
    }

    // The company is trimmed and put back; the title's limit spaces the name.
    void twoLineName_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QStringList>("runs");
        for (const QString os : {"NT/XP", "98/Me"}) {
            QTest::newRow(qPrintable(os))
                << os
                << QStringList{run(lines(os == "NT/XP" ? 4 : 5), Spacer, 4), run(blanks(5), Spacer, 5),
                               run("ほしふで商事株式会社本店\r\n", Font, 9), run(lines(1) + blanks(7), Spacer, 5),
                               run("代表取締役 ", Font, 5), run("星", Font, 11), run(" ", Font, 5), run("野", Font, 11),
                               run(" ", Font, 5), run("一", Font, 11), run(" ", Font, 5), run("郎\r\n", Font, 11)}
                       + emptyTelAndFax();
        }
    }

    void twoLineName()
    {
        QFETCH(QString, os);
        openWindow(os);
        w->Option3->setChecked(true); // the company's size does not follow the class from 11 characters
        w->Combo3->setEditText(NoshiMain::NameStyleTexts[1]);
        auto *form = rig->windows.touch<frmTextSub2>();
        form->Text7->setText(" ほしふで商事株式会社本店 ");
        pick(form->Combo2, "代表取締役");
        form->Text8->setText("星野一郎");
        w->Command9->click();
        QTEST(runsOf(nameBox()), "runs");
        QCOMPARE(form->Text7->text(), QStringLiteral("ほしふで商事株式会社本店"));
    }

    void jointNames_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QStringList>("runs");
        for (const QString os : {"NT/XP", "98/Me"}) {
            QStringList runs{run(lines(os == "NT/XP" ? 2 : 3), Spacer, 4)};
            for (const QString name : {"一 郎", "", "花 子"})
                runs << run(blanks(8), Spacer, 5) << run(name + "\r\n", Font, 19) << run(lines(1), Font, 5);
            QTest::newRow(qPrintable(os)) << os << runs + emptyTelAndFax();
        }
    }

    // Three joint names with the middle one empty: an empty column stands for it.
    void jointNames()
    {
        QFETCH(QString, os);
        openWindow(os);
        w->Option1->setChecked(true);
        w->Combo3->setEditText(NoshiMain::NameStyleTexts[2]);
        QVERIFY(whileModal([&] { showJointNamesForm(rig->windows, true); }, [](QWidget *modal) {
            auto *form = qobject_cast<frmTextSub3 *>(modal);
            form->txtName[1]->setText("一郎");
            form->txtName[3]->setText("花子");
            form->Command1->click();
        }));
        w->Command9->click();
        QTEST(runsOf(nameBox()), "runs");
    }

    void specialStripHasNoTopBlanks()
    {
        rig = std::make_unique<MainWindowRig>();
        rig->withInputForms = true;
        w = rig->open();
        rig->state.sizes.append(RegisteredSize::make(QStringLiteral("短冊（特殊）　"), "特殊", 0, 0));
        w->fillSizeList();
        w->Combo4->setEditText(Font);
        w->Option1->setChecked(true);
        pick(w->Combo1, "特殊"); // makes it the current size
        w->Combo3->setEditText(NoshiMain::NameStyleTexts[0]);
        w->Text2->setText("山田");
        const QStringList expected =
            QStringList{run(lines(8), Spacer, 2), run("山 田\r\n", Font, 22)} + emptyTelAndFax();
        QCOMPARE(runsOf(nameBox()), expected);
    }

    // The current size's kind is read only from a registered size.
    void specialStripLookUp_data()
    {
        QTest::addColumn<int>("sizeIndex");
        QTest::addColumn<int>("nameStyle");
        QTest::addColumn<bool>("special");
        QTest::newRow("registered special") << 1 << 2 << true;
        QTest::newRow("registered other") << 0 << 0 << false;
        QTest::newRow("no match (the count)") << 2 << 0 << false;
        QTest::newRow("beyond the table") << 101 << 0 << false;
        QTest::newRow("negative") << -1 << 0 << false;
        QTest::newRow("no such style") << 1 << 3 << false;
    }

    void specialStripLookUp()
    {
        QFETCH(int, sizeIndex);
        QFETCH(int, nameStyle);
        ProgramState state;
        BuildPaperKindCatalogue(state.catalogue);
        state.sizes.append(RegisteredSize::make(QStringLiteral("短冊（大）　　"), "大", 0, 0));
        state.sizes.append(RegisteredSize::make(QStringLiteral("短冊（特殊）　"), "特殊", 0, 0));
        state.job.CurrentSizeIndex = int16_t(sizeIndex);
        state.job.CurrentNameStyle = int16_t(nameStyle);
        QTEST(NamePreview::currentSizeIsSpecialStrip(state), "special");
    }
};

QTEST_MAIN(PreviewsTest)
#include "PreviewsTest.moc"
