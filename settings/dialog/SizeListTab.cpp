#include "settings/dialog/SizeListTab.h"

#include "core/ProgramState.h"
#include "platform/base/Cp932.h"
#include "core/MainWindowLink.h"
#include "settings/SettingsNamespace.h"
#include "settings/dialog/DialogControls.h"
#include "settings/registration/SizeRegistration.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace settings {

using namespace dialogcontrols;

namespace {

const QStringList GridHeaders{
    QStringLiteral("　短冊サイズ名　　　"), QStringLiteral("　使用するひな形　　"),
    QStringLiteral("　短冊サイズ（横）　"), QStringLiteral("　短冊サイズ（縦）　"),
    QStringLiteral("　　　　　　　　"),
};

const QString ConfirmTitle = QStringLiteral("確認");

} // namespace

SizeListTab::SizeListTab(SettingsDialogServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    auto *frame = new QGroupBox(QStringLiteral("登録された短冊サイズ(&S)"), this);
    auto *grid = new QGridLayout(frame);
    MSFlexGrid1 = make<QTableWidget>(frame, QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->verticalHeader()->setVisible(false);
    grid->addWidget(MSFlexGrid1, 0, 0, 1, 4);

    Text3 = make<QLineEdit>(frame, QStringLiteral("Text3"));
    Text6 = make<QLineEdit>(frame, QStringLiteral("Text6"));
    Text9 = make<QLineEdit>(frame, QStringLiteral("Text9"));
    grid->addWidget(label(frame, QStringLiteral("短冊サイズ名"), Text3), 1, 0);
    grid->addWidget(Text3, 1, 1, 1, 2);
    grid->addWidget(label(frame, QStringLiteral("短冊サイズ（横）"), Text6), 2, 0);
    grid->addWidget(Text6, 2, 1);
    grid->addWidget(label(frame, QStringLiteral("mm")), 2, 2);
    grid->addWidget(label(frame, QStringLiteral("短冊サイズ（縦）"), Text9), 3, 0);
    grid->addWidget(Text9, 3, 1);
    grid->addWidget(label(frame, QStringLiteral("mm")), 3, 2);

    Command16 = make<QPushButton>(frame, QStringLiteral("Command16"), QStringLiteral("変更(&C)"));
    Command21 = make<QPushButton>(frame, QStringLiteral("Command21"), QStringLiteral("削除(&K)"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(Command16);
    buttons->addWidget(Command21);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 3, 3, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, &SizeListTab::msFlexGrid1Click);
    connect(Command16, &QPushButton::clicked, this, &SizeListTab::command16Click);
    connect(Command21, &QPushButton::clicked, this, &SizeListTab::command21Click);
}

void SizeListTab::RefreshSizeGrid()
{
    const RegisteredSizeTable &sizes = m_services.state.sizes;
    MSFlexGrid1->clear();
    MSFlexGrid1->setColumnCount(GridHeaders.size());
    MSFlexGrid1->setHorizontalHeaderLabels(GridHeaders);
    MSFlexGrid1->setRowCount(sizes.count());
    for (int entry = 0; entry < sizes.count(); ++entry) {
        const RegisteredSize &size = sizes.at(entry);
        const QStringList cells{size.style(NameStyle::OneLine).SizeName,
                                size.style(NameStyle::OneLine).KindName, QString::number(size.WidthMm),
                                QString::number(size.HeightMm), QString()};
        for (int column = 0; column < cells.size(); ++column)
            MSFlexGrid1->setItem(entry, column, new QTableWidgetItem(cells.at(column)));
    }
    MSFlexGrid1->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    Text3->clear();
    Text6->clear();
    Text9->clear();
}

void SizeListTab::msFlexGrid1Click()
{
    const int entry = MSFlexGrid1->currentRow();
    const RegisteredSizeTable &sizes = m_services.state.sizes;
    if (entry < 0 || entry >= sizes.count())
        return;
    const RegisteredSize &size = sizes.at(entry);
    Text3->setText(size.style(NameStyle::OneLine).SizeName);
    Text6->setText(QString::number(size.WidthMm));
    Text9->setText(QString::number(size.HeightMm));
}

bool SizeListTab::requireName()
{
    if (!Text3->text().isEmpty())
        return true;
    refuse(m_services.messages, QStringLiteral("短冊サイズ名を入力してください。"), this);
    return false;
}

// The entry changed is the grid's current row, whatever the name box says.
void SizeListTab::command16Click()
{
    if (!requireName())
        return;
    // Checked, compared and shown as the data file will give it back.
    Text3->setText(cp932::storedForm(Text3->text()));
    if (Text6->text().isEmpty() || Text9->text().isEmpty()) {
        refuse(m_services.messages, QStringLiteral("短冊サイズを入力してください。"), this);
        return;
    }
    RegisteredSizeTable &sizes = m_services.state.sizes;
    const int entry = MSFlexGrid1->currentRow();
    const bool rowCurrent = entry >= 0 && entry < sizes.count();
    if (rowCurrent) {
        if (const auto refusal
            = registration::refuseSizeChange(sizes, entry, Text3->text(), Text6->text(), Text9->text())) {
            refuse(m_services.messages, *refusal, this);
            return;
        }
    }
    if (!confirm(m_services.messages, ConfirmTitle, QStringLiteral("登録内容を変更します。よろしいですか？"),
                 this))
        return;
    if (rowCurrent)
        registration::ChangeRegisteredSize(sizes, entry, Text3->text(), Text6->text(), Text9->text());
    emit sizesChanged();
}

// The size deleted is the one named in the box, whichever row is current.
void SizeListTab::command21Click()
{
    if (!requireName())
        return;
    RegisteredSizeTable &sizes = m_services.state.sizes;
    const QString name = Text3->text();
    const int entry = registration::FindSizeByName(sizes, name);
    if (entry >= sizes.count()) {
        refuse(m_services.messages, registration::SizeDataNotFound, this);
        return;
    }
    if (!confirm(m_services.messages, ConfirmTitle,
                 QStringLiteral("短冊サイズ：") + name + QStringLiteral("を削除します。よろしいですか？"),
                 this))
        return;
    registration::RemoveRegisteredSize(sizes, entry);
    emit sizesChanged();
}

} // namespace settings
