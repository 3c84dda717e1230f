#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

// The program's spinner: two arrow buttons ("up", "down") beside the box
// they serve, holding a whole-number value within a range, moved by a step.
// The arrows never take the focus from the box. Setting a value outside the
// range is refused and changes nothing. changed() follows every change of
// the value, from the arrows or from code.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    UpDown(int minimum, int maximum, int step, int value, QWidget *parent = nullptr);

    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int step() const { return m_step; }
    // False, and nothing changes, outside the range.
    bool setValue(int value);
    // A value outside the new range moves to its nearer end.
    void setRange(int minimum, int maximum);
    // Spinners whose up arrow moves toward the negative end, as an upward
    // shift on the page is a negative number.
    void setUpArrowDecreases(bool decreases) { m_upDecreases = decreases; }
    bool upArrowDecreases() const { return m_upDecreases; }

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }
    // Attaches the spinner to its box: each new value is written into the
    // box, and a whole number typed into the box within the range becomes
    // the value the arrows go on from (quietly: the box keeps its text).
    void setBuddy(QLineEdit *box);

public slots:
    void stepUp();
    void stepDown();

signals:
    void changed(int value);

private:
    void stepBy(int steps);

    int m_minimum;
    int m_maximum;
    int m_step;
    int m_value;
    bool m_upDecreases = false;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
};

} // namespace platform
