#include "page/printer/OffsetFrame.h"

#include "platform/ui/UpDown.h"
#include "page/printer/NamedControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using platform::UpDown;

namespace page {

namespace {

constexpr int OffsetMin = -100;
constexpr int OffsetMax = 100;

QLineEdit *makeBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-00000")) + 12);
    return box;
}

UpDown *makeSpinner(const QString &name, QLineEdit *box, QWidget *parent)
{
    auto *spinner = new UpDown(OffsetMin, OffsetMax, 1, 0, parent);
    spinner->setObjectName(name);
    spinner->setBuddy(box);
    return spinner;
}

} // namespace

OffsetFrame::OffsetFrame(const Names &names, QWidget *parent)
    : QGroupBox(QStringLiteral("出力位置の調整"), parent)
{
    Label25 = namedControl<QLabel>(QStringLiteral("Label25"), QStringLiteral("横方向 右へ"), this);
    across = makeBox(names.across, this);
    acrossSpinner = makeSpinner(names.acrossSpinner, across, this);
    Label27 = namedControl<QLabel>(QStringLiteral("Label27"), QStringLiteral("㎜"), this);
    Label26 = namedControl<QLabel>(QStringLiteral("Label26"), QStringLiteral("縦方向 下へ"), this);
    down = makeBox(names.down, this);
    downSpinner = makeSpinner(names.downSpinner, down, this);
    Label28 = namedControl<QLabel>(QStringLiteral("Label28"), QStringLiteral("㎜"), this);
    Label25->setBuddy(across);
    Label26->setBuddy(down);

    auto *grid = new QGridLayout(this);
    const QList<QWidget *> rows[2] = {{Label25, across, acrossSpinner, Label27}, {Label26, down, downSpinner, Label28}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            grid->addWidget(rows[row][column], row + 1, column);
    }
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(3, 1);
}

void OffsetFrame::addNote(QLabel *note)
{
    note->setParent(this);
    static_cast<QGridLayout *>(layout())->addWidget(note, 0, 0, 1, 5);
}

void OffsetFrame::addNoteBelow(QLabel *note)
{
    note->setParent(this);
    static_cast<QGridLayout *>(layout())->addWidget(note, 3, 0, 1, 5);
}

} // namespace page
