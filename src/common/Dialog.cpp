/*
 * Builds the modal question window and passes its answer through the global ConfirmOk. Each
 * showing resets the answer to false, and of the two buttons Command1 sets it to true, so a caller
 * reads it after exec returns and before the next showing.
 */
#include "common/Dialog.h"

#include "common/AppState.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

Dialog::Dialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Confirmation Alert Message"));
    setModal(true);
    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setFixedHeight(80);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    OKButton = new QPushButton(QStringLiteral("Cancel"), this);
    Command1->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    layout->addLayout(buttons);
    resize(380, 150);

    connect(Command1, &QPushButton::clicked, this, [this] {
        ConfirmOk = true;
        accept();
    });
    connect(OKButton, &QPushButton::clicked, this, [this] {
        ConfirmOk = false;
        reject();
    });
}

Dialog& Dialog::instance()
{
    // The guarded pointer becomes null when the window is deleted, so a later call builds a new
    // one instead of using a dead object.
    static QPointer<Dialog> dialog;
    if (!dialog) {
        dialog = new Dialog;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, dialog, &QObject::deleteLater);
    }
    return *dialog;
}

void Dialog::showEvent(QShowEvent* event)
{
    // Every showing starts unanswered, so closing it any other way leaves False.
    ConfirmOk = false;
    // Override cursors form a stack, so the loop removes them all; a single restore could leave a
    // wait cursor over the question. They are not put back afterwards.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QDialog::showEvent(event);
}

} // namespace vesk
