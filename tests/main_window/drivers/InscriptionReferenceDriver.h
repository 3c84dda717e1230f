/*
 * Reaches the inscription reference window's controls for tests. Every accessor goes through
 * find(), which turns a design name into Latin-1, looks the control up under the held window and
 * returns its address. Indexed controls carry their index in the name, as in "Text1(0)", so the
 * prompt, box, close and cancel accessors build that name from their argument. The three grids
 * share one type and differ only by name.
 */
#pragma once

#include "main_window/reference/InscriptionGrid.h"
#include "main_window/reference/InscriptionReferenceWindow.h"
#include "tests/support/ControlLookup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace testsupport {

// The inscription reference window's controls, by their design names. The
// search tabs' boxes and prompts are index 0 (keyword) and 1 (word); the
// tab buttons index 0 to 2.
class InscriptionReferenceDriver
{
public:
    explicit InscriptionReferenceDriver(QWidget &window)
        : m_window(window)
    {
    }

    using Window = mainwindow::InscriptionReferenceWindow;
    // The lookup takes a char pointer, so the name is converted to Latin-1. The temporary byte
    // array lives until the full expression ends, which covers the lookup that uses the pointer.
    template <class Control>
    Control *find(const QString &name) const
    {
        return &testsupport::findControl<Control>(m_window, name.toLatin1().constData());
    }

    QTabWidget *tabs() const { return find<QTabWidget>(QStringLiteral("SSTab1")); }
    mainwindow::InscriptionGrid *list() const
    {
        return find<mainwindow::InscriptionGrid>(QStringLiteral("MSFlexGrid1"));
    }
    mainwindow::InscriptionGrid *keywordResults() const
    {
        return find<mainwindow::InscriptionGrid>(QStringLiteral("MSFlexGrid2"));
    }
    mainwindow::InscriptionGrid *wordResults() const
    {
        return find<mainwindow::InscriptionGrid>(QStringLiteral("MSFlexGrid3"));
    }
    QLabel *chosenCaption() const { return find<QLabel>(QStringLiteral("Label4")); }
    QLineEdit *chosenBox() const { return find<QLineEdit>(QStringLiteral("Text2")); }
    QLabel *searchPrompt(int index) const { return find<QLabel>(QStringLiteral("Label1(%1)").arg(index)); }
    QLineEdit *searchBox(int index) const { return find<QLineEdit>(QStringLiteral("Text1(%1)").arg(index)); }
    QPushButton *keywordSearch() const { return find<QPushButton>(QStringLiteral("Command1")); }
    QPushButton *wordSearch() const { return find<QPushButton>(QStringLiteral("Command2")); }
    // The tab argument picks one of the per-tab close buttons, numbered 0 to 2 like the tab
    // buttons.
    QPushButton *closeButton(int tab) const
    {
        return find<QPushButton>(QStringLiteral("Command4(%1)").arg(tab));
    }
    QPushButton *cancelButton(int tab) const
    {
        return find<QPushButton>(QStringLiteral("Command8(%1)").arg(tab));
    }

private:
    QWidget &m_window;
};

} // namespace testsupport
