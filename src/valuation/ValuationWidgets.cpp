/*
 * Makes the named boxes, buttons and captions of the valuation windows and arranges captioned
 * boxes in two columns. It also ties the F10 key of a rich text box to the storing of a default
 * text, through an event filter that lives as long as the box.
 */
#include "valuation/ValuationWidgets.h"

#include "common/DefaultTexts.h"
#include "common/GuardedStep.h"
#include "platform/richtext/RichTextBox.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vesk::ValuationWidgets {

namespace {

class DefaultOnF10 : public QObject
{
public:
    // The box is also the QObject parent, so it deletes the filter with itself and m_box cannot
    // dangle.
    DefaultOnF10(RichTextBox* box, QString defaId) : QObject(box), m_box(box), m_defaId(std::move(defaId))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
            runGuarded(QStringLiteral("Default text"), m_box->window(),
                       [&] { GetSetDefaultText(m_box, m_defaId, StoreDefaultTextMode); });
            // The key press is consumed here, so the box itself does not see F10.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    RichTextBox* m_box;
    QString m_defaId;
};

} // namespace

QLineEdit* box(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    // A maxLength of 0 leaves the line edit's own limit in place.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLabel* label(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, parent);
    // With a buddy set, an "&" shortcut in the caption moves the focus to that box.
    l->setBuddy(buddy);
    return l;
}

QGridLayout* partiesGrid(QWidget* parent, const QList<CaptionedBox>& addressee, const QList<CaptionedBox>& party)
{
    auto* grid = new QGridLayout;
    const auto column = [&](const QList<CaptionedBox>& boxes, int col) {
        for (int row = 0; row < boxes.size(); ++row) {
            // A list takes two grid columns, caption at col and box at col + 1: the addressee
            // fills 0 and 1, the party 2 and 3.
            grid->addWidget(label(parent, boxes.at(row).first, boxes.at(row).second), row, col);
            grid->addWidget(boxes.at(row).second, row, col + 1);
        }
    };
    column(addressee, 0);
    column(party, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return grid;
}

void storesDefaultOnF10(RichTextBox* box, const QString& defaId)
{
    // Nothing keeps the pointer because the box owns the filter. Qt runs the filter installed last
    // first, so after a second call on the same box the later id takes the key.
    new DefaultOnF10(box, defaId);
}

} // namespace vesk::ValuationWidgets
