/*
 * Builds the group box of two millimetre corrections, across and down. Each row is a label, a line
 * edit, a spinner and a unit label in one grid, and the caller supplies the object names of the
 * edits and spinners. The rows sit at grid rows 1 and 2, which leaves row 0 for addNote and row 3
 * for addNoteBelow, each note spanning all five columns.
 */
#include "page/printer/OffsetFrame.h"

#include "platform/ui/UpDown.h"
#include "page/printer/NamedControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using platform::UpDown;

namespace page {

namespace {

// The range both spinners allow, in millimetres.
constexpr int OffsetMin = -100;
constexpr int OffsetMax = 100;

QLineEdit *makeBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    // Wide enough for a sign and five digits, plus 12 pixels of padding.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-00000")) + 12);
    return box;
}

UpDown *makeSpinner(const QString &name, QLineEdit *box, QWidget *parent)
{
    auto *spinner = new UpDown(OffsetMin, OffsetMax, 1, 0, parent);
    spinner->setObjectName(name);
    // The buddy is the box the spinner writes its value into.
    spinner->setBuddy(box);
    return spinner;
}

} // namespace

OffsetFrame::OffsetFrame(const Names &names, QWidget *parent)
    : QGroupBox(QStringLiteral("出力位置の調整"), parent)
{
    auto *acrossLabel = namedControl<QLabel>(QStringLiteral("Label25"), QStringLiteral("横方向 右へ"), this);
    m_acrossBox = makeBox(names.across, this);
    auto *acrossSpinner = makeSpinner(names.acrossSpinner, m_acrossBox, this);
    auto *acrossUnit = namedControl<QLabel>(QStringLiteral("Label27"), QStringLiteral("㎜"), this);
    auto *downLabel = namedControl<QLabel>(QStringLiteral("Label26"), QStringLiteral("縦方向 下へ"), this);
    m_downBox = makeBox(names.down, this);
    auto *downSpinner = makeSpinner(names.downSpinner, m_downBox, this);
    auto *downUnit = namedControl<QLabel>(QStringLiteral("Label28"), QStringLiteral("㎜"), this);
    acrossLabel->setBuddy(m_acrossBox);
    downLabel->setBuddy(m_downBox);

    // Installed as the frame's own layout: addNote and addNoteBelow cast layout() back to
    // QGridLayout, so it must stay a grid.
    auto *grid = new QGridLayout(this);
    const QList<QWidget *> rows[2] = {{acrossLabel, m_acrossBox, acrossSpinner, acrossUnit},
                                      {downLabel, m_downBox, downSpinner, downUnit}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            grid->addWidget(rows[row][column], row + 1, column);
    }
    // The empty column 4 takes the spare width, so the four used columns keep their natural
    // widths; row 3 stretching keeps the rows packed at the top.
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(3, 1);
}

void OffsetFrame::addNote(QLabel *note)
{
    note->setParent(this);
    // Row 0 is left free by the constructor, so the note sits above both rows.
    static_cast<QGridLayout *>(layout())->addWidget(note, 0, 0, 1, 5);
}

void OffsetFrame::addNoteBelow(QLabel *note)
{
    note->setParent(this);
    // Row 3 is the stretching row, so the note below takes the spare height.
    static_cast<QGridLayout *>(layout())->addWidget(note, 3, 0, 1, 5);
}

} // namespace page
