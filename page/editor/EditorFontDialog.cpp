/*
 * Builds a small modal form with an editable face box, filled from the given font names, and a
 * button that both shows and picks the text colour. m_color holds the colour between picks, and
 * showColor repaints the button from it, so each change to m_color is followed by showColor.
 * values() reads the face box's current text and m_color, and the caller reads it after exec
 * returns Accepted.
 */
#include "page/editor/EditorFontDialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace page {

EditorFontDialog::EditorFontDialog(const QStringList &fontNames, const FontDialogValues &start, QWidget *parent)
    : QDialog(parent)
    , m_color(start.color)
{
    setWindowTitle(QStringLiteral("フォント"));
    m_face = new QComboBox(this);
    m_face->setObjectName(QStringLiteral("FontName"));
    // An editable box with NoInsert lets the user type a face that is not in the list; the typed
    // name is returned but never added to the list.
    m_face->setEditable(true);
    m_face->setInsertPolicy(QComboBox::NoInsert);
    m_face->addItems(fontNames);
    // The starting face is shown even when it is not among fontNames.
    m_face->setEditText(start.fontName);

    m_colorButton = new QPushButton(this);
    m_colorButton->setObjectName(QStringLiteral("FontColor"));
    connect(m_colorButton, &QPushButton::clicked, this, &EditorFontDialog::pickColor);
    showColor();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("ｷｬﾝｾﾙ"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("フォント名(&F):"), m_face);
    form->addRow(QStringLiteral("色(&C):"), m_colorButton);
    form->addRow(buttons);
}

FontDialogValues EditorFontDialog::values() const
{
    return {m_face->currentText(), m_color};
}

void EditorFontDialog::showColor()
{
    QPalette palette = m_colorButton->palette();
    palette.setColor(QPalette::Button, QColor(m_color));
    m_colorButton->setPalette(palette);
    m_colorButton->setAutoFillBackground(true);
    // The button's text is the colour in #rrggbb form: black shows as "#000000".
    m_colorButton->setText(QColor(m_color).name());
}

void EditorFontDialog::pickColor()
{
    const QColor chosen = QColorDialog::getColor(QColor(m_color), this);
    // A cancelled picker keeps the previous colour and leaves the button as it was.
    if (!chosen.isValid())
        return;
    m_color = chosen.rgb();
    showColor();
}

} // namespace page
