#pragma once

#include "settings/dialog/NoshisetteiServices.h"
#include "settings/SettingsNamespace.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace settings {

// Tab 2 "表書きの登録　": registering an inscription, from the suggestions
// or typed, and deleting one. The main window's inscription list follows.
class InscriptionTab : public QWidget
{
    Q_OBJECT

public:
    InscriptionTab(NoshisetteiServices &services, QWidget *parent = nullptr);

    // The load's share: the registered inscriptions into the delete box,
    // the suggestions into the suggestion box.
    void fillDeleteList();
    void fillSuggestionBox();

    QComboBox *Combo1 = nullptr;  // suggestions
    QLineEdit *Text10 = nullptr;  // the text to register
    QLabel *Label17 = nullptr;    // "… 登録完了"
    QPushButton *Command11 = nullptr;
    QPushButton *Command12 = nullptr;
    QComboBox *Combo5 = nullptr;  // delete box
    QPushButton *Command13 = nullptr;

private:
    QWidget *createRegistrationFrame();
    QWidget *createDeletionFrame();

    void combo1Click();
    void command11Click();
    void command12Click();
    void command13Click();

    NoshisetteiServices &m_services;
};

} // namespace settings
