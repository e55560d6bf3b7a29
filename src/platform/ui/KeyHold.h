#pragma once

#include <QObject>

namespace vesk {

// Holds back every key from now until it is gone, at the latest with its owner: the keys a
// typist goes on typing while a refusal is on its way to the screen would land in the fields
// after the refused one.
class KeyHold : public QObject
{
    Q_OBJECT

public:
    explicit KeyHold(QObject& owner);
    ~KeyHold() override;
    KeyHold(const KeyHold&) = delete;
    KeyHold& operator=(const KeyHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vesk
