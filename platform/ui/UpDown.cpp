/*
 * Holds the spinner's value. Clicks on the arrows go through stepUp or stepDown to stepBy, which
 * clamps the new value. After construction, every change, including those from setRange and the
 * buddy box, ends in setValue, the only place the value changes and changed() is emitted.
 */
#include "platform/ui/UpDown.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

UpDown::UpDown(int minimum, int maximum, int step, int value, QWidget *parent)
    : QWidget(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_step(step)
    , m_value(std::clamp(value, minimum, maximum))
{
    m_up = new QToolButton(this);
    m_up->setObjectName(QStringLiteral("up"));
    m_up->setArrowType(Qt::UpArrow);
    m_up->setAutoRepeat(true);
    m_down = new QToolButton(this);
    m_down->setObjectName(QStringLiteral("down"));
    m_down->setArrowType(Qt::DownArrow);
    m_down->setAutoRepeat(true);
    for (QToolButton *button : {m_up, m_down}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFixedWidth(16);
    }
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_up);
    column->addWidget(m_down);
}

bool UpDown::setValue(int value)
{
    if (value < m_minimum || value > m_maximum)
        return false;
    if (value != m_value) {
        m_value = value;
        emit changed(m_value);
    }
    return true;
}

void UpDown::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    // The clamped value is always in range, so setValue succeeds and emits only when the value
    // actually moved.
    setValue(std::clamp(m_value, minimum, maximum));
}

void UpDown::setBuddy(QLineEdit *box)
{
    connect(this, &UpDown::changed, box, [box](int value) { box->setText(QString::number(value)); });
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) {
        bool whole = false;
        const int typed = text.toInt(&whole);
        if (!whole)
            return;
        // Blocked so that changed() does not write back into the box while the user types: "007"
        // sets the value to 7 and the box keeps "007".
        const QSignalBlocker quiet(this);
        setValue(typed);
    });
}

void UpDown::stepUp()
{
    stepBy(m_upDecreases ? -1 : 1);
}

void UpDown::stepDown()
{
    stepBy(m_upDecreases ? 1 : -1);
}

// The arrows stop at the ends of the range.
void UpDown::stepBy(int steps)
{
    // With step 5 and value 98 in a range of 0 to 100, one step up gives 103, which clamps to 100.
    setValue(std::clamp(m_value + steps * m_step, m_minimum, m_maximum));
}

} // namespace platform
