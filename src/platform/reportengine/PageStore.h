#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace vesk::report {

// Laid-out pages held compactly, for a long report's preview, print and export: each page
// one run of bytes, the names, sections and fonts its objects share kept once for all pages.
// A page reads back as it was placed, its "{PageNumber}" and "{TotalPageCount}" filled in
// as the formatter fills them.
class PageStore
{
public:
    void clear();

    QSize pageSize() const { return m_pageSize; } // twips
    void setPageSize(QSize twips) { m_pageSize = twips; }
    QMargins margins() const { return m_margins; } // twips
    void setMargins(QMargins twips) { m_margins = twips; }

    // A finished page, its page-number marks as placed.
    void add(const RenderedPage& page);
    int pageCount() const { return int(m_pages.size()); }
    // The page as placed (from 0), its page numbers filled in.
    RenderedPage page(int index) const;
    // Every page read back, in a report of the store's page size and margins.
    RenderedReport whole() const;
    // What "{TotalPageCount}" prints ("12", or "20+" for the first pages of a longer report).
    void setPageCountText(const QString& total) { m_total = total; }
    // Whether any page holds a rich field.
    bool hasRich() const { return !m_rich.empty(); }
    const std::vector<std::shared_ptr<QTextDocument>>& richDocuments() const { return m_rich; }

private:
    // What objects share: all of a placed object but its place, text, picture and slice.
    struct Style
    {
        ObjectKind kind;
        Qt::Alignment alignment;
        QString name;
        QString section;
        ObjectFont font;
        int lineWidth;
        PageArea area;
        bool operator==(const Style& other) const = default;
    };
    friend size_t qHash(const Style& style, size_t seed);
    quint32 styleOf(const PlacedObject& o);

    QSize m_pageSize;
    QMargins m_margins;
    std::vector<QByteArray> m_pages;
    std::vector<Style> m_styles;
    QHash<Style, quint32> m_styleIndex;
    std::vector<std::shared_ptr<QTextDocument>> m_rich;
    std::vector<PicturePtr> m_pictures;
    QString m_total;
};

} // namespace vesk::report
