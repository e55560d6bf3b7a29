#pragma once

#include <QString>
#include <QTableView>

namespace vesk {

class VeskGrid;

// Said at a grid that has no line when a key is typed on it.
inline const QString NoLineToTypeInto = QStringLiteral("There is no line here to type into.");

// The table view inside VeskGrid: it turns Qt's view events into the grid's events
// (edit requests that can be refused, moves that can be refused, clicks, keys, tooltips).
class GridView : public QTableView
{
    Q_OBJECT

public:
    explicit GridView(VeskGrid* grid);

    QWidget* currentEditor() const;
    // After rows were resized with the header's signals held back: lays the rows out and
    // redraws them once.
    void rowsResized();
    // The layout Qt would do on its next timer, done now, so that the next paint is the last.
    void layOutPending();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    int gridRow(const QModelIndex& index) const;
    // The cursor on to the next shown cell after the current one, or back to the one before;
    // false when there is none or the move was refused.
    bool moveToNeighbour(bool forward);
    // Tab's move in the grid: the grid's own step, else to the neighbour.
    bool tabStep(bool forward);
    QModelIndex enterFirstEditableCell();
    void pasteThroughEditor(QKeyEvent* event);
    // What a change of focus changes on screen: the frame, the selection and the current cell.
    void updateFocusShown();

    VeskGrid* m_grid;
    bool m_pressHandled = false;
};

} // namespace vesk
