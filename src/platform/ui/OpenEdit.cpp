#include "platform/ui/OpenEdit.h"

#include "platform/ui/KeyHold.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QGuiApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace vesk {

namespace {

struct PendingRefusal
{
    quint64 serial = 0;
    QPointer<QWidget> from;
    std::function<void()> say;
    std::function<void()> putBack;
    QPointer<KeyHold> hold; // the keys typed on until the refusal is said, or its field is gone
};

PendingRefusal& pending()
{
    static PendingRefusal refusal;
    return refusal;
}

// The edits the last endAll ended, to be opened again after its save.
struct Ended
{
    QPointer<QWidget> root;
    QPointer<QWidget> focus; // where the keyboard was once they were ended
    QList<std::pair<QPointer<QObject>, OpenEdit::Reopen>> reopens;
};

Ended& ended()
{
    static Ended e;
    return e;
}

// The edit a mouse press took the keyboard from, kept as it stood before it ended: a click on a
// window's Save button gives the keyboard to the window's frame first, which ends the edit.
struct LeftByClick
{
    QPointer<QWidget> editor;
    OpenEdit::Reopen reopen;
};

LeftByClick& leftByClick()
{
    static LeftByClick left;
    return left;
}

// The watched editor a widget belongs to: itself (a box whose watch hangs on a helper of its
// own) or the widget it lies in (a grid whose cell editor it is); none when there is none.
QWidget* watchedEditorOf(QWidget& widget)
{
    if (widget.findChild<OpenEdit*>())
        return &widget;
    for (QWidget* up = widget.parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        if (up->findChild<OpenEdit*>(QString(), Qt::FindDirectChildrenOnly))
            return up;
    return nullptr;
}

bool isTypingField(const QObject* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w);
}

// Watches every focus change of the program for the edit a mouse press leaves.
class ClickWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every event of the program passes here: the kind is looked at first.
        const QEvent::Type kind = event->type();
        if (kind == QEvent::KeyPress) {
            leftByClick() = {};
        } else if (kind == QEvent::FocusIn && watched->isWidgetType()) {
            LeftByClick& left = leftByClick();
            auto* w = static_cast<QWidget*>(watched);
            if (left.editor && w != left.editor && !left.editor->isAncestorOf(w) && isTypingField(w))
                left = {};
        } else if (kind == QEvent::FocusOut && watched->isWidgetType() &&
                   static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            if (QWidget* editor = watchedEditorOf(*static_cast<QWidget*>(watched)))
                if (OpenEdit::Reopen reopen = editor->findChild<OpenEdit*>()->kept())
                    leftByClick() = {editor, std::move(reopen)};
        }
        return false;
    }
};

bool& endingFlag()
{
    static bool flag = false;
    return flag;
}

constexpr int ButtonDownRetryMs = 50;

// Says the refusal once no mouse button is held: the release that ends a click comes first.
// The refused field shown again: a page turned as the keyboard left it comes back, so that
// the field given back has the keyboard and the keys typed next reach it.
void showPagesOf(QWidget* field)
{
    for (QWidget* w = field; w && !w->isWindow(); w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs && tabs->currentWidget() != w)
                tabs->setCurrentWidget(w);
}

void sayWhenFree(quint64 serial)
{
    PendingRefusal& p = pending();
    if (p.serial != serial || !p.say)
        return;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(ButtonDownRetryMs, p.from.data(), [serial] { sayWhenFree(serial); });
        return;
    }
    const std::function<void()> say = std::exchange(p.say, {});
    const std::function<void()> putBack = std::exchange(p.putBack, {});
    delete p.hold;
    if (!p.from)
        return;
    showPagesOf(p.from);
    say();
    if (putBack)
        putBack();
}

// The refusal left unsaid under root, said now with its field given back; false when there
// was none.
bool takeOverPending(const QWidget& root)
{
    PendingRefusal& p = pending();
    if (!p.say || !p.from || (p.from != &root && !root.isAncestorOf(p.from)))
        return false;
    const std::function<void()> say = std::exchange(p.say, {});
    const std::function<void()> putBack = std::exchange(p.putBack, {});
    delete p.hold;
    showPagesOf(p.from);
    say();
    if (putBack)
        putBack();
    return true;
}

} // namespace

