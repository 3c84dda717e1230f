#pragma once

#include "main_window/reference/InscriptionSearch.h"

#include <QTableWidget>

namespace mainwindow {

// One grid of the reference window: a heading row over two columns as wide
// as their headings in a fixed-pitch font, so that the blanks line the
// inscriptions up and a description's keywords, past its 22nd character,
// stay out of view. Every cell can be the current cell; a click and every
// move of the current cell (mouse or arrows) report the cell's text.
class InscriptionGrid : public QTableWidget
{
    Q_OBJECT

public:
    static inline const QString InscriptionHeading = QStringLiteral("表書き　　　　");
    static inline const QString DescriptionHeading = QStringLiteral("　　簡単な説明　　　　　　　　　　　　　　　");

    explicit InscriptionGrid(QWidget *parent = nullptr);

    // Replaces the whole content below the heading row; refilling chooses
    // nothing.
    void setRows(const GridRows &rows);
    GridRows rows() const;

signals:
    // A click on a cell or a new current cell, with the cell's text.
    void cellEntered(const QString &text);

private:
    void reportCell(int row, int column);
    void fitColumnsToHeadings();
};

} // namespace mainwindow
