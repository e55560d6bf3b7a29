/*
 * Draws the cells of a grid view and runs the editing inside them. An edit starts in createEditor,
 * which builds a combo when the cell has a list and a line edit otherwise; setEditorData fills it
 * from the model's stored text, and setModelData hands the outcome to the grid's commitEditorText,
 * not straight to the model. In between, eventFilter offers each key to the grid's signals before
 * Qt acts on it and notes in m_editEnd how the edit is ending. View rows leave out the fixed rows,
 * so an index goes through toGridRow before a cell is looked up.
 */
#include "platform/grid/GridDelegate.h"

#include "platform/grid/GridCellPainter.h"
#include "platform/grid/GridCombo.h"
#include "platform/grid/GridDate.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/FullBoxSign.h"

#include <QApplication>
#include <utility>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QPainter>

namespace vesk {

namespace {

// Marks the widget createEditor returned, so that editorOf can tell an editor from the child
// widgets inside it.
const char* const editorProperty = "veskGridEditor";
// Set on a line edit whose caret still has to go to the end; eventFilter acts on it once and
// clears it.
const char* const atEndProperty = "veskGridEditorAtEnd";

// The entry a typed name reads as: the one of exactly that text, else of it in other letter case.
int typedEntry(const GridList& list, const QString& typed)
{
    const QString name = typed.trimmed();
    // A blank name picks nothing, even where an entry shows an empty text.
    if (name.isEmpty())
        return -1;
    // The exact pass must come first: with entries "ab" and "AB", typing "AB" picks the second,
    // where indexOfText alone would stop at the first.
    for (int i = 0; i < list.count(); ++i)
        if (list.shownText(i) == name)
            return i;
    return list.indexOfText(name);
}
constexpr int PictureRim = 3; // pixels of highlight around a selected picture

// Places a picture in a cell. One larger than the cell in either direction is shrunk in
// proportion, so 40 by 20 in a cell of 20 by 20 becomes 20 by 10; a smaller one keeps its size.
// Only Stretch may enlarge or distort it.
QRect pictureRect(const QPixmap& picture, const QRect& cell, GridPictureAlignment alignment)
{
    if (alignment == GridPictureAlignment::Stretch)
        return cell;
    QSize size = picture.size();
    if (size.width() > cell.width() || size.height() > cell.height())
        size.scale(cell.size(), Qt::KeepAspectRatio);
    QRect rect(QPoint(0, 0), size);
    switch (alignment) {
    case GridPictureAlignment::RightTop:
        rect.moveTopRight(cell.topRight());
        break;
    case GridPictureAlignment::LeftCenter:
        rect.moveTopLeft(QPoint(cell.left(), cell.center().y() - size.height() / 2));
        break;
    default:
        rect.moveCenter(cell.center());
    }
    return rect;
}

} // namespace

GridDelegate::GridDelegate(VeskGrid* grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid)
{
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->backgroundBrush = Qt::NoBrush; // painted by paint(), under the picture
    // The model answers CheckStateRole for Boolean cells, which makes the base ask for an
    // indicator; paint draws its own centred one, so this would be a second.
    option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    if (index.data(GridModel::WordWrapRole).toBool())
        option->features |= QStyleOptionViewItem::WrapText;
}

// Paints in layers from the bottom up: back colour, picture, outline box, then panel, text or tick
// box, and focus. panelPainted records that the selection panel is already down, because painting
// it again after the picture would cover the picture.
void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const GridModel* model = m_grid->model();
    const int row = model->toGridRow(index.row());
    const int col = index.column();
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();

    const QVariant back = index.data(Qt::BackgroundRole);
    if (back.isValid())
        painter->fillRect(option.rect, back.value<QColor>());
    bool panelPainted = false;
    if (const GridCellStyle* s = model->style(row, col); s && !s->picture.isNull()) {
        // A selected picture stands on its highlight, inside a rim of it, so that it stays visible.
        QRect room = option.rect;
        if (opt.state & QStyle::State_Selected) {
            GridCellPainter::panel(painter, opt, style);
            panelPainted = true;
            room.adjust(PictureRim, PictureRim, -PictureRim, -PictureRim);
        }
        painter->drawPixmap(pictureRect(s->picture, room, s->pictureAlignment), s->picture);
    }

