#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vesk {

// Gives every item of one key-tip level (a tab's commands, or the top row) a key tip of its
// own, so that no tip is another's prefix. An item keeps its given tip where that is free;
// the others take a letter of their caption (word initials first), then any free letter or
// digit, then two characters.
QStringList assignKeyTips(const QStringList& captions, const QStringList& given);

} // namespace vesk
