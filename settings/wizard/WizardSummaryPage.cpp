#include "settings/wizard/WizardSummaryPage.h"

#include "core/ColorValue.h"
#include "core/ProgramState.h"
#include "platform/base/FontSubstitutes.h"
#include "settings/SettingsNamespace.h"
#include "settings/wizard/HeadingBand.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace settings {

namespace {

template <class Control>
QGroupBox *framed(QWidget *parent, const char *frameName, const QString &caption, Control *control)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(frameName));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(control);
    return frame;
}

} // namespace

const QStringList &WizardSummaryPage::gridHeadings()
{
    static const QStringList headings{
        QStringLiteral("　短冊サイズ名　　　"), QStringLiteral("　使用するひな形　　"),
        QStringLiteral("　短冊サイズ（横）　"), QStringLiteral("　短冊サイズ（縦）　"),
        QStringLiteral("　　　　　　　　")};
    return headings;
}

WizardSummaryPage::WizardSummaryPage(settings::WizardServices services)
    : WizardPageFrame(std::move(services), settings::WizardPage::Summary)
{
    Command2 = backButton();
    Command1 = nextButton();
    createControls();
    loadStep();
}

void WizardSummaryPage::createControls()
{
    Text2 = new QLineEdit;
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    List2 = new QListWidget;
    List2->setObjectName(QStringLiteral("List2"));
    QFont listFont(fonts::resolveFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    listFont.setPointSizeF(11.25);
    List2->setFont(listFont);
    Text7 = new QLineEdit;
    Text7->setObjectName(QStringLiteral("Text7"));
    Text7->setReadOnly(true);
    Text7->setAutoFillBackground(true);
    MSFlexGrid1 = new QTableWidget;
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->verticalHeader()->setVisible(false);

    Frame1 = framed(body(), "Frame1", QStringLiteral("登録された書体（フォント）"), Text2);
    Frame2 = framed(body(), "Frame2", QStringLiteral("登録された表書き(&A)"), List2);
    Frame3 = framed(body(), "Frame3", QStringLiteral("登録された薄墨印刷の文字色"), Text7);
    Frame4 = framed(body(), "Frame4", QStringLiteral("登録された短冊サイズ(&S)"), MSFlexGrid1);

    auto *grid = new QGridLayout(body());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(Frame1, 0, 0);
    grid->addWidget(Frame3, 1, 0);
    grid->addWidget(Frame2, 0, 1, 2, 1);
    grid->addWidget(Frame4, 2, 0, 1, 2);
    grid->setRowStretch(2, 1);
}

void WizardSummaryPage::loadStep()
{
    const ProgramState &state = services().state;
    Text2->setText(state.WizardFontName);
    for (int i = 0; i < state.inscriptions.count(); ++i)
        List2->addItem(state.inscriptions.at(i));
    fillSizeGrid();
    // The box shows the colour, not a text; its background is the grey ink.
    QPalette ink = Text7->palette();
    ink.setColor(QPalette::Base, QColor::fromRgb(colorvalue::toQRgb(state.GrayInkColor)));
    Text7->setPalette(ink);
    Picture1->addNote(DoneNote);
}

// The columns of the settings dialog's size grid: name, kind, width and
// height, and an empty fifth. A counter of its own: the main window's
// current size stays as it is.
void WizardSummaryPage::fillSizeGrid()
{
    MSFlexGrid1->clear();
    MSFlexGrid1->setColumnCount(gridHeadings().size());
    MSFlexGrid1->setHorizontalHeaderLabels(gridHeadings());
    MSFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const RegisteredSizeTable &sizes = services().state.sizes;
    MSFlexGrid1->setRowCount(sizes.count());
    for (int row = 0; row < sizes.count(); ++row) {
        const RegisteredSize &size = sizes.at(row);
        const SizeStyleSetting &oneLine = size.style(NameStyle::OneLine);
        const QString cells[] = {oneLine.SizeName, oneLine.KindName, QString::number(size.WidthMm),
                                 QString::number(size.HeightMm), QString()};
        for (int column = 0; column < 5; ++column)
            MSFlexGrid1->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

} // namespace settings
