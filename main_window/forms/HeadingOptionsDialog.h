#pragma once

#include "layout/LayoutInputs.h"
#include "layout/LayoutWriteBack.h"
#include "main_window/forms/InputFormDialog.h"

class QLineEdit;
class QTextEdit;

namespace mainwindow {

// The heading options form "表書きオプション　入力フォーム": a title of two
// short columns beside the inscription, and a two-line heading that takes
// the inscription's place. Its four boxes are read by the heading preview
// and every job whether the form is open, hidden or never shown.
class HeadingOptionsDialog : public InputFormDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmTextSub0")

public:
    static inline const QString Caption = QStringLiteral("表書きオプション　入力フォーム");

    explicit HeadingOptionsDialog(QWidget *owner);

    // The help lines: text and whether the line is bold.
    struct HelpLine
    {
        QString text;
        bool bold;
    };
    static const QList<HelpLine> &helpLines();

    // The title and two-line heading as they stand.
    layout::HeadingOptionsForm entries() const;
    // A job's write-back into one of the four boxes; false for a control
    // that is not this form's.
    bool writeBack(layout::LayoutControl control, const QString &text);

    bool hasTitle() const;
    bool hasTwoLineHeading() const;

signals:
    // "OK" put the options in force, or the unloaded form took them away
    // (both false): a two-line heading takes the inscription's place, and a
    // title or a two-line heading will be printed.
    void headingOptionsChanged(bool twoLineHeading, bool title);

protected:
    void okClick() override;
    void unloadStep() override;

private:
    void createTitleFrame();
    void createTwoLineFrame();
    void createSpecialFrame();
    void fillHelpText();

    QLineEdit *m_titleRightBox = nullptr;   // Text4
    QLineEdit *m_titleLeftBox = nullptr;    // Text5
    QLineEdit *m_headingRightBox = nullptr; // Text1
    QLineEdit *m_headingLeftBox = nullptr;  // Text2
    QTextEdit *m_helpText = nullptr;        // RichTextBox1
};

} // namespace mainwindow
