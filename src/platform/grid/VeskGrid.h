#pragma once

#include "platform/grid/GridFile.h"
#include "platform/grid/GridList.h"
#include "platform/grid/GridTypes.h"

#include <QColor>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <unordered_map>

class QLineEdit;
class QTableView;

// platform/grid: VeskGrid (this file) over GridModel (texts per cell, style, type, format and
// list only on cells that use them), GridView and GridDelegate (Qt's events as the grid's, which
// can be refused), GridCellPainter (cell layouts kept for the next paint), GridList (the list
// notation), GridFile (the checksummed grid file: every count checked before any arithmetic, a
// damaged file leaves the grid empty), GridRedrawPause (a load's many cells shown at once),
// GridDate, DatePicker with DateCalendar, GridNotice and KeyCodes. NumberText, which the display
// formats use, is in core: platform code may not use src/common.
// Uses: core, ui.

namespace vesk {

// What a grid's typed-text check makes of the text an edit ends with: the text to keep, or
// why it is refused (the cell then keeps its text).
struct GridCheckedText
{
    bool refused = false;
    QString text;   // kept when accepted
    QString reason; // said when refused
};
using GridTextCheck = std::function<GridCheckedText(int row, int col, const QString& text)>;

class GridModel;
class GridView;
class GridDelegate;

// The editable grid every window is built on. Rows and columns are addressed by grid
// index: rows 0 .. fixedRows()-1 are the fixed heading rows (shown as the header), columns
// 0 .. fixedCols()-1 the fixed columns. Sizes are in twips. Texts are stored as given;
// data types and display formats only change how a text is shown and edited.
class VeskGrid : public QWidget
{
    Q_OBJECT

public:
    explicit VeskGrid(QWidget* parent = nullptr);
    ~VeskGrid() override;

    // Shape
    int rows() const;
    void setRows(int count);
    // Empties the grid below its fixed rows and gives it count rows, in one change; the rows
    // below the fixed ones are rowHeightTwips high (-1 the default row height).
    void resetRows(int count, int rowHeightTwips = -1);
    int cols() const;
    void setCols(int count);
    int fixedRows() const;
    void setFixedRows(int count);
    int fixedCols() const;
    void setFixedCols(int count);

    // Texts
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The row's texts from its first column on, as setTextMatrix of each.
    void setRowTexts(int row, const QStringList& texts);
    QString displayText(int row, int col) const; // as shown (formats, keyed lists applied)
    QString text() const; // the current cell's
    void setText(const QString& text);
    bool isChecked(int row, int col) const;
    void setChecked(int row, int col, bool checked);
    void addItem(const QString& tabSeparated, int row = -1); // appends, or inserts at row
    void removeItem(int row);
    void clear();                                        // every text, every style, no headings
    void clearRange(int row1, int col1, int row2, int col2); // texts only

    // Columns
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    bool colHidden(int col) const;
    void setColHidden(int col, bool hidden);
    GridDataType colDataType(int col) const;
    void setColDataType(int col, GridDataType type);
    QString colFormat(int col) const;
    void setColFormat(int col, const QString& format);
    int colAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);
    QString colComboList(int col) const;
    void setColComboList(int col, const QString& list);
    int colEditMaxLength(int col) const;
    void setColEditMaxLength(int col, int length);
    void moveColumn(int from, int to);
    void autoSizeColumns();
    // The column takes the width the other shown columns leave, so that those stay whole in
    // view however wide the grid is; its own width no longer counts.
    void setStretchCol(int col);
    // Where the shown columns are wider than the grid, the column narrows, at most to its
    // heading's caption, so that the other columns stay whole in view; with room it keeps its
    // width. The columns that give way share what is missing by how much each can give.
    void setColGivesWay(int col, bool on = true);
    // The width that shows every shown column whole, a stretched column or one that gives way
    // at its caption's width, with the frame and room for an upright scroll bar.
    int wholeWidth() const;

