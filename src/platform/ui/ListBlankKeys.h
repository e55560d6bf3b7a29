#pragma once

#include <QObject>

namespace vesk {

// In a drop-down list that takes no typing, a blank is part of the name typed to find an entry
// ("Maruti Suzuki"), not the key that opens the list: Qt's list opened, and the rest of the name,
// the Tab after it and the keys after that went into the open list. Installed on the application.
// A list that handles its blanks itself says so by this property (a grid's list editor, whose
// grid sees every key as typed).
inline constexpr char TypesItsBlanks[] = "typesItsBlanks";

class ListBlankKeys : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vesk
