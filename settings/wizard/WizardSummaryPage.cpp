/*
 * Builds wizard page 5, a read-only view of what the program state holds: the wizard's font name,
 * the inscriptions, the grey ink and the registered sizes. The constructor lays out the four
 * framed controls in the body. Then loadStep fills them once from the state and adds the done note
 * to the heading band.
 */
#include "settings/wizard/WizardSummaryPage.h"

#include "core/ColorValue.h"
#include "core/ProgramState.h"
#include "platform/base/FontSubstitutes.h"
#include "settings/registration/SizeGrid.h"
#include "settings/wizard/HeadingBand.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using platform::FontSubstitutes;
using core::ColorValue;
using core::ProgramState;

namespace settings {

namespace {

// Wraps one control in a captioned group box with the given object name; adding the control to the
// box's layout makes the box its parent.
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

WizardSummaryPage::WizardSummaryPage(settings::WizardServices services)
    : WizardPageFrame(std::move(services), settings::WizardPage::Summary)
{
    createControls();
    loadStep();
}

void WizardSummaryPage::createControls()
{
    // The controls are made without a parent; framed() gives each one its group box.
    m_fontBox = new QLineEdit;
    m_fontBox->setObjectName(QStringLiteral("Text2"));
    m_fontBox->setReadOnly(true);
    m_inscriptionList = new QListWidget;
    m_inscriptionList->setObjectName(QStringLiteral("List2"));
    QFont listFont(FontSubstitutes::resolveFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    listFont.setPointSizeF(11.25);
    m_inscriptionList->setFont(listFont);
    m_inkBox = new QLineEdit;
    m_inkBox->setObjectName(QStringLiteral("Text7"));
    m_inkBox->setReadOnly(true);
    m_inkBox->setAutoFillBackground(true);
    m_sizeGrid = new QTableWidget;
    m_sizeGrid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_sizeGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row numbers are hidden and cells cannot be edited, so the grid only displays.
    m_sizeGrid->verticalHeader()->setVisible(false);

    QGroupBox *fontFrame = framed(body(), "Frame1", QStringLiteral("登録された書体（フォント）"), m_fontBox);
    QGroupBox *inscriptionFrame
        = framed(body(), "Frame2", QStringLiteral("登録された表書き(&A)"), m_inscriptionList);
    QGroupBox *inkFrame = framed(body(), "Frame3", QStringLiteral("登録された薄墨印刷の文字色"), m_inkBox);
    QGroupBox *sizeFrame = framed(body(), "Frame4", QStringLiteral("登録された短冊サイズ(&S)"), m_sizeGrid);

    auto *grid = new QGridLayout(body());
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(fontFrame, 0, 0);
    grid->addWidget(inkFrame, 1, 0);
    // The inscription list spans rows 0 and 1 of column 1, beside the font and ink boxes; the size
    // grid spans both columns of row 2, the only row that stretches.
    grid->addWidget(inscriptionFrame, 0, 1, 2, 1);
    grid->addWidget(sizeFrame, 2, 0, 1, 2);
    grid->setRowStretch(2, 1);
}

void WizardSummaryPage::loadStep()
{
    const ProgramState &state = services().state;
    m_fontBox->setText(state.wizardFontName);
    // Inscriptions are listed in the state's order, one item each.
    for (int i = 0; i < state.inscriptions.count(); ++i)
        m_inscriptionList->addItem(state.inscriptions.at(i));
    fillSizeGrid();
    // The box shows the colour, not a text; its background is the grey ink.
    QPalette ink = m_inkBox->palette();
    // The stored colour goes through ColorValue::toQRgb before it becomes the Base role, the
    // colour a line edit paints behind its text.
    ink.setColor(QPalette::Base, QColor::fromRgb(ColorValue::toQRgb(state.grayInkColor)));
    m_inkBox->setPalette(ink);
    headingBand().addNote(DoneNote);
}

// The settings dialog's size grid, filled from a counter of its own: the
// main window's current size stays as it is.
void WizardSummaryPage::fillSizeGrid()
{
    registration::SizeGrid::fill(*m_sizeGrid, services().state.sizes);
}

} // namespace settings
