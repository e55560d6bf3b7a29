#pragma once

#include "platform/grid/GridCellStyle.h"
#include "platform/grid/GridList.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>
#include <memory>
#include <vector>

namespace vesk {

// The grid's cells: text per cell plus optional style, rows and columns by grid index.
// Rows 0 .. fixedRows-1 are the fixed (heading) rows; the item model that the view sees
// starts at the first row below them (they are shown in the view's header instead).
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Cell
    {
        QString text;
        std::unique_ptr<GridCellStyle> style;
    };
    struct Row
    {
        std::vector<Cell> cells;
        int heightTwips = -1; // -1 the grid's default
        bool hidden = false;
        bool heading = false; // an outline heading row
        bool collapsed = false;
        QVariant data;
    };
    struct Column
    {
        int widthTwips = -1;
        bool hidden = false;
        GridDataType type = GridDataType::Text;
        QString format;
        QString comboList;
        GridList parsedList;
        int alignment = -1;
        int editMaxLength = 0;
    };

    explicit GridModel(QObject* parent = nullptr);

    // Grid-index access.
    int rows() const { return int(m_rows.size()); }
    int cols() const { return int(m_cols.size()); }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setRows(int count);
    // All rows below the fixed ones made anew, empty, count rows in all, each heightTwips
    // high (-1 the grid's default).
    void resetRows(int count, int heightTwips = -1);
    void setCols(int count);
    void setFixedRows(int count);
    void setFixedCols(int count);
    bool isValidCell(int row, int col) const { return row >= 0 && row < rows() && col >= 0 && col < cols(); }

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // The row's texts from its first column on, as setText of each, the view told once.
    void setRowTexts(int row, const QStringList& texts);
    const GridCellStyle* style(int row, int col) const;
    GridCellStyle& styleFor(int row, int col); // creates the style; call cellsChanged after
    void clearStyle(int row, int col);
    Row& row(int row) { return m_rows.at(size_t(row)); }
    const Row& row(int row) const { return m_rows.at(size_t(row)); }
    Column& column(int col) { return m_cols.at(size_t(col)); }
    const Column& column(int col) const { return m_cols.at(size_t(col)); }
    void setColumnComboList(int col, const QString& list);

    void insertRowAt(int row);
    void removeRowAt(int row);
    void moveColumn(int from, int to);
    void sortRows(int firstRow, int lastRow, int col, bool ascending);
    void clearTexts(int row1, int col1, int row2, int col2);

    GridDataType cellType(int row, int col) const;
    QString cellFormat(int row, int col) const;
    QString displayText(int row, int col) const;
    static bool isTickedText(const QString& text);

    // While redraw is off, changes are gathered and the view is told once when it goes on.
    void setRedraw(bool on);
    bool redraw() const { return m_redraw; }
    void cellsChanged(int row1, int col1, int row2, int col2);
    void headerChanged();

    int toViewRow(int gridRow) const { return gridRow - m_fixedRows; }
    int toGridRow(int viewRow) const { return viewRow + m_fixedRows; }

    void setBaseFont(const QFont& font) { m_baseFont = font; }
    void setHeadingBackColor(const QColor& color) { m_headingBack = color; }
    QColor headingBackColor() const { return m_headingBack; }
    void setWordWrap(bool on) { m_wordWrap = on; }
    bool wordWrap() const { return m_wordWrap; }

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static inline constexpr int StoredTextRole = Qt::UserRole + 1;
    static inline constexpr int WordWrapRole = Qt::UserRole + 2;

private:
    Row makeRow(int heightTwips = -1) const;
    void setRowsMade(int count, int heightTwips);
    QFont cellFont(int row, int col) const;

    std::vector<Row> m_rows;
    std::vector<Column> m_cols;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    bool m_redraw = true;
    bool m_pendingChange = false; // cells changed while not redrawing
    bool m_pendingHeader = false; // the heading rows changed while not redrawing
    // The heading rows' texts when the redraw stopped: written back the same (a list filled
    // anew), they are not measured again.
    std::vector<QString> m_headingsAtPause;
    std::vector<QString> headingTexts() const;
    bool m_wordWrap = false;
    QFont m_baseFont;
    QColor m_headingBack = QColor(237, 239, 239);
};

} // namespace vesk