OpenEdit::OpenEdit(QObject& editor, std::function<bool()> end, std::function<Reopen()> keep)
    : QObject(&editor), m_end(std::move(end)), m_keep(std::move(keep))
{
    setObjectName(QStringLiteral("OpenEdit"));
}

void OpenEdit::watch(QObject& editor, std::function<bool()> end, std::function<Reopen()> keep)
{
    static ClickWatch* clicks = nullptr;
    if (!clicks && keep && qApp) {
        clicks = new ClickWatch(qApp);
        qApp->installEventFilter(clicks);
    }
    new OpenEdit(editor, std::move(end), std::move(keep));
}

OpenEdit::Reopen OpenEdit::kept() const
{
    return m_keep ? m_keep() : Reopen();
}

OpenEdit::Reopen OpenEdit::keptFor(QWidget& widget)
{
    QWidget* editor = watchedEditorOf(widget);
    Reopen reopen = editor ? editor->findChild<OpenEdit*>()->kept() : Reopen();
    if (!reopen)
        return {};
    return [editor = QPointer<QWidget>(editor), reopen = std::move(reopen)] {
        if (editor)
            reopen();
    };
}

bool OpenEdit::endAll(QWidget& root)
{
    if (endingFlag())
        return true;
    const QScopedValueRollback<bool> ending(endingFlag(), true);
    ended() = {};
    if (takeOverPending(root))
        return false;
    const QList<OpenEdit*> found = root.findChildren<OpenEdit*>();
    const QList<QPointer<OpenEdit>> edits(found.cbegin(), found.cend());
    Ended done;
    for (const QPointer<OpenEdit>& edit : edits) {
        if (!edit || !edit->m_end)
            continue;
        Reopen reopen = edit->m_keep ? edit->m_keep() : Reopen();
        if (!edit->m_end()) {
            takeOverPending(root); // a refusal the ended edit left for later is said now
            return false;
        }
        if (takeOverPending(root))
            return false;
        if (reopen)
            done.reopens.append({QPointer<QObject>(edit->parent()), std::move(reopen)});
    }
    done.root = &root;
    done.focus = root.window()->focusWidget();
    ended() = std::move(done);
    return true;
}

void OpenEdit::resume(QWidget& root)
{
    Ended e = std::exchange(ended(), {});
    // The window's own focus: a confirmation closed a moment ago may still hold the keyboard.
    if (e.root != &root || root.window()->focusWidget() != e.focus)
        return;
    for (const auto& [editor, reopen] : e.reopens)
        if (editor)
            reopen();
}

void OpenEdit::onSave(QAbstractButton& button, QWidget& root, std::function<void()> save)
{
    // A click leaves the keyboard where the typist was; Tab still reaches the button.
    button.setFocusPolicy(Qt::TabFocus);
    QObject::connect(&button, &QAbstractButton::clicked, &root, [root = QPointer<QWidget>(&root), save = std::move(save)] {
        LeftByClick left = std::exchange(leftByClick(), {});
        if (!endAll(*root))
            return;
        // The edit the click itself ended is open again after the save, as one the save ended.
        if (ended().reopens.isEmpty() && left.editor && root->isAncestorOf(left.editor))
            ended().reopens.append({QPointer<QObject>(left.editor.data()), std::move(left.reopen)});
        save();
        if (root)
            resume(*root);
    });
    // A window of its own saves by Ctrl+S as the main window does; a window inside the main
    // window leaves Ctrl+S to it.
    if (qobject_cast<QDialog*>(&root)) {
        auto* shortcut = new QShortcut(QKeySequence::Save, &root);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &button, [button = &button] {
            if (button->isVisible() && button->isEnabled())
                button->click();
        });
    }
}

bool OpenEdit::ending()
{
    return endingFlag();
}

void OpenEdit::refuseLater(QWidget& from, std::function<void()> say, std::function<void()> putBack)
{
    PendingRefusal& p = pending();
    p.serial += 1;
    p.from = &from;
    p.say = std::move(say);
    p.putBack = std::move(putBack);
    delete p.hold;
    p.hold = new KeyHold(from);
    const quint64 serial = p.serial;
    QTimer::singleShot(0, &from, [serial] { sayWhenFree(serial); });
}

} // namespace vesk
