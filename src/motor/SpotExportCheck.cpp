/*
 * Walks two fixed tables of conditions and answers with the message of the first one that is not
 * met. The grid keys come first, asked through the caller's function, then the fields of the two
 * loaded recordsets. Nothing is queried or changed here, so the answer is only as fresh as the
 * rows the caller passes in.
 */
#include "motor/SpotExportCheck.h"

#include "platform/core/NumberText.h"
#include "platform/db/Recordset.h"

namespace vesk::SpotExportCheck {

namespace {

struct GridKey
{
    const char* field;
    const char* message;
};

// Each must hold a key other than 0.
constexpr GridKey gridKeys[] = {
    {"Companycode", "Please Select valid Insurer "},
    {"Branchautocode", "Please Select valid Insurer Address "},
    {"Makeno", "Please Select valid Make of Model "},
    {"Modlno", "Please Select valid Model "},
};

enum class Table { Policy, SpotFinal };
enum class Rule { NotEmpty, NotZero };

// One condition on a loaded row: which recordset to look in, the field, and how its value is
// judged.
struct StoredField
{
    Table table;
    const char* field;
    Rule rule;
    const char* message;
};

// The order here is the order in which the user meets the messages, which is why the two tables
// are mixed.
constexpr StoredField storedFields[] = {
    {Table::Policy, "PeriodFromdate", Rule::NotEmpty, "Please Enter valid policy period then export "},
    {Table::Policy, "Branchautocode", Rule::NotZero, "Please Enter valid  Insurer Address then export"},
    {Table::SpotFinal, "dateofregistration", Rule::NotEmpty, "Please Enter valid Date of regisyer date then export "},
    {Table::SpotFinal, "Modlno", Rule::NotZero, "Please Enter valid make model  then export to final"},
    {Table::Policy, "Dateandtimeofaccident", Rule::NotEmpty, "Please Enter valid Accident date then export "},
    {Table::Policy, "dateofAlltmentofSurvey1", Rule::NotEmpty,
     "Please Enter valid Date of allotment of survey date then export "},
    {Table::Policy, "Dateandtimeofsurvey1", Rule::NotEmpty, "Please Enter valid Date and time  of survey date then export "},
};

// The field of the loaded row; a record without a row, or without the field, holds nothing.
QVariant loaded(const Recordset& rs, const QString& field)
{
    // The open test comes first because the other tests need an open recordset, and the value is
    // read only with a current row and a known field.
    if (!rs.isOpen() || rs.recordCount() == 0 || rs.bof() || rs.eof() || rs.fieldIndex(field) < 0)
        return {};
    return rs.value(field);
}

bool holds(const QVariant& value, Rule rule)
{
    // NULL, "" and blanks all count as empty. Under NotZero "0" fails while "" and "12" pass;
    // under NotEmpty "0" passes and "" fails.
    const bool empty = value.isNull() || value.toString().trimmed().isEmpty();
    if (rule == Rule::NotEmpty)
        return !empty;
    // An empty field is no 0.
    return empty || leadingNumber(value.toString()) != 0;
}

} // namespace

std::optional<Refusal> firstRefusal(const KeyOf& keyOf, const Recordset& policy, const Recordset& spotFinal)
{
    // Stricter than NotZero below: a grid row that is missing gives an empty key, which counts as
    // 0 and refuses.
    for (const GridKey& key : gridKeys)
        if (leadingNumber(keyOf(QString::fromLatin1(key.field))) == 0)
            return Refusal{QString::fromLatin1(key.message), QStringLiteral("VESK ")};
    for (const StoredField& stored : storedFields) {
        const Recordset& rs = stored.table == Table::Policy ? policy : spotFinal;
        if (!holds(loaded(rs, QString::fromLatin1(stored.field)), stored.rule))
            return Refusal{QString::fromLatin1(stored.message), QStringLiteral("Confirm")};
    }
    return std::nullopt;
}

} // namespace vesk::SpotExportCheck
