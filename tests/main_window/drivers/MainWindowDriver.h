#pragma once

#include "tests/support/ControlLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

// The main window's controls as a test reaches them: by their design names,
// as a user finds what the window shows, never through its members.
class MainWindowDriver
{
public:
    explicit MainWindowDriver(const QWidget &window)
        : m_window(window)
    {
    }

    QComboBox &sizeBox() const { return control<QComboBox>("Combo1"); }
    QComboBox &inscriptionBox() const { return control<QComboBox>("Combo2"); }
    QComboBox &nameStyleBox() const { return control<QComboBox>("Combo3"); }
    QLineEdit &nameBox() const { return control<QLineEdit>("Text2"); }
    QComboBox &fontBox() const { return control<QComboBox>("Combo4"); }
    QCheckBox &greyInkBox() const { return control<QCheckBox>("Check1"); }
    QLineEdit &copiesBox() const { return control<QLineEdit>("Text1"); }
    QLineEdit &jointNameCountBox() const { return control<QLineEdit>("Text3"); }
    QProgressBar &progressBar() const { return control<QProgressBar>("ProgressBar1"); }

    // "印　　刷(&P)" and "編　　集(&W)".
    void print() const { control<QPushButton>("Command7").click(); }
    void edit() const { control<QPushButton>("Command1").click(); }

private:
    template <class Control>
    Control &control(const char *designName) const
    {
        return testsupport::findControl<Control>(m_window, designName);
    }

    const QWidget &m_window;
};
