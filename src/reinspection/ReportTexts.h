#pragma once

#include <QDate>
#include <QString>

namespace vesk {

class RichTextBox;

// The heading and conclusion of a re-inspection report: their stock paragraphs, put into a
// box that gets the focus empty, with the caret at their end, so that what is typed next
// follows them.
namespace ReportTexts {

// The insurer's office of a saved report as the heading names it; empty when the report has
// no stored office.
QString officeText(qint32 transactionno);

QString headingParagraph(const QString& office);
QString conclusionParagraph(const QString& reportText, const QDate& reportDate);

// The heading box got the focus: when empty, the stored default text with its "<CA>" for
// the office, else the paragraph naming the office (only for a report with a stored office).
void fillHeading(RichTextBox& box, qint32 transactionno);
// The conclusion box got the focus: when empty, the stored default text, else the
// paragraph with the report's own number and date.
void fillConclusion(RichTextBox& box, const QString& reportText, const QDate& reportDate);

} // namespace ReportTexts

} // namespace vesk
