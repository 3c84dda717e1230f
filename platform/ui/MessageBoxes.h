#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace platform {

// The program's message boxes: an icon, a title, a text and one of three
// sets of buttons with Japanese captions. Windows ask through this
// interface, so tests answer the boxes without a screen.
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct MessageBoxRequest
{
    MsgIcon icon = MsgIcon::None;
    QString title;
    QString text;
    MsgButtons buttons = MsgButtons::Ok;

    bool operator==(const MessageBoxRequest &) const = default;
};

// The answers a box offers, in the order its buttons stand; the first is
// the default button.
QList<MsgAnswer> answersOf(MsgButtons buttons);
// The caption of the button that gives an answer.
QString buttonCaption(MsgAnswer answer);
// What a box answers when it is dismissed without a button (Esc).
MsgAnswer dismissAnswer(MsgButtons buttons);

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Shows the box modal over owner and returns the button chosen.
    MsgAnswer ask(const MessageBoxRequest &box, QWidget *owner = nullptr);

    void tell(MsgIcon icon, const QString &title, const QString &text, QWidget *owner = nullptr);
    MsgAnswer askYesNo(MsgIcon icon, const QString &title, const QString &text,
                       QWidget *owner = nullptr);
    MsgAnswer askYesNoCancel(MsgIcon icon, const QString &title, const QString &text,
                             QWidget *owner = nullptr);

protected:
    virtual MsgAnswer present(const MessageBoxRequest &box, QWidget *owner) = 0;
};

// The boxes on screen.
class QtMessageBoxes : public MessageBoxes
{
protected:
    MsgAnswer present(const MessageBoxRequest &box, QWidget *owner) override;
};

} // namespace platform
