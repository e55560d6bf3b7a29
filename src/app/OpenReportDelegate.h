#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace vesk {

// Paints the Open Report list's cells as QStyledItemDelegate does, keeping each text laid out
// for the next paint: a text that fits its cell on one line is laid out once, not twice per
// paint (measured, then drawn). Anything else (a text cut short, wrapped, with an icon, a
// check box or the focus) is painted by QStyledItemDelegate itself.
class OpenReportDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QStaticText& laidOut(const QString& text, const QFont& font) const;

    mutable QFont m_font;
    mutable QHash<QString, QStaticText> m_texts;
};

} // namespace vesk