    // A heading row carries its outline button in this one column. The horizontal stroke is always
    // drawn and the vertical one only when collapsed, which makes a plus of the minus.
    if (col == m_grid->outlineCol() && model->row(row).heading) {
        const QRect box(option.rect.left() + 3, option.rect.center().y() - 4, 9, 9);
        painter->save();
        painter->setPen(QColor(96, 96, 96));
        painter->setBrush(Qt::white);
        painter->drawRect(box);
        painter->drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
        if (model->row(row).collapsed)
            painter->drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
        painter->restore();
        // The box starts 3 pixels in and is 9 wide, so contents moved in by 15 stay clear of it.
        opt.rect.setLeft(opt.rect.left() + 15);
    }

    if (model->cellType(row, col) == GridDataType::Boolean) {
        opt.text.clear();
        if (!panelPainted)
            GridCellPainter::panel(painter, opt, style);
        QStyleOptionViewItem check = opt;
        const int size = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
        check.rect = QRect(opt.rect.center().x() - size / 2, opt.rect.center().y() - size / 2, size, size);
        // The focus belongs to the whole cell and is painted once, by the focus call below, not
        // around the tick box as well.
        check.state &= ~QStyle::State_HasFocus;
        check.state |= model->isTickedText(model->text(row, col)) ? QStyle::State_On : QStyle::State_Off;
        GridCellPainter::checkIndicator(painter, check, style);
        GridCellPainter::focus(painter, opt, style);
        return;
    }
    if (!GridCellPainter::paintsText(opt)) {
        // The style paints its own highlight for a selected item; with the panel already under the
        // picture, that would hide the picture.
        if (panelPainted)
            opt.state &= ~QStyle::State_Selected;
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    if (!panelPainted)
        GridCellPainter::panel(painter, opt, style);
    GridCellPainter::text(painter, opt, style);
    GridCellPainter::focus(painter, opt, style);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option);
    const int row = m_grid->model()->toGridRow(index.row());
    const int col = index.column();
    bool storesKey = false;
    // The list is asked for anew here, in setEditorData and in setModelData. All three must get
    // the same entries in the same order, since the combo's index is used as the list's index.
    const GridList list = m_grid->editorList(row, col, &storesKey);
    const int maxLength = m_grid->editorMaxLength(col);
    QWidget* editor = nullptr;
    if (!list.isEmpty()) {
        auto* combo = new GridCombo(parent);
        combo->setEditable(list.isEditable());
        // Keeps Qt from adding typed text as an item on Enter, which would put the combo's items
        // out of step with the list's entries.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setMaxVisibleItems(16);
        for (int i = 0; i < list.count(); ++i)
            combo->addItem(list.dropDownText(i));
        // Only an editable combo has a line edit, so the length limit, the key filter and the
        // typing signal are set up for that kind alone.
        if (QLineEdit* line = combo->lineEdit()) {
            // The limit holds for typing only: a longer entry picked from the list stays whole,
            // where a line edit's own limit would cut it.
            if (maxLength > 0) {
                // A limit of 5 gives the pattern ^.{0,5}$, and the dot is made to match line
                // breaks too, so that they count as characters. The line edit is the validator's
                // parent and deletes it.
                line->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("^.{0,%1}$").arg(maxLength),
                                       QRegularExpression::DotMatchesEverythingOption),
                    line));
                // The limit is passed along because this line edit's own maxLength stays unset;
                // the plain line edit further down has it set and passes none.
                FullBoxSign::attach(*line, maxLength);
            }
            // The view filters the editor it was given, the combo, not the line edit inside it, so
            // that one needs the filter put on by hand. The cast is there because createEditor is
            // const.
            line->installEventFilter(const_cast<GridDelegate*>(this));
            connect(line, &QLineEdit::textEdited, m_grid, &VeskGrid::changeEdit);
        }
        // activated comes from the user's choice only, so setEditorData setting the current index
        // does not count as a change; the same holds for textEdited and setText.
        connect(combo, qOverload<int>(&QComboBox::activated), m_grid, [this] { Q_EMIT m_grid->changeEdit(); });
        // An entry chosen in the open list ends the edit as Enter does, so that the next key
        // typed goes to the next cell, not into this list.
        connect(combo, &GridCombo::picked, m_grid, [this, combo] {
            auto* self = const_cast<GridDelegate*>(this);
            // The reason is stored before the two signals, so it already reads Enter while they
            // are handled. The commit has to precede the close, as the entry is read from the
            // combo.
            m_grid->m_editEnd = GridEditEnd::Enter;
            Q_EMIT self->commitData(combo);
            Q_EMIT self->closeEditor(combo, QAbstractItemDelegate::NoHint);
        });
        editor = combo;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        if (maxLength > 0) {
            line->setMaxLength(maxLength);
            FullBoxSign::attach(*line);
        }
        connect(line, &QLineEdit::textEdited, m_grid, &VeskGrid::changeEdit);
        editor = line;
    }
    editor->setProperty(editorProperty, true);
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const GridModel* model = m_grid->model();
    const int row = model->toGridRow(index.row());
    const int col = index.column();
    const QString stored = model->text(row, col);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        bool storesKey = false;
        const GridList list = m_grid->editorList(row, col, &storesKey);
        // A keyed list is searched by what the cell stores, its key: for "#1;One|#2;Two" and a
        // stored "2" the index is 1 and the combo shows "Two". Without keys the text itself is
        // looked up.
        const int picked = storesKey ? list.indexOfKey(stored) : list.indexOfText(stored);
        combo->setCurrentIndex(picked);
        // A stored value outside the list is still shown if the combo takes free text. Otherwise
        // the combo is left with nothing chosen, and setModelData then leaves the cell alone.
        if (picked < 0 && combo->isEditable())
            combo->setEditText(stored);
        // As in a text cell, what is typed replaces the text the cell shows.
        if (QLineEdit* line = combo->lineEdit())
            line->selectAll();
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // A readable date is put in the default date form, whatever format the cell displays it
        // in; any other text appears as stored.
        if (model->cellType(row, col) == GridDataType::Date && parseGridDate(stored).isValid())
            line->setText(formatGridDate(parseGridDate(stored)));
        else
            line->setText(stored);
        line->selectAll();
        // A number the program proposed is added to, not typed over: the caret goes to its end
        // once the view has selected the text and given the editor the keyboard.
        if (col < m_grid->m_typingCol)
            line->setProperty(atEndProperty, true);
    }
}

