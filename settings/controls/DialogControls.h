#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <utility>

class QComboBox;
class QLabel;
class QScrollArea;

namespace platform {
class MessageBoxes;
} // namespace platform

namespace settings {

// Helpers the settings dialog's tabs, the wizard's pages and the
// registration panels build and talk with: each control
// carries its design name as object name.
class DialogControls
{
public:
    template <class W, class... Args>
    static W *make(QWidget *parent, const QString &name, Args &&...args)
    {
        auto *widget = new W(std::forward<Args>(args)..., parent);
        widget->setObjectName(name);
        return widget;
    }

    // A label whose access key moves the focus to its buddy.
    static QLabel *label(QWidget *parent, const QString &text, QWidget *buddy = nullptr);
    // A hidden warning in red, or a hint in dark blue.
    static QLabel *warning(QWidget *parent, const QString &name, const QString &text);
    static QLabel *hint(QWidget *parent, const QString &text);
    // The hidden bold label that says a registration is done.
    static QLabel *doneLabel(QWidget *parent, const QString &name, const QString &text = {});

    // A list of names keeps its designed width whatever their length: a long
    // name shows cut in the box rather than widening the window off the screen.
    static void keepDesignedWidth(QComboBox *box, int characters = 16);
    // Adds an entry to a list the user types into and keeps the text it shows:
    // Qt would make the first entry added the current one.
    static void addKeepingText(QComboBox *box, const QString &entry);
    // A label that shows a registered name takes no width of its own.
    static void takeNoWidth(QWidget *widget);

    // A font of the program's Japanese faces at a size in points.
    static QFont japaneseFont(const QString &faceName, double points);

    // The refusal box: critical icon, title "入力事項の確認", OK.
    static void refuse(platform::MessageBoxes &messages, const QString &text, QWidget *owner);
    // A question box with Yes/No/Cancel: true only for Yes.
    static bool confirm(platform::MessageBoxes &messages, const QString &title, const QString &text,
                        QWidget *owner);

    DialogControls() = delete;
};

// Centres a window, its frame included, on the screen it stands on, no
// larger than the screen's available area.
void centreOnScreen(QWidget *window);

// A window's contents in an area that scrolls only where the screen is too
// small for them (a large desktop scale on a small screen).
QScrollArea *screenFittedArea(QWidget *window, QWidget *contents);
// Gives the area its contents' whole size where the screen has room for the
// window and its frame, and no more than the room there is.
void fitAreaToScreen(QScrollArea *area, QWidget *window);

} // namespace settings