    // Rows
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips); // raises 381 for a row outside, 380 below 0
    // One height for the rows first to last, laid out once.
    void setRowHeights(int first, int last, int twips);
    int defaultRowHeight() const;
    void setDefaultRowHeight(int twips);
    bool rowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    QVariant rowData(int row) const;
    void setRowData(int row, const QVariant& data);

    // Cells: one property of one cell or of a range of cells
    QVariant cell(GridCellProp prop, int row, int col) const;
    void setCell(GridCellProp prop, int row, int col, const QVariant& value);
    void setCell(GridCellProp prop, int row1, int col1, int row2, int col2, const QVariant& value);
    void clearCellStyle(int row1, int col1, int row2, int col2);

    // Behaviour
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    bool wordWrap() const;
    void setWordWrap(bool on);
    void setRedraw(bool on); // off while filling many cells
    bool redraw() const;
    void setAllowUserResizing(bool allow);
    // A column is shown at least as wide as its heading's caption (columns sized for a
    // narrower font than the one shown).
    void setCaptionsWhole(bool on);
    GridTabBehavior tabBehavior() const { return m_tabBehavior; }
    void setTabBehavior(GridTabBehavior behavior);
    // Where Tab goes in CellsThenControls (forward: Tab, else Shift+Tab): the step moves the
    // current cell and says whether it did; without one, the next or previous shown cell.
    void setTabStep(std::function<bool(bool forward)> step) { m_tabStep = std::move(step); }
    // Tab goes down the column through the rows that take it (Shift+Tab up), each scrolled into
    // view, and on out of the grid past the last (CellsThenControls). The keyboard coming to the
    // grid other than by a click lands on the first of those rows' cells (by Shift+Tab the
    // last), unless the current cell takes typing. A click on a cell of such a row that takes no
    // typing (its caption) makes the row's cell of the column current, so that the keys typed next
    // go there.
    void setTabColumn(int col, std::function<bool(int row)> rowTakesTab,
                      std::function<bool(int row, int col)> takesTyping);
    // Lines the user types along (CellsThenControls): Tab goes through a line's shown cells from
    // typingCol on, then to the next line's first of them; past the last line's last cell
    // newLine appends a line and the keyboard goes on to it, while an empty last line (no text
    // from typingCol on) is left by Tab at once. Shift+Tab goes back through every shown cell.
    // Tab or Shift+Tab coming to the grid lands on the current line's first (last) of those
    // cells unless the current cell is one. The shown cells before typingCol hold numbers the
    // program proposed: an editor on one opens with the caret at the end, never selected.
    void setTabLines(int typingCol, std::function<void()> newLine);
    QString toolTipText() const { return m_toolTip; }
    void setToolTipText(const QString& text);

    // Editing
    QString comboList() const { return m_comboList; } // list of the next edits, any cell
    void setComboList(const QString& list) { m_comboList = list; }
    int editMaxLength() const { return m_editMaxLength; }
    void setEditMaxLength(int length) { m_editMaxLength = length; }
    QString comboData() const { return m_comboData; } // key of the entry picked last
    int comboIndex() const { return m_comboIndex; }
    void editCell(); // opens the editor on the current cell
    // The cell made current and its editor opened on the text, selected; an editor open on
    // another cell is left as it is.
    void editCellWith(int row, int col, const QString& text);
    bool isEditing() const;
    QLineEdit* editorLine() const; // the open editor's text box, or none
    QString editText() const;
    void setEditText(const QString& text);
    void finishEditing();
    void cancelEditing();
    GridEditEnd lastEditEnd() const { return m_editEnd; }
    // The last edit's text was refused: the cell kept its text and no afterEdit followed.
    bool lastEditRefused() const { return m_editRefused; }
    // Checks every edited text after the cell's own checks (length, number, date), before it
    // is kept; a refusal keeps the cell's text, emits editRefused and textRefused and ends the
    // edit without afterEdit, the current cell staying where it is.
    void setTextCheck(GridTextCheck check) { m_textCheck = std::move(check); }
    const GridTextCheck& textCheck() const { return m_textCheck; }
    int editRow() const { return m_editRow; }
    int editCol() const { return m_editCol; }
    // The text typed that began the edit being started; empty when Enter, a double-click or
    // the code began it. A handler of startEdit that opens an editor of its own puts it there.
    QString editStartText() const { return m_editStartText; }

    // Current cell and scrolling
    int row() const;
    int col() const;
    void setRow(int row);
    void setCol(int col);
    void setCurrentCell(int row, int col);
    int topRow() const;
    void setTopRow(int row);
    int bottomRow() const;
    void showCell(int row, int col);
    QRect cellRect(int row, int col) const; // pixels, in this widget's coordinates
    int mouseRow() const { return m_mouseRow; }
    int mouseCol() const { return m_mouseCol; }

    // Finding and sorting
    int findRow(const QString& text, int startRow = -1, int col = 0, bool caseSensitive = true,
                bool fullMatch = true) const;
    void sort(int col, Qt::SortOrder order = Qt::AscendingOrder, int firstRow = -1, int lastRow = -1);

    // Outline: heading rows above runs of equal texts
    void groupRuns(int groupCol, const QColor& backColor = {});
    int insertHeadingRow(int row, int captionCol, const QString& caption, const QColor& backColor = {});
    void removeHeadings();
    bool isHeadingRow(int row) const;
    void setCollapsed(int headingRow, bool collapsed);
    bool isCollapsed(int headingRow) const;
    int outlineCol() const { return m_outlineCol; }
    void setOutlineCol(int col); // -1: no outline buttons
    QColor headingBackColor() const;
    void setHeadingBackColor(const QColor& color);

    // Clipboard (tab between cells, new line between rows)
    QString clip(int row1, int col1, int row2, int col2) const;
    void setClip(int row, int col, const QString& text);
    void copyToClipboard() const;
    void pasteFromClipboard();

    // Files: the row and column counts and every cell's text
    GridFileResult saveGrid(const QString& path) const;
    GridFileResult loadGrid(const QString& path);
    // The texts and shape of a grid file already read.
    void loadGridData(const GridFileData& data);

    QTableView* view() const;
    GridModel* model() const { return m_model; }

