#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace vesk {

class Recordset;

// Whether a saved motor report has what a report made from it needs (a final report, a
// re-inspection): the insurer, office, make and model chosen on the particulars grid, and
// the policy start, office, registration date, model, accident, allotment and survey dates
// of its rows as last loaded or saved.
namespace SpotExportCheck {

struct Refusal
{
    QString message;
    QString title;
};

// The key the particulars grid holds for a field's row; empty when there is no such row.
using KeyOf = std::function<QString(const QString& fieldName)>;

// The first condition that fails, in their fixed order; none when all hold.
std::optional<Refusal> firstRefusal(const KeyOf& keyOf, const Recordset& policy, const Recordset& spotFinal);

} // namespace SpotExportCheck

} // namespace vesk
