#pragma once

#include <QObject>

namespace vesk {

// A button's access key (Alt+letter) clicks it at once, in every dialog and window; Qt's own
// click comes about 100 ms later, so keys typed in that gap landed before the button acted.
class AccessKeyClick : public QObject
{
    Q_OBJECT

public:
    explicit AccessKeyClick(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vesk
