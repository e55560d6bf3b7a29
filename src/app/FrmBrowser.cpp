/*
 * Runs a small browser window whose address box, buttons and web view work together through a busy
 * flag and a short timer. Addresses from the box, the Home button and the start page pass through
 * navigate, which sets the flag, starts the timer and loads the page. The view's signals keep the
 * flag current, and the timer turns it into caption and status text until the load is over.
 * Closing the window stops both timer and view.
 */
#include "app/FrmBrowser.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace vesk {

FrmBrowser::FrmBrowser(const QString& startAddress, StatusText statusText, QWidget* parent)
    : QWidget(parent), m_startAddress(startAddress), m_statusText(std::move(statusText)),
      m_address(new QComboBox(this)), m_view(new QWebEngineView(this)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("FrmBrowser"));
    setWindowTitle(QStringLiteral("Internet Browser"));
    resize(900, 620);

    auto* label = new QLabel(QStringLiteral(" Web Address :"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_address->setObjectName(QStringLiteral("CmbAddress"));
    m_address->setEditable(true);
    // An address typed and confirmed with Enter joins the end of the list; activated is then
    // emitted, as it is for a choice from the list.
    m_address->setInsertPolicy(QComboBox::InsertAtBottom);
    m_address->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_view->setObjectName(QStringLiteral("brwWebBrowser"));
    m_timer->setObjectName(QStringLiteral("timTimer"));
    m_timer->setInterval(5);

    auto* bar = new QHBoxLayout;
    const QList<std::pair<int, QString>> buttons{{Back, "&Back"},       {Forword, "&Forword"}, {Stop, "&Stop"},
                                                 {Refresh, "&Refresh"}, {Home, "&Home"}};
    for (const auto& [index, caption] : buttons) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("Navigation_%1").arg(index));
        // navigationButton finds a button by this property, not by its place in the list: Go is 6
        // though it is the sixth button, and 5 finds nothing.
        b->setProperty("index", index);
        // The tooltip is the caption without its first character.
        b->setToolTip(caption.mid(1));
        // The index is copied into a capture of its own, so the handler does not depend on the
        // loop variable.
        connect(b, &QPushButton::clicked, this, [this, index = index] { Navigation_Click(index); });
        bar->addWidget(b);
        m_navigation << b;
    }
    bar->addWidget(label);
    bar->addWidget(m_address, 1);
    auto* go = new QPushButton(QStringLiteral("&Go"), this);
    go->setObjectName(QStringLiteral("Navigation_6"));
    go->setProperty("index", int(Go));
    go->setToolTip(QStringLiteral("Go"));
    connect(go, &QPushButton::clicked, this, [this] { Navigation_Click(Go); });
    bar->addWidget(go);
    m_navigation << go;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(m_view, 1);

    connect(m_address, &QComboBox::activated, this, [this] { goToAddress(); });
    connect(m_timer, &QTimer::timeout, this, &FrmBrowser::timerTick);
    connect(m_view, &QWebEngineView::loadStarted, this, [this] { m_busy = true; });
    // The signal also comes after a failed load, and its success flag is not used, so a failure
    // ends the waiting state as well.
    connect(m_view, &QWebEngineView::loadFinished, this, [this] {
        m_busy = false;
        setWindowTitle(locationName());
    });

    if (!m_startAddress.isEmpty()) {
        m_address->addItem(m_startAddress);
        m_address->setCurrentIndex(m_address->count() - 1);
        navigate(m_startAddress);
    }
}

FrmBrowser::~FrmBrowser() = default;

QPushButton* FrmBrowser::navigationButton(int index) const
{
    for (QPushButton* b : m_navigation)
        if (b->property("index").toInt() == index)
            return b;
    return nullptr;
}

QString FrmBrowser::locationName() const
{
    // A page without a title is shown by its address, so the caption is not left blank while an
    // address is known.
    const QString title = m_view->title();
    return title.isEmpty() ? m_view->url().toString() : title;
}

void FrmBrowser::navigate(const QString& address)
{
    // fromUserInput completes what people type, such as a host name without a scheme. Blank or
    // unusable input is dropped below, before the timer or the flag is touched; this also covers
    // Home without a start address.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    if (!url.isValid() || url.isEmpty())
        return;
    m_timer->start();
    // Set here without waiting for loadStarted: a tick after 5 ms that found the flag still false
    // would take the load for finished and stop the timer.
    m_busy = true;
    m_view->load(url);
}

void FrmBrowser::goToAddress()
{
    navigate(m_address->currentText());
}

void FrmBrowser::Navigation_Click(int index)
{
    QWebEngineHistory* history = m_view->history();
    switch (index) {
    case Back:
        if (history->canGoBack()) {
            // The address is read before going back, while backItem still means the page to be
            // shown. Setting the edit text does not emit activated, so no second load begins.
            m_address->setEditText(history->backItem().url().toString());
            m_view->back();
        }
        break;
    case Forword:
        if (history->canGoForward()) {
            m_address->setEditText(history->forwardItem().url().toString());
            m_view->forward();
        }
        break;
    case Stop:
        // The timer stops first, so no later tick can put "Connecting..." back over the caption
        // set here.
        m_timer->stop();
        m_view->stop();
        m_busy = false;
        setWindowTitle(locationName());
        break;
    case Refresh:
        m_view->reload();
        break;
    case Home:
        navigate(m_startAddress);
        break;
    case Go:
        goToAddress();
        break;
    default:
        break;
    }
}

void FrmBrowser::timerTick()
{
    if (m_busy) {
        setWindowTitle(QStringLiteral("Connecting..."));
        if (m_statusText)
            m_statusText(QStringLiteral("Connecting Please Wait ..."));
        return;
    }
    // The first tick that finds the load over ends the timer; navigate starts it again for the
    // next address.
    m_timer->stop();
    setWindowTitle(locationName());
    if (m_statusText)
        m_statusText(locationName());
}

void FrmBrowser::closeEvent(QCloseEvent* event)
{
    // Without this a pending tick could replace the "Ready" written below.
    m_timer->stop();
    m_view->stop();
    if (m_statusText)
        m_statusText(QStringLiteral("Ready"));
    QWidget::closeEvent(event);
}

} // namespace vesk
