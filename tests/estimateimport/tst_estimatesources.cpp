/*
 * Tests how estimates are read from text, PDF, XLS and CSV files, and how the work files are
 * named. Most tests write their input into one temporary folder, read it through TextSource,
 * PdfDocument or SheetSource, and compare the result, or the error number that errorNumberOf()
 * catches. The workbooks and PDFs come from the fixture functions; damaged ones are made by
 * changing or writing bytes by hand. Qt Test runs the slots in the order of their declaration,
 * which the test of the missing PDF module relies on.
 */
#include "BiffFixture.h"
#include "EstimatePdf.h"
#include "TestProgramFolder.h"
#include "estimateimport/ImportErrors.h"
#include "estimateimport/PdfDocument.h"
#include "estimateimport/SheetSource.h"
#include "estimateimport/TextSource.h"
#include "estimateimport/WorkFiles.h"
#include "platform/core/DiskSpace.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/ProgramModule.h"
#include "platform/core/VeskError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace vesk;

namespace {

// A failed QVERIFY leaves only this helper: the calling test runs on, though it is already marked
// as failed.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A PDF of two pages with estimate lines whose columns stand far apart.
void writeEstimatePdf(const QString& path)
{
    // With the default layout the columns start at x 40, 300 and 400, and the lines stand at y 80
    // and 110. The selection test depends on these positions.
    test::writeEstimatePdf(path, {{{"FRONT BUMPER", "1", "2,500.00"}, {"HEAD LAMP", "2", "1,200.00"}},
                                  {{"BONNET", "1", "3,200.00"}}});
}

// Gives 0 when the step throws nothing, so a comparison with a real error number also fails if bad
// input is accepted. Exceptions of other types are not caught here.
int errorNumberOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const VeskError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

class TestEstimateSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textIsDecoded_data();
    void textIsDecoded();
    void badTextFilesAreRefused();
    void writtenTextEndsLinesWithCrLf();
    void aWorkFileOnAFullDiskIsRefusedAndTheEarlierOneKept();
    // Before any PDF is read: once loaded, the module stays loaded.
    void aProgramFolderWithoutThePdfModuleRefusesPdfs();
    void pdfReadsBackAsLines();
    void pdfSelectionGivesItsLines();
    void badPdfFilesAreRefused();
    void xlsReadsBackAsRows();
    void xlsIsReadByItsRealExtent_data();
    void xlsIsReadByItsRealExtent();
    void oversizedSheetsAreRefused_data();
    void oversizedSheetsAreRefused();
    void badSheetsAreRefused();
    void damagedWorkbooksAreRefusedBeforeFreexlReadsThem_data();
    void damagedWorkbooksAreRefusedBeforeFreexlReadsThem();
    void csvCellsAreParsed();
    void workFileNamesKeepTheSanitisedBaseName_data();
    void workFileNamesKeepTheSanitisedBaseName();

private:
    // One folder serves all the tests. Several use the same file name again, which works because
    // opening for writing empties the earlier file.
    QTemporaryDir m_dir;
};

void TestEstimateSources::textIsDecoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("utf-8") << QByteArray("BUMPER  \xE2\x82\xB9 500") << QStringLiteral("BUMPER  \u20b9 500");
    // The literal is split because D is a hex digit and would otherwise be read as part of the
    // last escape.
    QTest::newRow("utf-8 with its mark") << QByteArray("\xEF\xBB\xBF" "DOOR") << QStringLiteral("DOOR");
    // Byte C9 followed by a blank is not valid UTF-8, so the text has to be read in the 8-bit code
    // page. Byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, which
    // tells the two apart.
    QTest::newRow("windows-1252") << QByteArray("CAF\xC9  \x80 5") << QStringLiteral("CAF\u00c9  \u20ac 5");
    // The length is given because the text contains zero bytes, at which the constructor would
    // otherwise stop: two bytes of mark and two for each letter.
    QTest::newRow("utf-16") << QByteArray("\xFF\xFE" "A\0B\0", 6) << QStringLiteral("AB");
}

void TestEstimateSources::textIsDecoded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = m_dir.filePath(QStringLiteral("estimate.txt"));
    writeBytes(path, bytes);
    QCOMPARE(TextSource::readFile(path), text);
}