// Reads the editor and passes the text to commitEditorText with the entry's index, where -1 stands
// for text that is no entry of the list.
void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    Q_UNUSED(model);
    const int row = m_grid->model()->toGridRow(index.row());
    const int col = index.column();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        int picked = combo->currentIndex();
        // The combo can keep its old index while other text is typed, so the index counts only
        // while the text equals the item's: choosing "Two" and adding an "s" makes it -1.
        if (combo->isEditable() && picked >= 0 && combo->currentText() != combo->itemText(picked))
            picked = -1; // typed a value of its own
        // Checked before the index is used, so that a search without a match commits nothing, not
        // even an entry the combo still has as current.
        if (auto* list = qobject_cast<GridCombo*>(combo); list && !list->unmatchedSearch().isEmpty()) {
            m_grid->refuseListSearch(row, col, list->unmatchedSearch());
            return;
        }
        if (!combo->isEditable() && picked < 0)
            return; // nothing picked: the cell stays as it was
        bool storesKey = false;
        const GridList list = m_grid->editorList(row, col, &storesKey);
        // A name typed whole, as an entry reads, picks that entry: its key is stored, not the name.
        if (picked < 0 && storesKey)
            picked = typedEntry(list, combo->currentText());
        // The combo's own text holds every column of an entry, while the cell takes the shown
        // column only. The upper bound guards against a list that has become shorter since the
        // combo was filled.
        const QString text = picked >= 0 && picked < list.count() ? list.shownText(picked) : combo->currentText();
        m_grid->commitEditorText(row, col, text, picked);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        m_grid->commitEditorText(row, col, line->text(), -1);
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(index);
    editor->setGeometry(option.rect);
}