Q_SIGNALS:
    void beforeEdit(int row, int col, bool* cancel);
    void startEdit(int row, int col, bool* cancel);
    void keyPressEdit(int row, int col, int* keyAscii); // 0 swallows the character
    void keyDownEdit(int row, int col, int* keyCode, Qt::KeyboardModifiers modifiers);
    void keyUpEdit(int row, int col, int keyCode, Qt::KeyboardModifiers modifiers);
    void changeEdit();
    void afterEdit(int row, int col, vesk::GridEditEnd how);
    void editRefused(int row, int col, const QString& text);
    void textRefused(int row, int col, const QString& reason); // the text check's refusal
    void beforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool* cancel);
    void cellLeft(int row, int col);
    void rowColChange();
    void cellEntered(int row, int col);
    void beforeScroll(int oldTopRow, int newTopRow, bool* cancel);
    void afterScroll(int oldTopRow, int newTopRow);
    void clicked(int row, int col);
    void doubleClicked(int row, int col);
    void keyDown(int* keyCode, Qt::KeyboardModifiers modifiers); // 0 swallows the key
    void keyPress(int* keyAscii);
    void keyUp(int keyCode, Qt::KeyboardModifiers modifiers);
    void mouseMoved(int row, int col);

private:
    friend class GridView;
    friend class GridDelegate;

    // Called by the view and its delegate.
    bool requestEdit(int row, int col, const QString& typed = QString());
    bool requestMove(int newRow, int newCol);
    void editorClosed();
    void currentMoved(int oldRow, int oldCol);
    void toggleTick(int row, int col);
    void toggleOutline(int row);
    GridList editorList(int row, int col, bool* storesKey) const;
    int editorMaxLength(int col) const;
    void commitEditorText(int row, int col, const QString& text, int pickedIndex);
    // A name typed into a list that takes no typing found no entry: the cell keeps what it
    // had, no afterEdit follows, and the refusal is said, the list open again on the cell.
    void refuseListSearch(int row, int col, const QString& typed);
    void mouseAt(const QPoint& viewportPos);
    void scrolled(int value);

    void applyRowLayout(int firstRow = 0, int lastRow = -1);
    bool quietRowsResized(); // and forgets them
    // Raises 381 for rows outside or a wrong range, 380 for a height below 0.
    void checkRowHeights(int first, int last, int twips) const;
    void applyRowVisibility(int firstRow = 0, int lastRow = -1);
    void applyColumn(int col);
    int captionWidth(int col) const;
    int designWidth(int col) const; // pixels, before a column gives way
    void fitGivingColumns();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void applySpans();
    void updateHeader();
    QModelIndex indexOf(int row, int col) const;

    GridModel* m_model = nullptr;
    GridView* m_view = nullptr;
    GridTabBehavior m_tabBehavior = GridTabBehavior::Controls;
    std::function<bool(bool forward)> m_tabStep;
    std::function<bool(Qt::FocusReason)> m_tabEntry; // where keys that come to the grid land
    std::function<void(int row, int col)> m_clickLands; // a click on a cell that takes no typing
    int m_typingCol = -1; // setTabLines: the columns before it hold proposed numbers
    // The rows resized while the grid did not redraw: their view rows and sizes before.
    std::unordered_map<int, int> m_quietSizes;
    GridDelegate* m_delegate = nullptr;
    bool m_editable = true;
    bool m_captionsWhole = false;
    QList<int> m_givingCols;
    bool m_fitting = false;
    QString m_comboList;
    int m_editMaxLength = 0;
    QString m_comboData;
    int m_comboIndex = -1;
    int m_editRow = -1;
    int m_editCol = -1;
    GridEditEnd m_editEnd = GridEditEnd::Code;
    bool m_editRefused = false;
    QString m_editStartText;
    int m_outlineCol = -1;
    int m_defaultRowHeight = 300;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    int m_lastScroll = 0; // scroll bar value the shown rows belong to
    int m_lastTop = -1;
    bool m_scrollGuard = false;
    QString m_toolTip;
    GridTextCheck m_textCheck;
};

} // namespace vesk