void TestEstimateSources::badTextFilesAreRefused()
{
    const QString binary = m_dir.filePath(QStringLiteral("binary.txt"));
    // Seven bytes, with the length given so that the zeros and the byte after them reach the file.
    writeBytes(binary, QByteArray("PK\x03\x04\0\0\x01", 7));
    QCOMPARE(errorNumberOf([&] { TextSource::readFile(binary); }), ImportErrNo::BadFileFormat);
    QCOMPARE(errorNumberOf([&] { TextSource::readFile(m_dir.filePath(QStringLiteral("gone.txt"))); }),
             ImportErrNo::FileNotFound);
}

// The text has a bare line feed inside and no line end after its last line; the file must have CR
// LF in both places. The bytes also show UTF-8 without a byte order mark.
void TestEstimateSources::writtenTextEndsLinesWithCrLf()
{
    const QString path = m_dir.filePath(QStringLiteral("part_ x"));
    TextSource::writeFile(path, QStringLiteral("DOOR  2\nWITH \u20b9"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("DOOR  2\r\nWITH \xE2\x82\xB9\r\n"));
}

void TestEstimateSources::aWorkFileOnAFullDiskIsRefusedAndTheEarlierOneKept()
{
    const QString path = m_dir.filePath(QStringLiteral("labour_ y"));
    TextSource::writeFile(path, QStringLiteral("PAINTING  1200"));
    // Read back rather than compared with the literal, so that the line end added on writing does
    // not matter.
    const QString before = TextSource::readFile(path);
    {
        // The limit object lives only in this block, so the earlier file is read again after it is
        // gone.
        DiskSpace::Limit full(4);
        QCOMPARE(errorNumberOf([&] { TextSource::writeFile(path, QStringLiteral("DENTING  800")); }), ImportErrNo::PathAccess);
    }
    QCOMPARE(TextSource::readFile(path), before);
}

// Points the module search at an empty folder and expects the error to name that folder. The same
// PdfDocument is then used again, which shows that a failed open leaves it closed but still
// usable.
void TestEstimateSources::aProgramFolderWithoutThePdfModuleRefusesPdfs()
{
    const QString path = m_dir.filePath(QStringLiteral("estimate.pdf"));
    writeEstimatePdf(path);
    // Kept before the switch, because this test and the PDF tests after it need the module to be
    // found again.
    const QStringList usual = ProgramModule::folders();
    QTemporaryDir noModules;
    ProgramModule::setFolder(noModules.path());
    PdfDocument pdf;
    try {
        pdf.open(path);
        QFAIL("the PDF opened without its module");
    } catch (const VeskError& e) {
        QCOMPARE(e.number(), ErrNo::RuntimeFileNotFound);
        QCOMPARE(e.description(), "The PDF module libveskpdf.so is not in " + noModules.path());
    }
    QVERIFY(!pdf.isOpen());
    // With the module there, the same document opens.
    ProgramModule::setFolder(usual.value(0));
    pdf.open(path);
    QCOMPARE(pdf.pageCount(), 2);
}

// The wide gap between two columns comes back as two blanks, while the single blank inside "FRONT
// BUMPER" stays as it is. Pages count from 0.
void TestEstimateSources::pdfReadsBackAsLines()
{
    const QString path = m_dir.filePath(QStringLiteral("estimate.pdf"));
    writeEstimatePdf(path);
    PdfDocument pdf;
    pdf.open(path);
    QCOMPARE(pdf.pageCount(), 2);
    QCOMPARE(pdf.lines(0), (QStringList{"FRONT BUMPER  1  2,500.00", "HEAD LAMP  2  1,200.00"}));
    QCOMPARE(pdf.lines(1), QStringList{"BONNET  1  3,200.00"});
    QVERIFY(!pdf.render(0, 1.0).isNull());
}

void TestEstimateSources::pdfSelectionGivesItsLines()
{
    const QString path = m_dir.filePath(QStringLiteral("estimate.pdf"));
    writeEstimatePdf(path);
    PdfDocument pdf;
    pdf.open(path);
    // The first line only, and of it the quantity and amount columns.
    QCOMPARE(pdf.textIn(0, QRectF(280, 65, 300, 20)), QStringLiteral("1  2,500.00"));
    // This area runs from y 60 to 120 and takes in both lines, at 80 and 110. They are joined by
    // CR LF, with none after the last. The area above ends at y 85 and starts at x 280, past the
    // part names at 40.
    QCOMPARE(pdf.textIn(0, QRectF(30, 60, 500, 60)),
             QStringLiteral("FRONT BUMPER  1  2,500.00\r\nHEAD LAMP  2  1,200.00"));
    // An area without any text gives an empty string, not an error.
    QCOMPARE(pdf.textIn(0, QRectF(30, 500, 50, 50)), QString());
}

// One PdfDocument goes through all three refusals: a file that only begins like a PDF, one locked
// by a password, and one that does not exist.
void TestEstimateSources::badPdfFilesAreRefused()
{
    PdfDocument pdf;
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.pdf"));
    writeBytes(damaged, QByteArray("%PDF-1.4\nthis is no PDF at all"));
    QCOMPARE(errorNumberOf([&] { pdf.open(damaged); }), ImportErrNo::BadFileFormat);
    QVERIFY(!pdf.isOpen());

    // A standard security handler whose user password is not the empty one.
    const QString locked = m_dir.filePath(QStringLiteral("locked.pdf"));
    // Filler of 32 bytes, the length that both entries have in a revision 2 handler.
    const QByteArray o(32, 'O');
    const QByteArray u(32, 'U');
    QByteArray body = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    // The offset is noted before the object is appended, and the count of offsets then gives its
    // number. The order of the calls therefore fixes the numbers, and references such as "2 0 R"
    // rely on it.
    const auto object = [&](const QByteArray& text) {
        offsets << body.size();
        body += QByteArray::number(offsets.size()) + " 0 obj\n" + text + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>");
    object("<< /Filter /Standard /V 1 /R 2 /O <" + o.toHex() + "> /U <" + u.toHex() + "> /P -4 >>");
    const qsizetype xref = body.size();
    // The table covers five entries: the free entry 0 and the four objects. Each must be exactly
    // 20 bytes long, hence the ten-digit offsets and the blank before the line feed.
    body += "xref\n0 5\n0000000000 65535 f \n";
    for (qsizetype at : offsets)
        body += QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
    // The trailer names object 4 as the encryption dictionary and ends with the table's own
    // offset, taken before the table was appended.
    body += "trailer\n<< /Size 5 /Root 1 0 R /Encrypt 4 0 R /ID [<0123456789abcdef0123456789abcdef> "
            "<0123456789abcdef0123456789abcdef>] >>\nstartxref\n"
          + QByteArray::number(xref) + "\n%%EOF\n";
    writeBytes(locked, body);
    QCOMPARE(errorNumberOf([&] { pdf.open(locked); }), ImportErrNo::PermissionDenied);
    QCOMPARE(errorNumberOf([&] { pdf.open(m_dir.filePath(QStringLiteral("gone.pdf"))); }), ImportErrNo::FileNotFound);
}

// Numbers come back as their shortest text: 1.0 as "1", 1200.0 as "1200". The cell left out of the
// third row comes back as an empty text, so the amount stays in its column.
void TestEstimateSources::xlsReadsBackAsRows()
{
    const QString path = m_dir.filePath(QStringLiteral("estimate.xls"));
    test::BiffSheet sheet;
    sheet.rows = {{QStringLiteral("Part"), QStringLiteral("Qty"), QStringLiteral("Amount")},
                  {QStringLiteral("FRONT BUMPER"), 1.0, 2500.5},
                  {QStringLiteral("HEAD LAMP \u20b9"), QVariant(), 1200.0}};
    test::writeBiffWorkbook(path, sheet);
    const QList<QStringList> rows = SheetSource::readFile(path);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0), (QStringList{"Part", "Qty", "Amount"}));
    QCOMPARE(rows.at(1), (QStringList{"FRONT BUMPER", "1", "2500.5"}));
    QCOMPARE(rows.at(2), (QStringList{"HEAD LAMP \u20b9", "", "1200"}));
}

