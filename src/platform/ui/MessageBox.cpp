#include "platform/ui/MessageBox.h"

#include "platform/ui/DialogPlacement.h"
#include "platform/ui/MessageBoxKeys.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

namespace vesk {

int messageBoxTitleWidth(const QString& title)
{
    // The frame's title font is the window manager's; bold and a sixth wider covers the usual ones.
    QFont font = QApplication::font();
    font.setBold(true);
    constexpr int FrameRoom = 120;
    return QFontMetrics(font).horizontalAdvance(title) * 7 / 6 + FrameRoom;
}

MsgResult messageBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons, QWidget* parent,
                     MsgDefault defaultButton)
{
    if (MessageBoxScript* script = MessageBoxScript::active())
        return script->take({text, title, icon, buttons, defaultButton});

    QWidget* owner = ownerWindow(parent);
    QMessageBox box(owner);
    box.setText(text);
    box.setWindowTitle(title);
    // A title and a close button only: no minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    struct Choice
    {
        QMessageBox::StandardButton button;
        MsgResult result;
    };
    QList<Choice> choices;
    switch (buttons) {
    case MsgButtons::OkOnly:
        choices = {{QMessageBox::Ok, MsgResult::Ok}};
        break;
    case MsgButtons::OkCancel:
        choices = {{QMessageBox::Ok, MsgResult::Ok}, {QMessageBox::Cancel, MsgResult::Cancel}};
        break;
    case MsgButtons::AbortRetryIgnore:
        choices = {{QMessageBox::Abort, MsgResult::Abort},
                   {QMessageBox::Retry, MsgResult::Retry},
                   {QMessageBox::Ignore, MsgResult::Ignore}};
        break;
    case MsgButtons::YesNoCancel:
        choices = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No},
                   {QMessageBox::Cancel, MsgResult::Cancel}};
        break;
    case MsgButtons::YesNo:
        choices = {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
        break;
    case MsgButtons::RetryCancel:
        choices = {{QMessageBox::Retry, MsgResult::Retry}, {QMessageBox::Cancel, MsgResult::Cancel}};
        break;
    }
    QMessageBox::StandardButtons set;
    for (const Choice& c : choices)
        set |= c.button;
    box.setStandardButtons(set);
    box.setDefaultButton(choices.at(qMin(qsizetype(defaultButton), choices.size() - 1)).button);
    // After the icon and buttons, which lay the box out anew: a box narrower than its title
    // would have the title cut in the frame.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(messageBoxTitleWidth(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // The keys typed after the box go where they went before it, as the desktop gives them
    // back; a window manager may give the window back with no widget of it focused.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    int pressed = 0;
    {
        MessageBoxKeys keys(box);
        pressed = box.exec();
        keys.dropKeysOnTheirWay();
    }
    const QWidget* modal = QApplication::activeModalWidget();
    if (focus && focus->isVisible() && (!modal || modal == focus->window())) {
        focus->activateWindow();
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    for (const Choice& c : choices)
        if (c.button == pressed)
            return c.result;
    // Closing the box with Escape or its close button answers with its last button.
    return choices.last().result;
}

} // namespace vesk
