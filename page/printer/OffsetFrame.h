#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;

namespace platform {
class UpDown;
} // namespace platform

namespace page {

// The frame "出力位置の調整": a correction across ("横方向 右へ": the correction is added across, so it moves the print right) and one
// down ("縦方向 下へ"), each a box of millimetres with its spinner from -100
// to 100. The spinners write into their boxes; a whole number typed into a
// box is where its spinner's arrows go on from.
class OffsetFrame : public QGroupBox
{
    Q_OBJECT

public:
    // The object names of the two boxes and their spinners.
    struct Names
    {
        QString across;
        QString acrossSpinner;
        QString down;
        QString downSpinner;
    };

    OffsetFrame(const Names &names, QWidget *parent);

    // A note above the rows.
    void addNote(QLabel *note);
    // A note below the rows.
    void addNoteBelow(QLabel *note);

    // The two boxes of millimetres, which the dialog holding the frame reads
    // and writes.
    QLineEdit *acrossBox() const { return m_acrossBox; }
    QLineEdit *downBox() const { return m_downBox; }

private:
    QLineEdit *m_acrossBox = nullptr;
    QLineEdit *m_downBox = nullptr;
};

} // namespace page