void TestEstimateSources::xlsIsReadByItsRealExtent_data()
{
    QTest::addColumn<quint32>("claimedRows");
    QTest::addColumn<quint16>("claimedCols");
    QTest::newRow("the whole sheet") << quint32(65536) << quint16(256);
    // In 16 bits this count would wrap round to 50,880.
    QTest::newRow("rows past a 16-bit count") << quint32(3000000) << quint16(3);
}

// A DIMENSIONS record may claim far more than the sheet holds: only the rows and columns up to
// the last value are built, by freexl and here.
void TestEstimateSources::xlsIsReadByItsRealExtent()
{
    QFETCH(quint32, claimedRows);
    QFETCH(quint16, claimedCols);
    const QString path = m_dir.filePath(QStringLiteral("claims.xls"));
    test::BiffSheet sheet;
    // The last value in any row is the "note" in the third column of the third row. So three rows
    // of three cells are expected: the short rows are filled up and the empty fourth row is
    // dropped.
    sheet.rows = {{QStringLiteral("Part"), QStringLiteral("Amount")},
                  {QStringLiteral("BONNET"), 3200.0},
                  {QVariant(), QVariant(), QStringLiteral("note")},
                  {}};
    sheet.claimedRows = claimedRows;
    sheet.claimedCols = claimedCols;
    test::writeBiffWorkbook(path, sheet);
    QCOMPARE(SheetSource::readFile(path),
             (QList<QStringList>{{"Part", "Amount", ""}, {"BONNET", "3200", ""}, {"", "", "note"}}));
}

