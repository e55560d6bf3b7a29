/*
 * Fills the test database and program folder with what a small demonstration report prints: a
 * letterhead row, a PolicyMaster row for transaction 125, and numbered JPEG pictures with their
 * phototransaction rows. addDemoReport makes the photo table first because the photo rows go into
 * it. A picture is found through its row's folder and file name, so the path written on disk and
 * the row must agree.
 */
#include "DemoFixture.h"

#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/ui/DesignFonts.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace vesk::test {

// Both statements carry IF NOT EXISTS, so a further call on the same database keeps the table and
// the rows already in it.
void createPhotoTransactionTable()
{
    DbCon().execute(QStringLiteral("CREATE TABLE IF NOT EXISTS phototransaction ("
                                   " Transactionno INTEGER, Pathname VARCHAR(250), Filename1 VARCHAR(100),"
                                   " Idno INTEGER PRIMARY KEY AUTOINCREMENT)"));
    DbCon().execute(QStringLiteral("CREATE INDEX IF NOT EXISTS Idno ON phototransaction (Idno)"));
    DbCon().forgetTableInfo();
}

void writePhoto(const QString& path, int number, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The hue moves 47 degrees per number and wraps at 360, so neighbouring photos differ in
    // colour: photo 1 gets 47, photo 8 gets 376 - 360 = 16.
    image.fill(QColor::fromHsv((number * 47) % 360, 90, 230));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkGray, 6));
    painter.drawRect(image.rect().adjusted(3, 3, -3, -3));
    painter.drawLine(0, height, width / 2, height / 3);
    painter.drawLine(width / 2, height / 3, width, height);
    QFont font;
    font.setFamilies(designFamilies({QStringLiteral("Arial")})); // the same on every machine
    font.setPixelSize(height / 4);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(number));
    // The painter must let go of the image before it is saved.
    painter.end();
    // QImage::save does not create missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, "JPG", 85);
}

void addPhotoRow(int transactionno, const QString& folder, const QString& file)
{
    DbCon().execute(QStringLiteral("INSERT INTO phototransaction (Transactionno, Pathname, Filename1) VALUES (?, ?, ?)"),
                    {transactionno, folder, file});
}

void addDemoReport(int photoCount)
{
    createPhotoTransactionTable();
    const QString left = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22{\\b Sample Surveyors & Loss Assessors}\\par"
        "\\fs18 12 Park Street, Kolkata 700016\\par Licence No. SLA/2009/1234\\par}");
    const QString right = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18\\qr Phone 033 2222 1111\\par\\qr {\\i surveyors@example.in}\\par}");
    DbCon().execute(QStringLiteral("INSERT OR REPLACE INTO TitelMaster (CompId, Companyname, HeaderLeft, HeaderRight)"
                                   " VALUES (1, ?, ?, ?)"),
                    {QStringLiteral("SAMPLE SURVEYORS"), left, right});
    const QString remark = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 The vehicle was inspected at the repairer's premises. "
        "Damages are {\\b consistent} with the cause of loss reported.\\par}");
    // The remark is bound as a value because its text holds an apostrophe, which would end a
    // quoted SQL literal. CompID 1 matches the letterhead row's CompId.
    DbCon().execute(QStringLiteral(
                        "INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, ReportDate, inscompanys, PolicyNo,"
                        " Claimno, PeriodFromdate, Periodtodate, INSURED, INSUREDADDRESS, RecivedFrom, Placeofsurvy, Remark,"
                        " TotalClaimAmount, LessExcess, LessSalvage, CompID, Shiftto, PolicyCode)"
                        " VALUES (125, 7, 'FIN/7', '2014-07-02', 'National Insurance Co. Ltd.', 'POL/2014/889', 'CL-5521',"
                        " '2014-03-01', '2015-02-28', 'Ramesh Kumar', '14 Lake Road, Kolkata', 0, 'Kolkata', ?,"
                        " 1500.5, 250, 16, 1, 'FIN', 1)"),
                    {remark});
    for (int i = 1; i <= photoCount; ++i) {
        // Padded to three digits: 1 gives IMG_001.jpg. The row stores the folder without the
        // leading "Photo/".
        const QString file = QStringLiteral("IMG_%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        writePhoto(programPath(QStringLiteral("Photo/FINAL_125/") + file), i);
        addPhotoRow(125, QStringLiteral("FINAL_125"), file);
    }
}

} // namespace vesk::test
