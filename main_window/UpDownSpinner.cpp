/*
 * Holds a bounded whole number behind two auto-repeating arrow buttons stacked in one widget.
 * Clicks step the value through setValue, so the range check and the valueChanged signal are the
 * same for clicks as for calls from code.
 */
#include "main_window/UpDownSpinner.h"

#include <QToolButton>

UpDownSpinner::UpDownSpinner(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setAutoRepeat(true);
    m_down->setAutoRepeat(true);
    // The arrows act on the box beside them; they never take the focus from it.
    m_up->setFocusPolicy(Qt::NoFocus);
    m_down->setFocusPolicy(Qt::NoFocus);
    // At the maximum a click does nothing, and auto-repeat keeps firing without effect.
    connect(m_up, &QToolButton::clicked, this, [this] {
        if (m_value < m_maximum)
            setValue(m_value + 1);
    });
    connect(m_down, &QToolButton::clicked, this, [this] {
        if (m_value > m_minimum)
            setValue(m_value - 1);
    });
}

// Only the bounds are stored, and setValue and the arrows check against them from then on.
void UpDownSpinner::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

bool UpDownSpinner::setValue(int value)
{
    if (value < m_minimum || value > m_maximum)
        return false;
    // Setting the value the spinner already holds returns true but sends no signal.
    if (value != m_value) {
        m_value = value;
        emit valueChanged(value);
    }
    return true;
}

void UpDownSpinner::resizeEvent(QResizeEvent *)
{
    // With an odd height the lower arrow gets the extra pixel: a height of 21 gives 10 to up and
    // 11 to down.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}
