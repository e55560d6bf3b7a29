#pragma once

#include <QStyledItemDelegate>

namespace vesk {

class VeskGrid;

// Paints the grid's cells (pictures, tick boxes, outline buttons, word wrap) and makes
// their editors: a line edit with the length limit, or a drop-down from the cell's list.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GridDelegate(VeskGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* editorOf(QObject* object) const;

    VeskGrid* m_grid;
    const QEvent* m_childKey = nullptr; // the key a child of the editor had last
};

} // namespace vesk
