#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QTableView;
class QWidget;

// The back colour an edit box or a button shows.
QColor backColor(const QWidget* w);

// How a grid shows a cell, read from the view's model as the view paints it: its
// background, its text colour and font (the view's own where the cell sets none), its
// alignment, and a column's heading.
QColor cellBackground(const QTableView* grid, int row, int column);
QColor cellForeground(const QTableView* grid, int row, int column);
QFont cellFont(const QTableView* grid, int row, int column);
Qt::Alignment cellAlignment(const QTableView* grid, int row, int column);
QString headingText(const QTableView* grid, int column);
// The text of a row's header: its line number where the grid numbers its lines.
QString lineNumber(const QTableView* grid, int row);