// Rows and columns count from 0 here: MaxRows - 1 is the last row allowed, and MaxRows or MaxCols
// is the first one too many.
void TestEstimateSources::oversizedSheetsAreRefused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("lastCol");
    QTest::addColumn<bool>("refused");
    QTest::newRow("xls, 20,000 rows") << "rows.xls" << SheetSource::MaxRows - 1 << 0 << false;
    QTest::newRow("xls, a value in row 20,001") << "rows.xls" << SheetSource::MaxRows << 0 << true;
    QTest::newRow("xls, a value in column 101") << "cols.xls" << 0 << SheetSource::MaxCols << true;
    QTest::newRow("csv, 20,001 rows") << "rows.csv" << SheetSource::MaxRows << 0 << true;
}

void TestEstimateSources::oversizedSheetsAreRefused()
{
    QFETCH(QString, fileName);
    QFETCH(int, lastRow);
    QFETCH(int, lastCol);
    QFETCH(bool, refused);
    const QString path = m_dir.filePath(fileName);
    if (fileName.endsWith(QLatin1String(".csv"))) {
        // One short line per row, so the file has lastRow + 1 rows.
        writeBytes(path, QByteArray("1\r\n").repeated(lastRow + 1));
    } else {
        test::BiffSheet sheet;
        // Only the last cell of the last row gets a value, so the workbook holds a single cell
        // record. That keeps even 20,000 rows within the small stream the fixture can store.
        sheet.rows.resize(lastRow + 1);
        sheet.rows.last().resize(lastCol + 1);
        sheet.rows.last().last() = 1.0;
        test::writeBiffWorkbook(path, sheet);
    }
    if (!refused) {
        // The empty rows before the value count too: all 20,000 come back.
        QCOMPARE(SheetSource::readFile(path).size(), lastRow + 1);
        return;
    }
    // Caught here rather than through errorNumberOf(), because the message must also tell the user
    // the limits.
    try {
        SheetSource::readFile(path);
        QFAIL("an oversized sheet was read");
    } catch (const VeskError& e) {
        QCOMPARE(e.number(), ImportErrNo::BadFileFormat);
        QVERIFY2(e.description().contains(QStringLiteral("read only up to 20,000 rows and 100 columns")),
                 qPrintable(e.description()));
    }
}

// A file that is no workbook, a protected workbook and a missing file must each give their own
// error number, so that the user can be told which it is.
void TestEstimateSources::badSheetsAreRefused()
{
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.xls"));
    writeBytes(damaged, QByteArray(3000, 'x'));
    QCOMPARE(errorNumberOf([&] { SheetSource::readFile(damaged); }), ImportErrNo::BadFileFormat);

    const QString locked = m_dir.filePath(QStringLiteral("locked.xls"));
    test::BiffSheet sheet;
    sheet.rows = {{QStringLiteral("A"), 1.0}};
    sheet.passwordProtected = true;
    test::writeBiffWorkbook(locked, sheet);
    QCOMPARE(errorNumberOf([&] { SheetSource::readFile(locked); }), ImportErrNo::PermissionDenied);
    QCOMPARE(errorNumberOf([&] { SheetSource::readFile(m_dir.filePath(QStringLiteral("gone.xls"))); }),
             ImportErrNo::FileNotFound);
}

