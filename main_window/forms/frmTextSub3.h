#pragma once

#include "main_window/forms/InputFormDialog.h"
#include "main_window/MainWindowNamespace.h"

#include <QStringList>

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace mainwindow {

class TextBox;

// The joint-names form "連名印刷　名書き入力フォーム": up to seven names and
// the spacing between their columns. Its "OK" sets the main window's
// joint-name count from the highest name given.
class frmTextSub3 : public InputFormDialog
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("連名印刷　名書き入力フォーム");
    static constexpr int NameCount = 7;

    // The joint-name count of these names: the highest position 1..7 of a
    // name that is not the empty text, 0 when all are empty.
    static int highestNameGiven(const QStringList &names);

    frmTextSub3(NoshiMain &main, InputFormServices services);

    // Index 0 is unused, so that txtName[i] is name i as the form numbers it.
    std::array<QLabel *, NameCount + 1> Label{};   // "（１）名書き(&A)" .. "（７）名書き(&G)"
    std::array<TextBox *, NameCount + 1> txtName{};
    std::array<QToolButton *, NameCount + 1> Picture{};

    QGroupBox *Frame1 = nullptr;  // names
    QGroupBox *Frame2 = nullptr;  // line spacing
    QLabel *Label8 = nullptr;     // "行　間(&L)"
    QRadioButton *Option3 = nullptr; // "標　準"
    QRadioButton *Option4 = nullptr; // "狭い"
    QGroupBox *Frame3 = nullptr;  // knot, never shown
    QLabel *Label9 = nullptr;     // "のし紙の種類(&M)"
    QRadioButton *Option1 = nullptr; // "蝶結び"
    QRadioButton *Option2 = nullptr; // "結び切り"

    QStringList names() const;

    // Names 4 to 7 open again, or closed with the narrow spacing chosen,
    // for sizes too narrow for more than three columns.
    void enableAllSevenNames();
    void LimitJointNamesToThree();

protected:
    void okClick() override;
    void unloadStep() override;
    void showEvent(QShowEvent *event) override;

private:
    void createNames();
    void createSpacing();
    void createKnot();
    void setNamesFourToSevenEnabled(bool enabled);
    void setJointNameCount(int count);
};

} // namespace mainwindow
