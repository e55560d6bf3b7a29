#pragma once

#include "platform/db/Recordset.h"

namespace vesk {

// The rows of one motor report, opened for reading and writing and kept open for the life
// of its window: PolicyMaster and SpotFinalRegister in both modes, FinalSheet2 in final
// mode, SpotSheet2 in spot mode (the other stays closed).
struct ReportRecords
{
    Recordset Rspolicymaster;
    Recordset RsSpotFinal;
    Recordset RsFinalPage2;
    Recordset RsSpotpage2;

    // Opens the rows of the transaction number; each open recordset is closed first.
    void open(qint32 transactionno, int policyCode);

    // The record of a particulars row's table tag ("Pol", "SFR", "FIR", "SPR", compared
    // exactly); nullptr for another tag.
    Recordset* byTag(const QString& tag);
    const Recordset* byTag(const QString& tag) const;
    // The table of a particulars row's table tag; empty for another tag.
    static QString tableOfTag(const QString& tag);

    // The open records of the mode: PolicyMaster, SpotFinalRegister, then the second page.
    QList<Recordset*> openRecords();

    // Starts the row of the transaction number in every open record that holds none (a new
    // report, or a saved one that lacks a row), so that each table holds one row per report.
    void addMissingRows(qint32 transactionno);
};

} // namespace vesk
