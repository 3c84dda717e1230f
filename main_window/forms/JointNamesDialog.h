#pragma once

#include "layout/LayoutInputs.h"
#include "main_window/forms/InputFormDialog.h"

#include <QStringList>

#include <array>

class QLabel;
class QRadioButton;

namespace mainwindow {

class TextBox;

// The joint-names form "連名印刷　名書き入力フォーム": up to seven names and
// the spacing between their columns. Its "OK" sets the main window's
// joint-name count from the highest name given.
class JointNamesDialog : public InputFormDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmTextSub3")

public:
    static inline const QString Caption = QStringLiteral("連名印刷　名書き入力フォーム");
    static constexpr int NameCount = 7;

    // The joint-name count of these names: the highest position 1..7 of a
    // name that is not the empty text, 0 when all are empty.
    static int highestNameGiven(const QStringList &names);

    explicit JointNamesDialog(QWidget *owner);

    QStringList names() const;
    // The seven names and the spacing as they stand.
    layout::JointNamesForm entries() const;

    // Names 4 to 7 open again, or closed with the narrow spacing chosen,
    // for sizes too narrow for more than three columns.
    void enableAllSevenNames();
    void limitJointNamesToThree();

signals:
    // The joint-name count the main window prints: set by "OK", 0 once the
    // form and its names are unloaded.
    void jointNameCountChanged(int count);

protected:
    void okClick() override;
    void unloadStep() override;
    void showEvent(QShowEvent *event) override;

private:
    void createNames();
    void createSpacing();
    void createKnot();
    void setNamesFourToSevenEnabled(bool enabled);

    // Name i of the form (1..7) is at index i - 1.
    std::array<QLabel *, NameCount> m_nameLabels{}; // Label(1) .. Label(7)
    std::array<TextBox *, NameCount> m_nameBoxes{}; // txtName(1) .. txtName(7)
    QRadioButton *m_narrowSpacing = nullptr;        // Option4 "狭い"
};

} // namespace mainwindow
