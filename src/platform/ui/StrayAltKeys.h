#pragma once

#include <QObject>

namespace vesk {

// Alt with a letter or digit that no access key, key tip or page key took types nothing into
// the box that has the keyboard (Qt would type the bare letter there). Every other handler of
// the key comes first: the guard sits on the box itself, put there as the box gets the focus.
// One for the program.
class StrayAltKeys : public QObject
{
    Q_OBJECT

public:
    explicit StrayAltKeys(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* m_guard;
};

} // namespace vesk
