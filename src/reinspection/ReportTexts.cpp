/*
 * Supplies the wording for the heading and conclusion boxes of a re-inspection report. When a box
 * gets the focus, its fill function tries the stored default text first and falls back on a
 * paragraph composed here. The heading depends on an office read from the database, while the
 * conclusion needs just the number and date passed in.
 */
#include "reinspection/ReportTexts.h"

#include "platform/db/Connection.h"
#include "platform/richtext/RichTextBox.h"
#include "textservices/RtfTextProcedures.h"

#include <QSqlQuery>

namespace vesk::ReportTexts {

namespace {

// Text of spaces and line breaks alone counts as empty, so such a box is still filled.
bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

// The inner joins give no row when the report, its office or its insurer is missing, and the
// answer is then empty.
QString officeText(qint32 transactionno)
{
    QSqlQuery q = DbCon().query(
        QStringLiteral("SELECT Companymaster.CompanyName, Companysub.BRDIV, Companysub.BranchCode, "
                       "Companysub.BranchAddress1 FROM PolicyMaster "
                       "INNER JOIN Companysub ON PolicyMaster.Branchautocode = Companysub.Branchautocode "
                       "INNER JOIN Companymaster ON PolicyMaster.Companycode = Companymaster.Companycode "
                       "WHERE PolicyMaster.Transactionno = ?"),
        {transactionno});
    if (!q.next())
        return {};
    // With "Alpha", "DO", "12" and "Main Road" this gives "Alpha , DO 12 Main Road". The
    // separators are there even when the fields are null, so an empty answer means that no row was
    // found.
    return q.value(0).toString() + QStringLiteral(" , ") + q.value(1).toString() + u' ' + q.value(2).toString() + u' ' +
           q.value(3).toString();
}

QString headingParagraph(const QString& office)
{
    return QStringLiteral("In pursuant to the instruction received from ") + office +
           QStringLiteral(" I had been to the repairers workshop to Re-inspect & Survey the captioned vehicle, which "
                          "was duly repaired after the said mishap.");
}

// The date is written day first with leading zeros: 5 March 2024 becomes 05/03/2024.
QString conclusionParagraph(const QString& reportText, const QDate& reportDate)
{
    return QStringLiteral("I have re-inspected the captioned vehicle & have found that the repairs / or & "
                          "replacements made there in were strictly followed as per our final survey report Bearing "
                          "Ref ") +
           reportText + QStringLiteral(" Date. ") + reportDate.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" . I have inspected the said vehicle & have taken a few necessary photographs of the same "
                          "along with the salvage parts. The vehicle re-inspected was found to be in road worthy "
                          "condition at the time of my survey. As per the request of the insurer's we have also "
                          "conducted the salvage destruction process during our re-inspection & also we have snapped "
                          "a couple of photographs of the destructed salvage along with the vehicle for the "
                          "verification of the same.");
}

void fillHeading(RichTextBox& box, qint32 transactionno)
{
    // A box with text is left alone, its caret included.
    if (!isBlank(box.toPlainText()))
        return;
    LoadDefaultIfEmpty(&box, QStringLiteral("reinspectionheading"));
    // Without an office there is nothing to name, so no paragraph is written, and a box still
    // blank is tried again at its next focus.
    if (const QString office = officeText(transactionno); !office.isEmpty()) {
        RtfFindReplace(&box, QStringLiteral("<CA>"), office);
        if (isBlank(box.toPlainText()))
            box.setPlainText(headingParagraph(office));
    }
    box.moveCursor(QTextCursor::End);
}

// Has no early return as fillHeading has: the caret goes to the end at each call, also when the
// box already holds text.
void fillConclusion(RichTextBox& box, const QString& reportText, const QDate& reportDate)
{
    LoadDefaultIfEmpty(&box, QStringLiteral("RemarkInsp"));
    if (isBlank(box.toPlainText()))
        box.setPlainText(conclusionParagraph(reportText, reportDate));
    box.moveCursor(QTextCursor::End);
}

} // namespace vesk::ReportTexts
