/*
 * Updates a combo box in place by position: surplus entries go from the end, differing ones are
 * rewritten, missing ones appended.
 */
#include "assessment/AssessmentFindList.h"

#include <QComboBox>

namespace vesk::AssessmentFindList {

void fill(QComboBox& list, const QStringList& texts, const QList<qint64>& keys)
{
    const int wanted = int(texts.size());
    // With five entries and three texts, indexes 4 and 3 go, keeping texts.at(i) below in range.
    while (list.count() > wanted)
        list.removeItem(list.count() - 1);
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemText(i) != texts.at(i))
            list.setItemText(i, texts.at(i));
        // Needs a key for every text, as both lists share the index.
        const QVariant key(keys.at(i));
        if (list.itemData(i) != key)
            list.setItemData(i, key);
    }
    for (int i = list.count(); i < wanted; ++i)
        list.addItem(texts.at(i), keys.at(i));
}

} // namespace vesk::AssessmentFindList