void TestEstimateSources::damagedWorkbooksAreRefusedBeforeFreexlReadsThem_data()
{
    // The fixture's compound file: the header, the FAT in sector 0, the directory in sector 1
    // (the root entry, then the workbook), the workbook stream from sector 2 on.
    const QByteArray good = test::biffWorkbook({{{QStringLiteral("A"), 1.0}}});
    // Gives a copy of the good workbook with two bytes replaced, so each row has just one damaged
    // field.
    const auto with16 = [&good](qsizetype at, quint16 value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + at);
        return bytes;
    };
    QTest::addColumn<QByteArray>("bytes");
    // freexl converts that many bytes of its directory buffer as the name.
    QTest::newRow("an entry name longer than its field") << with16(1024 + 64, 0xFFFF);
    // freexl copies the whole record into its record buffer.
    const qsizetype padding = good.indexOf(QByteArray("\x5C\x00\x70\x00", 4));
    // The search finds the first padding record by its type and its length of 112. Two bytes on is
    // the length itself, which now claims 65,520 bytes, far more than the stream has.
    QTest::newRow("a record longer than the stream") << with16(padding + 2, 0xFFF0);
    // freexl follows the chain for ever.
    QByteArray loop = good;
    // The FAT starts at byte 512 with four bytes per entry. Entry 3, the workbook's second sector,
    // now leads back to its first, so the chain runs 2, 3, 2, 3.
    qToLittleEndian(quint32(2), loop.data() + 512 + 3 * 4);
    QTest::newRow("a sector chain that comes back on itself") << loop;
}

void TestEstimateSources::damagedWorkbooksAreRefusedBeforeFreexlReadsThem()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("damaged.xls"));
    writeBytes(path, bytes);
    QCOMPARE(errorNumberOf([&] { SheetSource::readFile(path); }), ImportErrNo::BadFileFormat);
}

// Inside quotes a comma and a line break belong to the cell, and a doubled quote stands for one.
// Rows may end in CR LF or a line feed; a final line end adds no empty row, and a last row without
// one still counts.
void TestEstimateSources::csvCellsAreParsed()
{
    QCOMPARE(SheetSource::parseCsv(QStringLiteral("a,\"b, c\",\"say \"\"hi\"\"\"\r\n1,,\"x\ny\"\n")),
             (QList<QStringList>{{"a", "b, c", "say \"hi\""}, {"1", "", "x\ny"}}));
    QCOMPARE(SheetSource::parseCsv(QStringLiteral("last,line")), (QList<QStringList>{{"last", "line"}}));
}

// The part text has a blank after "part_", the labour sheet none after "labour_", and the sheet
// adds .xls to the whole source name, extension included.
void TestEstimateSources::workFileNamesKeepTheSanitisedBaseName_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("partText");
    QTest::addColumn<QString>("labourSheet");
    QTest::newRow("plain") << QStringLiteral("estimate.pdf") << QStringLiteral("txtfiles/part_ estimate.pdf")
                           << QStringLiteral("xlsfiles/labour_estimate.pdf.xls");
    QTest::newRow("no source yet") << QStringLiteral("Text1") << QStringLiteral("txtfiles/part_ Text1")
                                   << QStringLiteral("xlsfiles/labour_Text1.xls");
    QTest::newRow("folders dropped") << QStringLiteral("../../etc/x.txt") << QStringLiteral("txtfiles/part_ x.txt")
                                     << QStringLiteral("xlsfiles/labour_x.txt.xls");
    // Backslashes separate folders here as well; the colon and the question mark each become an
    // underscore.
    QTest::newRow("windows path") << QStringLiteral("C:\\Est\\a:b?.txt") << QStringLiteral("txtfiles/part_ a_b_.txt")
                                  << QStringLiteral("xlsfiles/labour_a_b_.txt.xls");
    // The last part, "..", is no usable file name, so the name for an estimate without a source
    // takes its place.
    QTest::newRow("nothing left") << QStringLiteral("dir/..") << QStringLiteral("txtfiles/part_ Text1")
                                  << QStringLiteral("xlsfiles/labour_Text1.xls");
}

void TestEstimateSources::workFileNamesKeepTheSanitisedBaseName()
{
    QFETCH(QString, source);
    QFETCH(QString, partText);
    QFETCH(QString, labourSheet);
    // Made before the paths are asked for, as they are expected inside this folder.
    test::TestProgramFolder folder(test::TestProgramFolder::Database::None);
    QCOMPARE(WorkFiles::textPath(WorkFiles::Kind::Part, source), folder.file(partText));
    QCOMPARE(WorkFiles::sheetPath(WorkFiles::Kind::Labour, source), folder.file(labourSheet));
}

QTEST_MAIN(TestEstimateSources)
#include "tst_estimatesources.moc"
