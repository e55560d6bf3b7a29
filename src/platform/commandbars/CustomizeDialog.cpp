/*
 * Fills a two-level tree from the customisation list of the command bars, once, in the
 * constructor. Categories are the top rows, made as they are first met, and the commands stand
 * below them with icon and tip text. Later changes to the list do not reach an open dialog.
 */
#include "platform/commandbars/CustomizeDialog.h"

#include "platform/commandbars/CommandBars.h"

#include <QDialogButtonBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vesk {

CustomizeDialog::CustomizeDialog(CommandBars* bars, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CustomizeDialog"));
    setWindowTitle(QStringLiteral("Customize"));
    // This runs before the list is read below, so that whatever it adds to the list is shown.
    bars->customize();
    auto* layout = new QVBoxLayout(this);
    auto* tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("Commands"));
    tree->setHeaderLabels({QStringLiteral("Commands"), QStringLiteral("Description")});
    QHash<QString, QTreeWidgetItem*> categories;
    for (CommandControl* c : bars->customizeList()->controls()) {
        const QString category = CommandControl::plainCaption(c->category());
        // The reference points into the hash, so assigning a new item also records it for the
        // category's next command.
        QTreeWidgetItem*& parentItem = categories[category];
        if (!parentItem)
            parentItem = new QTreeWidgetItem(tree, {category});
        auto* item = new QTreeWidgetItem(parentItem, {CommandControl::plainCaption(c->caption()), c->tipText()});
        item->setIcon(0, bars->images().icon(c->id()));
    }
    tree->expandAll();
    tree->resizeColumnToContents(0);
    layout->addWidget(tree);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, 300);
}

} // namespace vesk
