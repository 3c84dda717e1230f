#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace mainwindow {

// What the four input forms share: a fixed caption without maximise and
// minimise boxes, centred on the screen, owned by the main window, Enter
// moving on like Tab, and the two buttons at the right. "OK" (Command1)
// hides the form, whose entries stay in force for every later preview and
// job; "ｷｬﾝｾﾙ" (Command2), Esc and the close box unload it, and its entries
// are lost: the window registry destroys it and the next touch makes it
// anew with its design contents.
class InputFormDialog : public QDialog
{
    Q_OBJECT

public:
    // Esc: as "ｷｬﾝｾﾙ".
    void reject() override;

signals:
    // A small picture button asks for the enlarged view of its box's text.
    void enlargedViewRequested(const QString &text);

protected:
    InputFormDialog(QWidget *owner, const QString &caption);

    // Places the two buttons at the right edge, from the given top (twips).
    void createButtons(double left, double top);
    // The form's size in twips, fixed.
    void setSizeTwips(double width, double height);
    // Widens the frames whose captions the desktop's font would cut, and
    // the form with them; the last step of a form's construction.
    void fitCaptionsToText();
    // A small picture button that opens the enlarged view of a box's text.
    void connectEnlargedView(QToolButton *button, QLineEdit *box);

    // "OK": the form's own steps, then hidden.
    virtual void okClick();
    // What the form does as it unloads, whatever unloads it.
    virtual void unloadStep() { }

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_centred = false;
    QPushButton *m_okButton = nullptr;     // Command1
    QPushButton *m_cancelButton = nullptr; // Command2
};

} // namespace mainwindow
