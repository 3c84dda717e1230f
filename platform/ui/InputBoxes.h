#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace platform {

// The program's input boxes: a prompt, a title and a default text; the
// answer is the text typed, or the empty text on Cancel. Windows ask
// through this interface, so tests answer the boxes without a screen.
struct InputBoxRequest
{
    QString prompt;
    QString title;
    QString defaultText;

    bool operator==(const InputBoxRequest &) const = default;
};

class InputBoxes
{
public:
    virtual ~InputBoxes() = default;
    virtual QString ask(const InputBoxRequest &box, QWidget *owner = nullptr) = 0;
};

// The boxes on screen, with Japanese button captions.
class QtInputBoxes : public InputBoxes
{
public:
    QString ask(const InputBoxRequest &box, QWidget *owner = nullptr) override;
};

// Input boxes for tests: each box takes the next scripted answer and is
// recorded; a box with no answer left is cancelled (the empty text).
class ScriptedInputBoxes : public InputBoxes
{
public:
    void script(const QList<QString> &answers) { m_answers.append(answers); }
    const QList<InputBoxRequest> &asked() const { return m_asked; }
    QString ask(const InputBoxRequest &box, QWidget *owner = nullptr) override;

private:
    QList<QString> m_answers;
    QList<InputBoxRequest> m_asked;
};

} // namespace platform
