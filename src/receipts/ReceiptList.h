#pragma once

#include "platform/db/DataStamp.h"
#include "receipts/ReceiptStore.h"

#include <functional>
#include <vector>

namespace vesk {

// A list of the receipt window read whole and searched in memory: a search word reads
// nothing again while the database is as it was when the list was read.
class ReceiptList
{
public:
    explicit ReceiptList(std::function<ReceiptStore::Rows()> read);

    // The rows whose column (a field name, letter case ignored) contains the word, letter
    // case ignored; every row for an empty word, an empty cell too. An unknown column is
    // refused with 3265.
    ReceiptStore::Rows search(const QString& column, const QString& word);

    // The next search reads the list again.
    void forget();
    // Rows read elsewhere, of the database as the stamp shows it or later: searched while
    // the database stays as the stamp shows it.
    void adopt(ReceiptStore::Rows rows, const DataStamp& stamp);

private:
    void readIfChanged();
    const std::vector<QString>& foldedColumn(int column);

    std::function<ReceiptStore::Rows()> m_read;
    ReceiptStore::Rows m_all;
    std::vector<std::vector<QString>> m_folded; // per column, filled at its first search
    DataStamp m_stamp;
    bool m_haveRows = false;
};

} // namespace vesk
