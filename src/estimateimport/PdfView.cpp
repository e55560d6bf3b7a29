/*
 * Shows one page of a PDF as a picture in a scroll area and lets a rectangle dragged over it pick
 * words. Changes of page or zoom end in showPage(), which renders at the current scale() and fits
 * the page widget to the picture. The selection is kept in page points: the widget divides mouse
 * positions by the scale and multiplies again when painting, so a selection stays on its words
 * when the zoom changes.
 */
#include "estimateimport/PdfView.h"

#include "platform/ui/WorkProgress.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace vesk {

// The shown page: its picture, the selection over it, and the drag that makes it.
class PdfPageWidget : public QWidget
{
public:
    // The view is still being constructed when this runs: its page, zoom and selection are not yet
    // initialised, so only the reference may be kept.
    explicit PdfPageWidget(PdfView& view) : QWidget(&view), m_view(view)
    {
        setCursor(Qt::IBeamCursor);
        // Qt then skips clearing the background, which works because setImage() makes the widget
        // exactly as large as the picture.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void setImage(const QImage& image)
    {
        m_image = image;
        resize(image.size());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_image);
        const QRectF sel = m_view.selection();
        if (!sel.isEmpty()) {
            const double s = m_view.scale();
            const QRectF shown(sel.left() * s, sel.top() * s, sel.width() * s, sel.height() * s);
            p.fillRect(shown, QColor(51, 153, 255, 70));
            p.setPen(QColor(51, 153, 255));
            p.drawRect(shown);
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        m_anchor = event->position();
        m_view.setSelection({});
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        const double s = m_view.scale();
        // Normalizing lets a drag go up or left: at scale 2, a drag from (300, 200) to (100, 100)
        // selects the rectangle at (50, 50), 100 points wide and 50 high.
        const QRectF shown = QRectF(m_anchor, event->position()).normalized();
        m_view.setSelection(QRectF(shown.left() / s, shown.top() / s, shown.width() / s, shown.height() / s));
    }

private:
    PdfView& m_view;
    QImage m_image;
    QPointF m_anchor;
};

PdfView::PdfView(QWidget* parent) : QScrollArea(parent), m_pageWidget(new PdfPageWidget(*this))
{
    setObjectName(QStringLiteral("viewer"));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    setWidget(m_pageWidget);
    setWidgetResizable(false);
    setFocusPolicy(Qt::StrongFocus);
}

PdfView::~PdfView() = default;

void PdfView::load(const QString& path)
{
    closeDocument();
    m_doc.open(path);
    m_page = 0;
    WorkProgress::pulse(); // a large file's first page takes long to draw
    // The first page is drawn and announced directly, since setPage(0) would return early with the
    // page already at 0.
    showPage();
    Q_EMIT pageChanged(1);
}

void PdfView::closeDocument()
{
    m_doc.close();
    m_selection = {};
    m_page = 0;
    m_pageWidget->setImage({});
}

void PdfView::previousPage()
{
    setPage(m_page - 1);
}

void PdfView::nextPage()
{
    setPage(m_page + 1);
}

void PdfView::setPage(int page)
{
    // previousPage() on the first page arrives here as -1 and is ignored.
    if (!hasDocument() || page < 0 || page >= pageCount() || page == m_page)
        return;
    m_page = page;
    m_selection = {};
    showPage();
    verticalScrollBar()->setValue(0);
    Q_EMIT pageChanged(m_page + 1);
}

void PdfView::setZoom(int zoom)
{
    if (zoom == 0)
        return;
    m_zoom = zoom;
    showPage();
}

double PdfView::scale() const
{
    const QSizeF size = m_doc.pageSize(m_page);
    // Without a document the size is empty; a scale of 1 keeps divisions by it valid.
    if (size.isEmpty())
        return 1;
    const QSize room = viewport()->size() - QSize(4, 4);
    if (m_zoom == FitWidth)
        return std::max(0.05, room.width() / size.width());
    if (m_zoom == FitPage)
        return std::max(0.05, std::min(room.width() / size.width(), room.height() / size.height()));
    // At 96 dpi a zoom of 150 gives 1.5 * 96 / 72 = 2 pixels per point.
    return m_zoom / 100.0 * logicalDpiX() / 72.0;
}

void PdfView::setSelection(const QRectF& rect)
{
    m_selection = rect;
    m_pageWidget->update();
}

QString PdfView::selectedText() const
{
    if (!hasDocument() || m_selection.isEmpty())
        return {};
    return m_doc.textIn(m_page, m_selection);
}

void PdfView::copy() const
{
    const QString text = selectedText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void PdfView::showPage()
{
    if (!hasDocument())
        return;
    m_pageWidget->setImage(m_doc.render(m_page, scale()));
}

void PdfView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // Only the fit modes, whose values are negative, depend on the size of the viewport.
    if (m_zoom < 0)
        showPage();
}

void PdfView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    // While the page can be scrolled, the key goes on to the scroll area instead of turning the
    // page.
    if (event->key() == Qt::Key_PageDown && !verticalScrollBar()->isVisible()) {
        nextPage();
        return;
    }
    if (event->key() == Qt::Key_PageUp && !verticalScrollBar()->isVisible()) {
        previousPage();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

} // namespace vesk
