#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class QWebEngineView;

namespace vesk {

// The "Internet Browser" window: an address box, the navigation buttons and a web view.
// While a page loads the caption reads "Connecting..." and the status text of the main
// window "Connecting Please Wait ..."; afterwards both show the page's title.
class FrmBrowser : public QWidget
{
    Q_OBJECT
public:
    using StatusText = std::function<void(const QString&)>;

    // startAddress empty: the window opens on no page.
    explicit FrmBrowser(const QString& startAddress, StatusText statusText, QWidget* parent = nullptr);
    ~FrmBrowser() override;

    enum Navigation { Back = 0, Forword = 1, Stop = 2, Refresh = 3, Home = 4, Go = 6 };

    void Navigation_Click(int index);
    void goToAddress();
    bool isBusy() const { return m_busy; }
    QPushButton* navigationButton(int index) const;
    QComboBox* CmbAddress() const { return m_address; }
    QWebEngineView* brwWebBrowser() const { return m_view; }
    QTimer* timTimer() const { return m_timer; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void navigate(const QString& address);
    void timerTick();
    QString locationName() const;

    QString m_startAddress;
    StatusText m_statusText;
    QComboBox* m_address;
    QWebEngineView* m_view;
    QTimer* m_timer;
    QList<QPushButton*> m_navigation;
    bool m_busy = false;
};

} // namespace vesk
