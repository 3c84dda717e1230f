/*
 * Builds the labels and list boxes the settings dialogs share, and fits their windows to the
 * screen. Labels are coloured through one palette helper, list boxes are sized by a count of
 * characters rather than by their entries, and messages go through the MessageBoxes passed in.
 * screenFittedArea wraps a window's contents; fitAreaToScreen then runs once the window has its
 * layout, so that the window's minimum size can be measured.
 */
#include "settings/controls/DialogControls.h"

#include "core/CommonTexts.h"
#include "platform/base/FontSubstitutes.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ScreenFit.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>

using platform::FontSubstitutes;
using platform::MessageBoxes;
using platform::MsgAnswer;
using platform::MsgIcon;
using platform::ScreenFit;
using core::CommonTexts;

namespace settings {

QLabel *DialogControls::label(QWidget *parent, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

namespace {

// Only the text colour changes, through the WindowText role; long text wraps onto more lines.
QLabel *coloured(QWidget *parent, const QString &text, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setWordWrap(true);
    return label;
}

} // namespace

QLabel *DialogControls::warning(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = coloured(parent, text, QColor(0xFF, 0, 0));
    label->setObjectName(name);
    label->setVisible(false);
    return label;
}

QLabel *DialogControls::hint(QWidget *parent, const QString &text)
{
    return coloured(parent, text, QColor(0, 0, 0xC0));
}

QLabel *DialogControls::doneLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    bold.setPointSize(9);
    label->setFont(bold);
    label->setVisible(false);
    return label;
}

void DialogControls::keepDesignedWidth(QComboBox *box, int characters)
{
    // The width comes from the minimum contents length, not from the longest entry.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(characters);
}

void DialogControls::addKeepingText(QComboBox *box, const QString &entry)
{
    // The shown text is read before addItem and written back after it.
    const QString shown = box->currentText();
    box->addItem(entry);
    box->setEditText(shown);
}

void DialogControls::takeNoWidth(QWidget *widget)
{
    // Only the horizontal policy changes; the vertical one is kept.
    widget->setSizePolicy(QSizePolicy::Ignored, widget->sizePolicy().verticalPolicy());
}

QFont DialogControls::japaneseFont(const QString &faceName, double points)
{
    QFont font(FontSubstitutes::resolveFamily(faceName));
    font.setPointSizeF(points);
    return font;
}

void DialogControls::refuse(MessageBoxes &messages, const QString &text, QWidget *owner)
{
    messages.tell(MsgIcon::Critical, CommonTexts::InputCheckTitle, text, owner);
}

bool DialogControls::confirm(MessageBoxes &messages, const QString &title, const QString &text,
                             QWidget *owner)
{
    // No and Cancel both give false.
    return messages.askYesNoCancel(MsgIcon::Information, title, text, owner) == MsgAnswer::Yes;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = ScreenFit::frameMargins(*window);
    // The size is cut to the room the screen leaves once the frame is counted, so a window too big
    // for the screen shrinks before it is centred.
    const QSize size = window->size().boundedTo(ScreenFit::room(available, frame));
    window->setGeometry(ScreenFit::centred(size, frame, available));
}

QScrollArea *screenFittedArea(QWidget *window, QWidget *contents)
{
    auto *area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("screenFittedArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    return area;
}

void fitAreaToScreen(QScrollArea *area, QWidget *window)
{
    const QSize wanted = area->widget()->sizeHint();
    area->setMinimumSize(wanted);
    // Activating the layout first makes minimumSizeHint take in the area's new minimum.
    if (window->layout())
        window->layout()->activate();
    if (const QScreen *screen = window->screen()) {
        const QSize room = ScreenFit::room(screen->availableGeometry(), ScreenFit::frameMargins(*window));
        // How far the window's minimum passes the room: wanted 600×800, room 1000×700 and a
        // minimum of 640×850 give (-360, 150), clamped to (0, 150), so the area keeps 600 wide,
        // shrinks to 650 high and scrolls.
        const QSize beyond = window->minimumSizeHint() - room;
        area->setMinimumSize(wanted - beyond.expandedTo(QSize(0, 0)));
    }
    window->adjustSize();
}

} // namespace settings
