#pragma once

#include "layout/LayoutInputs.h"
#include "layout/LayoutWriteBack.h"
#include "main_window/forms/InputFormDialog.h"

class QComboBox;
class QLabel;

namespace mainwindow {

class TextBox;

// The two-line name form "２行印刷　名書き入力フォーム": company, title and
// name. The title's length sets how many characters the name may have.
class TwoLineNameDialog : public InputFormDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmTextSub2")

public:
    static inline const QString Caption = QStringLiteral("２行印刷　名書き入力フォーム");
    // The titles offered, in the list's order (blanks are ASCII).
    static const QStringList &titles();

    // The name box's limit and the hint a title of this length gives.
    struct NameLimit
    {
        int maxCharacters;
        QString hint;
    };
    static NameLimit nameLimitForTitle(const QString &title);

    explicit TwoLineNameDialog(QWidget *owner);

    // Company, title, name and the name's current limit.
    layout::TwoLineNameForm entries() const;
    // A job's write-back into the company or name box; false for a control
    // that is not this form's.
    bool writeBack(layout::LayoutControl control, const QString &text);

private:
    void createControls();
    void titleRule();

    TextBox *m_companyBox = nullptr;   // Text7, at most 15 characters
    QComboBox *m_titleBox = nullptr;   // Combo2
    TextBox *m_nameBox = nullptr;      // Text8, its limit set by the title
    QLabel *m_nameLimitHint = nullptr; // Label7
};

} // namespace mainwindow
