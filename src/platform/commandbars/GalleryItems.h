/*
 * Holds the rows of a gallery in the order they were added, with the sizes for showing them.
 * Labels and items share one list, so a reader must check isLabel before using an entry's number.
 * Nothing here signals a change, so a view that has copied the entries must be refilled.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace vesk {

// The items of a gallery: labels and numbered items, one per row.
class GalleryItems : public QObject
{
    Q_OBJECT
public:
    struct Entry
    {
        bool isLabel;
        // Labels carry 0 here. Numbers are not checked for duplicates.
        int number;
        QString text;
    };

    explicit GalleryItems(int id, QObject* parent = nullptr) : QObject(parent), m_id(id) {}

    int id() const { return m_id; }
    void addLabel(const QString& text) { m_entries.append({true, 0, text}); }
    void addItem(int number, const QString& text) { m_entries.append({false, number, text}); }
    const QList<Entry>& entries() const { return m_entries; }
    int itemWidth() const { return m_itemWidth; }
    int itemHeight() const { return m_itemHeight; }
    void setItemSize(int width, int height)
    {
        m_itemWidth = width;
        m_itemHeight = height;
    }
    // The size of the drop-down showing the items.
    int galleryWidth() const { return m_galleryWidth; }
    int galleryHeight() const { return m_galleryHeight; }
    void setGallerySize(int width, int height)
    {
        m_galleryWidth = width;
        m_galleryHeight = height;
    }

private:
    int m_id;
    QList<Entry> m_entries;
    int m_itemWidth = 0;
    int m_itemHeight = 20;
    // GalleryComboBox leaves its popup at Qt's own size while this width is 0, whatever the
    // height.
    int m_galleryWidth = 0;
    int m_galleryHeight = 0;
};

} // namespace vesk
