#include "platform/ui/OpenEdit.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPointer>
#include <QScopedValueRollback>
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
};

PendingRefusal& pending()
{
    static PendingRefusal refusal;
    return refusal;
}

bool& endingFlag()
{
    static bool flag = false;
    return flag;
}

constexpr int ButtonDownRetryMs = 50;

// Says the refusal once no mouse button is held: the release that ends a click comes first.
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
    if (!p.from)
        return;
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
    say();
    if (putBack)
        putBack();
    return true;
}

} // namespace

OpenEdit::OpenEdit(QObject& editor, std::function<bool()> end) : QObject(&editor), m_end(std::move(end))
{
    setObjectName(QStringLiteral("OpenEdit"));
}

void OpenEdit::watch(QObject& editor, std::function<bool()> end)
{
    new OpenEdit(editor, std::move(end));
}

bool OpenEdit::endAll(QWidget& root)
{
    if (endingFlag())
        return true;
    const QScopedValueRollback<bool> ending(endingFlag(), true);
    if (takeOverPending(root))
        return false;
    const QList<OpenEdit*> found = root.findChildren<OpenEdit*>();
    const QList<QPointer<OpenEdit>> edits(found.cbegin(), found.cend());
    for (const QPointer<OpenEdit>& edit : edits) {
        if (edit && edit->m_end && !edit->m_end()) {
            takeOverPending(root); // a refusal the ended edit left for later is said now
            return false;
        }
        if (takeOverPending(root))
            return false;
    }
    return true;
}

void OpenEdit::onSave(QAbstractButton& button, QWidget& root, std::function<void()> save)
{
    QObject::connect(&button, &QAbstractButton::clicked, &root, [root = &root, save = std::move(save)] {
        if (endAll(*root))
            save();
    });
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
    const quint64 serial = p.serial;
    QTimer::singleShot(0, &from, [serial] { sayWhenFree(serial); });
}

} // namespace vesk
