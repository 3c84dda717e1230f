#pragma once

#include "page/editor/EditorDialogs.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace page {

// The editor's font dialog: a face from the printer's fonts and the colour
// of the text. It opens with the values of its last use.
class EditorFontDialog : public QDialog
{
    Q_OBJECT

public:
    EditorFontDialog(const QStringList &fontNames, const FontDialogValues &start, QWidget *parent = nullptr);

    FontDialogValues values() const;

private:
    void showColor();
    void pickColor();

    QComboBox *m_face = nullptr;
    QPushButton *m_colorButton = nullptr;
    QRgb m_color;
};

} // namespace page
