/*
 * Shows the shared size table in a read-only grid and lets a size be changed or deleted through a
 * name box and two millimetre boxes. Clicking a row copies that entry into the boxes. 変更 rewrites
 * the entry at the grid's current row, and 削除 removes the entry found by the typed name, each
 * after a confirmation. Both write straight into the shared table and then emit sizesChanged,
 * leaving the refilling of lists to whoever listens.
 */
#include "settings/dialog/SizeListTab.h"

#include "core/MainWindowLink.h"
#include "core/ProgramState.h"
#include "platform/base/Cp932.h"
#include "settings/controls/DialogControls.h"
#include "settings/registration/SizeGrid.h"
#include "settings/registration/SizeRegistration.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using platform::Cp932;
using core::NameStyle;
using core::RegisteredSize;
using core::RegisteredSizeTable;

namespace settings {

namespace {

// The title of both confirmation questions, the one for a change and the one for a deletion.
const QString ConfirmTitle = QStringLiteral("確認");

} // namespace

SizeListTab::SizeListTab(SettingsDialogServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    auto *frame = new QGroupBox(QStringLiteral("登録された短冊サイズ(&S)"), this);
    auto *grid = new QGridLayout(frame);
    m_sizeGrid = DialogControls::make<QTableWidget>(frame, QStringLiteral("MSFlexGrid1"));
    // Read-only, whole rows and one at a time: the grid only chooses which entry the boxes and 変更
    // work on.
    m_sizeGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sizeGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sizeGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sizeGrid->verticalHeader()->setVisible(false);
    grid->addWidget(m_sizeGrid, 0, 0, 1, 4);

    m_nameBox = DialogControls::make<QLineEdit>(frame, QStringLiteral("Text3"));
    m_widthBox = DialogControls::make<QLineEdit>(frame, QStringLiteral("Text6"));
    m_heightBox = DialogControls::make<QLineEdit>(frame, QStringLiteral("Text9"));
    grid->addWidget(DialogControls::label(frame, QStringLiteral("短冊サイズ名"), m_nameBox), 1, 0);
    grid->addWidget(m_nameBox, 1, 1, 1, 2);
    grid->addWidget(DialogControls::label(frame, QStringLiteral("短冊サイズ（横）"), m_widthBox), 2, 0);
    grid->addWidget(m_widthBox, 2, 1);
    grid->addWidget(DialogControls::label(frame, QStringLiteral("mm")), 2, 2);
    grid->addWidget(DialogControls::label(frame, QStringLiteral("短冊サイズ（縦）"), m_heightBox), 3, 0);
    grid->addWidget(m_heightBox, 3, 1);
    grid->addWidget(DialogControls::label(frame, QStringLiteral("mm")), 3, 2);

    m_changeButton
        = DialogControls::make<QPushButton>(frame, QStringLiteral("Command16"), QStringLiteral("変更(&C)"));
    m_deleteButton
        = DialogControls::make<QPushButton>(frame, QStringLiteral("Command21"), QStringLiteral("削除(&K)"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_changeButton);
    buttons->addWidget(m_deleteButton);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 3, 3, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    // rowClicked takes no arguments and reads the grid's current row instead of the clicked cell.
    connect(m_sizeGrid, &QTableWidget::cellClicked, this, &SizeListTab::rowClicked);
    connect(m_changeButton, &QPushButton::clicked, this, &SizeListTab::changeSize);
    connect(m_deleteButton, &QPushButton::clicked, this, &SizeListTab::deleteSize);
}

void SizeListTab::refreshSizeGrid()
{
    // The grid is rebuilt from the shared table because rowClicked and changeSize use its row
    // numbers as table indexes. The boxes are emptied so that no entry from before the refill
    // stays shown.
    registration::SizeGrid::fill(*m_sizeGrid, m_services.state.sizes);
    m_nameBox->clear();
    m_widthBox->clear();
    m_heightBox->clear();
}

void SizeListTab::rowClicked()
{
    const int entry = m_sizeGrid->currentRow();
    const RegisteredSizeTable &sizes = m_services.state.sizes;
    // Guards against an empty grid or a row past the table's end; in that case the boxes keep
    // whatever text they had.
    if (entry < 0 || entry >= sizes.count())
        return;
    const RegisteredSize &size = sizes.at(entry);
    // The name shown is the one-line name style's size name, not a name shared by every style.
    m_nameBox->setText(size.style(NameStyle::OneLine).sizeName);
    m_widthBox->setText(QString::number(size.widthMm));
    m_heightBox->setText(QString::number(size.heightMm));
}

bool SizeListTab::requireName()
{
    // Shared by change and delete: an empty name box brings a refusal message and stops the action
    // before any lookup.
    if (!m_nameBox->text().isEmpty())
        return true;
    DialogControls::refuse(m_services.messages, QStringLiteral("短冊サイズ名を入力してください。"), this);
    return false;
}

// The entry changed is the grid's current row, whatever the name box says.
void SizeListTab::changeSize()
{
    if (!requireName())
        return;
    // Checked, compared and shown as the data file will give it back.
    m_nameBox->setText(Cp932::storedForm(m_nameBox->text()));
    // Only emptiness is checked here; whether the texts are acceptable sizes is left to
    // refuseSizeChange.
    if (m_widthBox->text().isEmpty() || m_heightBox->text().isEmpty()) {
        DialogControls::refuse(m_services.messages, QStringLiteral("短冊サイズを入力してください。"), this);
        return;
    }
    RegisteredSizeTable &sizes = m_services.state.sizes;
    const int entry = m_sizeGrid->currentRow();
    // rowCurrent decides both whether refuseSizeChange is consulted and whether the entry is
    // rewritten.
    const bool rowCurrent = entry >= 0 && entry < sizes.count();
    if (rowCurrent) {
        if (const auto refusal = registration::refuseSizeChange(sizes, entry, m_nameBox->text(),
                                                                m_widthBox->text(), m_heightBox->text())) {
            DialogControls::refuse(m_services.messages, *refusal, this);
            return;
        }
    }
    // Asked only after every check has passed, so No leaves the table untouched, though the name
    // box already holds its stored form.
    if (!DialogControls::confirm(m_services.messages, ConfirmTitle,
                                 QStringLiteral("登録内容を変更します。よろしいですか？"), this))
        return;
    if (rowCurrent)
        registration::changeRegisteredSize(sizes, entry, m_nameBox->text(), m_widthBox->text(),
                                           m_heightBox->text());
    // Emitted after the table has been updated, so listeners read the new contents.
    emit sizesChanged();
}

// The size deleted is the one named in the box, whichever row is current.
void SizeListTab::deleteSize()
{
    if (!requireName())
        return;
    RegisteredSizeTable &sizes = m_services.state.sizes;
    const QString name = m_nameBox->text();
    // A result at or past the count is treated as not found, so a name that matches no entry is
    // refused with DataNotFound before any question is asked.
    const int entry = registration::findSizeByName(sizes, name);
    if (entry >= sizes.count()) {
        DialogControls::refuse(m_services.messages, registration::DataNotFound, this);
        return;
    }
    if (!DialogControls::confirm(
            m_services.messages, ConfirmTitle,
            QStringLiteral("短冊サイズ：") + name + QStringLiteral("を削除します。よろしいですか？"), this))
        return;
    // Removed only after Yes, at the index that was found before the question was asked.
    registration::removeRegisteredSize(sizes, entry);
    emit sizesChanged();
}

} // namespace settings