// Climbs from the object through its parents to the first marked widget: an editable combo's line
// edit leads to the combo, a plain line edit to itself. Null means the object belongs to no
// editor.
QWidget* GridDelegate::editorOf(QObject* object) const
{
    for (QObject* o = object; o; o = o->parent()) {
        if (o->property(editorProperty).toBool())
            return qobject_cast<QWidget*>(o);
    }
    return nullptr;
}

// Returning true ends the event here. A key press runs through keyDownEdit, then keyPressEdit,
// then Qt's delegate, and a handler that sets the value it was given to 0 stops it at that point.
bool GridDelegate::eventFilter(QObject* object, QEvent* event)
{
    QWidget* editor = editorOf(object);
    if (!editor)
        return QStyledItemDelegate::eventFilter(object, event);
    const bool reached = event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress;
    if (reached && object->property(atEndProperty).toBool()) {
        // setEditorData puts this property on a QLineEdit only, so the cast holds. The caret moves
        // before the key is acted on, so the first character already lands after the text.
        auto* line = static_cast<QLineEdit*>(object);
        line->setProperty(atEndProperty, false);
        line->deselect();
        line->end(false);
    }
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // The keyboard gives an editable combo's keys to the combo (its line edit's focus goes
    // there), which hands them to the line edit past the filters; a key sent to the line edit
    // itself comes on to the combo when the line edit leaves it. Each is handled once.
    if (isKey) {
        // A key seen at the child is remembered and handled now. When the same event reaches the
        // combo, false lets the combo have it without a second round of signals. The pointer is
        // only compared, never followed.
        if (object != editor)
            m_childKey = event;
        else if (std::exchange(m_childKey, nullptr) == event)
            return false;
    }
    // Read once before the signals, so that keyDownEdit and keyPressEdit name the same cell even
    // if a handler moves the edit.
    const int row = m_grid->editRow();
    const int col = m_grid->editCol();
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        int keyCode = keyCodeFromQt(key->key());
        if (keyCode != 0) {
            Q_EMIT m_grid->keyDownEdit(row, col, &keyCode, key->modifiers());
            if (keyCode == 0)
                return true;
        }
        int ascii = keyAsciiFromEvent(*key);
        if (ascii != 0) {
            Q_EMIT m_grid->keyPressEdit(row, col, &ascii);
            if (ascii == 0)
                return true;
        }
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_grid->m_editEnd = GridEditEnd::Enter;
            // The base has the edit committed and closed; returning true whatever it answers keeps
            // Enter from going on to the editor.
            QStyledItemDelegate::eventFilter(editor, event);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            m_grid->m_editEnd = GridEditEnd::Tab;
            // Shift+Tab sent as Tab with Shift goes back as Backtab does.
            if (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier)) {
                // The base decides the direction by the key alone, not by Shift, so it must be
                // given a real Backtab to go to the previous cell.
                QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, key->modifiers());
                return QStyledItemDelegate::eventFilter(editor, &back);
            }
            break;
        case Qt::Key_Escape:
            m_grid->m_editEnd = GridEditEnd::Escape;
            break;
        default:
            break;
        }
        // The base is given the editor, not the object the key came to, because it commits and
        // closes the widget it is handed: the combo, not its inner line edit.
        return QStyledItemDelegate::eventFilter(editor, event);
    }
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int keyCode = keyCodeFromQt(key->key());
        // A key held down repeats its releases as well; only the last, real one is reported.
        if (keyCode != 0 && !key->isAutoRepeat())
            Q_EMIT m_grid->keyUpEdit(row, col, keyCode, key->modifiers());
        return false;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

} // namespace vesk
