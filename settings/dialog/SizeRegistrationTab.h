#pragma once

#include "settings/dialog/NoshisetteiServices.h"
#include "settings/SettingsNamespace.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class UpDown;
} // namespace platform

namespace settings {

// Tab 1 "短冊サイズの登録　": registering a strip size from a template and
// deleting one by name. The main window's size list follows at once.
class SizeRegistrationTab : public QWidget
{
    Q_OBJECT

public:
    static inline const QString Deleted = QStringLiteral("　削除しました。");
    static inline const QString Done = QStringLiteral("登録完了");
    static constexpr int ListedLength = 16;

    SizeRegistrationTab(NoshisetteiServices &services, QWidget *parent = nullptr);

    // The template list: the first 16 characters of catalogue rows 1..16.
    void FillPaperKindList();
    // The deletion list: every registered size's name.
    void fillDeletionList();

    QComboBox *Combo4 = nullptr;  // template
    QLineEdit *Text4 = nullptr;   // hidden: the kind of the last pick
    QLineEdit *Text20 = nullptr;  // width
    UpDown *UpDown2 = nullptr;
    QLineEdit *Text21 = nullptr;  // height
    UpDown *UpDown3 = nullptr;
    QLabel *Label25 = nullptr;    // width warning
    QLabel *Label22 = nullptr;    // height warning
    QLineEdit *Text5 = nullptr;   // name to register
    QLabel *Label12 = nullptr;    // "登録完了"
    QPushButton *Command7 = nullptr;
    QPushButton *Command20 = nullptr;
    QComboBox *Combo10 = nullptr; // deletion list
    QPushButton *Command8 = nullptr;

signals:
    // The frame keeps tab 0's size list and tab 5's grid in step, and
    // after a deletion every size list.
    void sizeRegistered(const QString &name);
    void sizeDeleted();

private:
    QWidget *createRegistrationFrame();
    QWidget *createDeletionFrame();
    void connectHandlers();

    void combo4Click();
    void upDown2Change();
    void upDown3Change();
    void command7Click();
    void command20Click();
    void command8Click();
    bool askAboutKindName(const QString &name);

    NoshisetteiServices &m_services;
};

} // namespace settings
