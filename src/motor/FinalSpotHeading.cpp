/*
 * Reads and stores the heading text of a report, and swaps its placeholders for values gathered
 * from the insurer office and the particulars grid. Values::of collects them first, then
 * fillPlaceholders puts them into the box; neither stores anything.
 */
#include "motor/FinalSpotHeading.h"

#include "common/RowWrite.h"
#include "motor/InsurerOffice.h"
#include "particulars/ParticularsGrid.h"
#include "platform/db/Connection.h"
#include "textservices/RtfTextProcedures.h"

namespace vesk::FinalSpotHeading {

QString read(qint32 transactionno)
{
    return DbCon()
        .scalar(QStringLiteral("SELECT FinalSpotHed FROM SpotFinalRegister WHERE Transactionno = ?"), {transactionno})
        .toString();
}

void store(qint32 transactionno, const QString& rtf, Recordset* spotFinal)
{
    const QString field = QStringLiteral("FinalSpotHed");
    // The open record is used only when it can be written, has a row and carries the field;
    // otherwise the direct UPDATE below does the work.
    if (spotFinal && spotFinal->isOpen() && !spotFinal->isReadOnly() && spotFinal->recordCount() > 0 &&
        spotFinal->fieldIndex(field) >= 0) {
        // Written whatever the record holds, as the row may have changed behind it.
        updateRow(*spotFinal, [&] { spotFinal->setValue(field, rtf, Recordset::Write::Always); });
        return;
    }
    DbCon().execute(QStringLiteral("UPDATE SpotFinalRegister SET FinalSpotHed = ? WHERE Transactionno = ?"),
                    {rtf, transactionno});
}

Values Values::of(qint32 transactionno, const ParticularsGrid& fg)
{
    Values values;
    // Without an office the insurer stays empty, so <CA> remains in the text for a later fill.
    if (const std::optional<InsurerOffice> office = InsurerOffice::ofReport(transactionno))
        values.insurer = office->headingLine();
    values.registration = fg.valueOf(QStringLiteral("RegistereNo"));
    values.place = fg.valueOf(QStringLiteral("Placeofsurvy"));
    return values;
}

void fillPlaceholders(RichTextBox* box, const Values& values)
{
    RtfFindReplace(box, InsurerPlaceholder, values.insurer);
    RtfFindReplace(box, RegistrationPlaceholder, values.registration);
    RtfFindReplace(box, PlacePlaceholder, values.place);
}

} // namespace vesk::FinalSpotHeading
