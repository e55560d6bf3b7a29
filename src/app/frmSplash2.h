#pragma once

#include <QWidget>

class QLabel;

namespace vesk {

struct AppVersion;

// The splash window shown while the program connects to its database.
class frmSplash2 : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplash2(QWidget* parent = nullptr);

    QLabel* lblVersion() const { return m_lblVersion; }
    // Whether the window has been painted since it was made.
    bool isPainted() const { return m_painted; }

    // "ENTERPRISE EDITION VERSION " followed by major.minor.revision.
    static QString versionCaption(const AppVersion& version);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_image1;
    QLabel* m_lblVersion;
    bool m_painted = false;
};

} // namespace vesk
