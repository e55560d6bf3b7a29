#pragma once

#include <QFont>
#include <QHash>
#include <QWidget>

class QTableView;

namespace vesk {

class OpenReportModel;

// The list of the Open Report window: a read-only table over an OpenReportModel, addressed as
// the program's grids are: row 0 the heading row, column 0 the fixed column, rows and
// columns from 1 the list's rows and fields; widths in twips.
class OpenReportGrid : public QWidget
{
    Q_OBJECT
public:
    explicit OpenReportGrid(OpenReportModel* model, QWidget* parent = nullptr);

    OpenReportModel* model() const { return m_model; }
    QTableView* view() const { return m_view; }

    int rows() const;
    int cols() const;
    QString textMatrix(int row, int col) const;
    // The current row; -1 when none is (the heading row).
    int row() const;
    void setRow(int row);
    void clearCurrent();
    void setTopRow(int row);
    int topRow() const;
    // The list rows the view has room for and one more (a row cut at the bottom, or one
    // scrolled by); 0 before the view is shown.
    int rowsInView() const;
    void scrollToEnd();
    void showCell(int row, int col);
    void setColWidth(int col, int twips);
    QRect cellRect(int row, int col) const; // pixels, in this widget's coordinates
    // The width of a text in the list's font, in pixels (QFontMetrics::horizontalAdvance),
    // kept for the texts measured lately.
    int textWidth(const QString& text) const;

Q_SIGNALS:
    void clicked(int row, int col);
    void doubleClicked(int row, int col);
    void keyDown(int* keyCode, Qt::KeyboardModifiers modifiers); // 0 swallows the key

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OpenReportModel* m_model;
    QTableView* m_view;
    mutable QFont m_measuredFont;
    mutable QHash<QString, int> m_widths;
};

} // namespace vesk
