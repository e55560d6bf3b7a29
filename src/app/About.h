#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace vesk {

struct AppVersion;

// The About box: the product's name, its description, the version of this build, the
// legal notice and the contact numbers.
class About : public QDialog
{
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);

    // "ENTERPRISE EDITION VERSION " followed by major.minor.revision.
    static QString versionLine(const AppVersion& version);

    QLabel* lblVersion() const { return m_version; }

private:
    QLabel* m_version;
};

} // namespace vesk
