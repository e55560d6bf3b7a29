#pragma once

#include <QList>
#include <QStringList>

class QComboBox;

namespace vesk::AssessmentFindList {

// Makes the search list hold the texts with their keys, in order, changing only the
// entries that differ, so that a commit which changes one line rewrites one entry.
void fill(QComboBox& list, const QStringList& texts, const QList<qint64>& keys);

} // namespace vesk::AssessmentFindList
