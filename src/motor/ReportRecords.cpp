/*
 * Opens the rows of one motor report and finds them again by their short table tag. open() settles
 * through the policy code which second page is open; openRecords and addMissingRows then go by
 * what is open and need no mode of their own. So open() has to run first, and again when the mode
 * changes.
 */
#include "motor/ReportRecords.h"

#include "motor/MotorMode.h"

#include <utility>

namespace vesk {

namespace {

// A table name cannot be a bound parameter, so it is put into the text, while the number is bound.
void openRow(Recordset& rs, const QString& table, qint32 transactionno)
{
    // The table name comes from the fixed list of ReportRecords::open.
    Rssetopen(rs, QStringLiteral("SELECT %1.* FROM %1 WHERE %1.Transactionno = ?").arg(table), {transactionno});
}

} // namespace

void ReportRecords::open(qint32 transactionno, int policyCode)
{
    openRow(Rspolicymaster, tableOfTag(QStringLiteral("Pol")), transactionno);
    openRow(RsSpotFinal, tableOfTag(QStringLiteral("SFR")), transactionno);
    if (MotorMode::isFinal(policyCode)) {
        // The page of the other mode is closed because openRecords lists whatever is open; left
        // open, it would get a row from addMissingRows.
        RsSpotpage2.close();
        openRow(RsFinalPage2, tableOfTag(QStringLiteral("FIR")), transactionno);
    } else {
        RsFinalPage2.close();
        openRow(RsSpotpage2, tableOfTag(QStringLiteral("SPR")), transactionno);
    }
}

// Knows the same four tags as byTag; a new tag has to be added to both.
QString ReportRecords::tableOfTag(const QString& tag)
{
    if (tag == QLatin1String("Pol"))
        return QStringLiteral("PolicyMaster");
    if (tag == QLatin1String("SFR"))
        return QStringLiteral("SpotFinalRegister");
    if (tag == QLatin1String("FIR"))
        return QStringLiteral("FinalSheet2");
    if (tag == QLatin1String("SPR"))
        return QStringLiteral("SpotSheet2");
    return {};
}

Recordset* ReportRecords::byTag(const QString& tag)
{
    // Casting the const away is allowed here because this overload runs on a non-const object.
    return const_cast<Recordset*>(std::as_const(*this).byTag(tag));
}

const Recordset* ReportRecords::byTag(const QString& tag) const
{
    if (tag == QLatin1String("Pol"))
        return &Rspolicymaster;
    if (tag == QLatin1String("SFR"))
        return &RsSpotFinal;
    if (tag == QLatin1String("FIR"))
        return &RsFinalPage2;
    if (tag == QLatin1String("SPR"))
        return &RsSpotpage2;
    return nullptr;
}

QList<Recordset*> ReportRecords::openRecords()
{
    QList<Recordset*> records;
    for (Recordset* rs : {&Rspolicymaster, &RsSpotFinal, &RsFinalPage2, &RsSpotpage2})
        if (rs->isOpen())
            records << rs;
    return records;
}

void ReportRecords::addMissingRows(qint32 transactionno)
{
    for (Recordset* rs : openRecords()) {
        if (rs->recordCount() > 0)
            continue;
        rs->addNew();
        // The new row gets its key here, but no update is called, so writing it is left to the
        // caller.
        rs->setValue(QStringLiteral("Transactionno"), transactionno);
    }
}

} // namespace vesk
