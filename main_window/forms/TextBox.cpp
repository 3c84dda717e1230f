#include "main_window/forms/TextBox.h"

#include "layout/LayoutText.h"

#include <QValidator>

using layout::LayoutText;

namespace mainwindow {

namespace {

// Validates every edit before the box shows it.
class MaxLengthValidator : public QValidator
{
public:
    explicit MaxLengthValidator(TextBox &box)
        : QValidator(&box)
        , m_box(box)
    {
    }

    State validate(QString &input, int &) const override
    {
        return m_box.accepts(input) ? Acceptable : Invalid;
    }

private:
    TextBox &m_box;
};

} // namespace

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new MaxLengthValidator(*this));
    // The validator sees the edited text only; the text before it is kept here.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_accepted = text; });
}

bool TextBox::accepts(const QString &edited) const
{
    if (m_maxLength <= 0)
        return true;
    const qsizetype length = LayoutText::characterCount(edited);
    return length <= m_maxLength || length <= LayoutText::characterCount(m_accepted);
}

} // namespace mainwindow
