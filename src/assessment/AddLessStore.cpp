/*
 * Moves the six amounts between an array in row order and the fields of two records, choosing
 * record and field from AddLessRows. save() rounds first and writes afterwards, so the values it
 * returns are the ones the fields received.
 */
#include "assessment/AddLessStore.h"

#include "assessment/AddLessRows.h"
#include "platform/core/NumberText.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace vesk::AddLessStore {

namespace {

// Runs once for each record and skips the rows of the other. The cast to qint64 cuts off a
// fraction, so whole-number values must have been through storedValue first.
void write(Recordset& rs, const Values& values, bool policy)
{
    for (int row = 1; row <= AddLessRows::Count; ++row) {
        const AddLessRows::Definition& d = AddLessRows::definition(row);
        if (d.inPolicy != policy)
            continue;
        const double value = values[std::size_t(row - 1)];
        rs.setValue(d.storedField, d.wholeNumber ? QVariant(qint64(value)) : QVariant(value));
    }
    rs.update();
}

} // namespace

double storedValue(int row, double value)
{
    return AddLessRows::definition(row).wholeNumber ? roundHalfEven(value) : value;
}

Values save(Recordset& policy, Recordset& finalPage2, const Values& values)
{
    Values stored{};
    for (int row = 1; row <= AddLessRows::Count; ++row)
        stored[std::size_t(row - 1)] = storedValue(row, values[std::size_t(row - 1)]);
    Transaction transaction;
    write(finalPage2, stored, false);
    write(policy, stored, true);
    // Reached only when both records were written without an exception.
    transaction.commit();
    return stored;
}

std::array<QString, 6> load(const Recordset& policy, const Recordset& finalPage2)
{
    std::array<QString, 6> texts;
    for (int row = 1; row <= AddLessRows::Count; ++row) {
        const AddLessRows::Definition& d = AddLessRows::definition(row);
        const Recordset& rs = d.inPolicy ? policy : finalPage2;
        // A field can be read only from a current row; otherwise the text stays empty.
        if (rs.isOpen() && rs.recordCount() > 0 && !rs.eof() && !rs.bof())
            texts[std::size_t(row - 1)] = rs.text(d.storedField);
    }
    return texts;
}

} // namespace vesk::AddLessStore
