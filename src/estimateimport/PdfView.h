#pragma once

#include "estimateimport/PdfDocument.h"

#include <QScrollArea>

namespace vesk {

class PdfPageWidget;

// The PDF view of the import editor: one page at a time, previous and next page, zoom by
// percent or to fit the page or its width, and a rectangle dragged over the page whose
// words are copied to the clipboard as lines of Unicode text.
class PdfView : public QScrollArea
{
    Q_OBJECT

public:
    enum Zoom { FitPage = -1, FitWidth = -2 };

    explicit PdfView(QWidget* parent = nullptr);
    ~PdfView() override;

    // Refuses a file poppler cannot show with a VeskError; the view is then empty.
    void load(const QString& path);
    void closeDocument();
    bool hasDocument() const { return m_doc.isOpen(); }
    const PdfDocument& document() const { return m_doc; }

    int page() const { return m_page; } // 0-based
    int pageCount() const { return m_doc.pageCount(); }
    void previousPage();
    void nextPage();
    void setPage(int page);

    // A percentage, or FitPage / FitWidth.
    void setZoom(int zoom);
    int zoom() const { return m_zoom; }
    double scale() const; // pixels per point

    // The selection, in points of the page; empty when nothing is selected.
    QRectF selection() const { return m_selection; }
    void setSelection(const QRectF& rect);
    QString selectedText() const;
    // Copies the selected text; nothing when none is selected.
    void copy() const;

Q_SIGNALS:
    void pageChanged(int page); // 1-based, as shown

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class PdfPageWidget;
    void showPage();

    PdfDocument m_doc;
    PdfPageWidget* m_pageWidget;
    int m_page = 0;
    int m_zoom = FitWidth;
    QRectF m_selection;
};

} // namespace vesk
