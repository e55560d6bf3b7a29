/*
 * Checks handlers that printed layouts share: amounts in words, two fields set side by side,
 * photographs loaded per row, a flag that suppresses a section, and texts composed of mixed
 * values. Some tests call a handler directly on report objects built by hand; others change
 * PolicyMaster or add photo rows, run a whole layout through ReportFormatter and read the placed
 * objects. The layout runs select transaction 125 and need the connection opened in init. Two
 * tests run the same layout repeatedly, since a handler must not build on what an earlier pass
 * left.
 */
#include "DemoFixture.h"
#include "TestProgramFolder.h"
#include "VeskAsserts.h"

#include "common/AmountInWords.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/LogFile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/ReportErrors.h"
#include "platform/reportengine/ReportFormatter.h"
#include "common/AmountInWords.h"
#include "common/AppState.h"
#include "platform/ui/MessageBoxScript.h"
#include "printing/ReportLocation.h"
#include "printing/behaviours/AmountInWordsText.h"
#include "printing/behaviours/ComposedText.h"
#include "printing/behaviours/PhotoLoading.h"
#include "printing/behaviours/SideBySidePair.h"
#include "printing/behaviours/SubreportRowsFlag.h"
#include "DemoReport.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vesk;
using namespace vesk::report;

Q_DECLARE_METATYPE(vesk::PhotoLoadVariant)

namespace {

// A small layout with a photo subreport linked by Transactionno and sorted by Idno, so rows print
// in the order they are numbered. Pathname and Filename1 are suppressed: they print nothing but
// give the handler the row's folder and file name.
const char* PhotoLayoutText = R"(report Photos
table PolicyMaster
section details Section21 height=100
  subreport Subreport1 left=0 top=0 width=6000 height=100 report=Subreport1
begin subreport Subreport1 link=PolicyMaster.Transactionno:phototransaction.Transactionno
  table phototransaction
  sort phototransaction.Idno
  section details Section10 height=1000
    field Idno left=0 top=0 width=500 height=250 source=phototransaction.Idno
    field Pathname left=0 top=0 width=10 height=10 source=phototransaction.Pathname suppress
    field Filename1 left=0 top=0 width=10 height=10 source=phototransaction.Filename1 suppress
    picture Picture1 left=600 top=0 width=1000 height=800
end subreport
)";

// A photo layout whose detail handler runs the variant a test chooses.
class PhotoLayout : public Report
{
public:
    explicit PhotoLayout(PhotoLoadVariant variant)
        : Report(readLayout(QString::fromUtf8(PhotoLayoutText)))
        , m_variant(variant)
    {
        // Runs for each details row of the subreport. The lambda keeps this, so the layout must
        // stay at its address while it is being formatted.
        onFormat("Subreport1_Section10", [this] {
            LoadSectionPhoto(m_variant, section("Subreport1_Section10"), object("Pathname"), object("Filename1"),
                             object("Picture1"));
        });
    }

private:
    PhotoLoadVariant m_variant;
};

} // namespace

class TestLayoutBehaviours : public QObject
{
    Q_OBJECT

    std::unique_ptr<DemoReport> demo()
    {
        auto layout = makeLayout<DemoReport>();
        SetReportLocation(*layout);
        layout->setRecordSelectionFormula("{PolicyMaster.Transactionno} = 125");
        return layout;
    }

    // The first object of the name in the section, or null when none was placed, as happens when
    // the section is suppressed.
    static const PlacedObject* placed(const RenderedReport& r, const QString& section, const QString& name)
    {
        for (const PlacedObject* o : r.objectsOf(section))
            if (o->name == name)
                return o;
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        test::addDemoReport(0);
        PhotoAttachOn = false;
    }
    void cleanup()
    {
        PhotoAttachOn = false;
        m_folder.reset();
    }

    // Amounts are grouped in crore, lac, thousand and hundred: 12500000 is 1 crore (10000000) and
    // 25 lac (2500000). The blanks are part of the expected text, as the comparison is exact: 5
    // gives one blank after RUPEES and 10 gives two. Zero and negative amounts give no words at
    // all.
    void amountInWords_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("words");
        QTest::newRow("0") << 0 << "";
        QTest::newRow("negative") << -5 << "";
        QTest::newRow("5") << 5 << "RUPEES FIVE ONLY";
        QTest::newRow("10") << 10 << "RUPEES  TEN ONLY";
        QTest::newRow("25") << 25 << "RUPEES  TWENTY FIVE ONLY";
        QTest::newRow("1000") << 1000 << "RUPEES  ONE THOUSAND ONLY";
        QTest::newRow("1234") << 1234 << "RUPEES  ONE THOUSAND TWO HUNDRED THIRTY FOUR ONLY";
        QTest::newRow("12345") << 12345 << "RUPEES  TWELVE THOUSAND THREE HUNDRED FORTY FIVE ONLY";
        QTest::newRow("21000") << 21000 << "RUPEES TWENTY ONE THOUSAND ONLY";
        QTest::newRow("45678") << 45678 << "RUPEES FORTY FIVE THOUSAND SIX HUNDRED SEVENTY EIGHT ONLY";
        QTest::newRow("100000") << 100000 << "RUPEES  ONE LAC  ONLY";
        QTest::newRow("100050") << 100050 << "RUPEES  ONE LAC  FIFTY ONLY";
        QTest::newRow("120000") << 120000 << "RUPEES  ONE LAC  TWENTY THOUSAND ONLY";
        QTest::newRow("999999") << 999999 << "RUPEES  NINE LAC NINETY NINE THOUSAND NINE HUNDRED NINETY NINE ONLY";
        QTest::newRow("1000000") << 1000000 << "RUPEES  TEN LAC  ONLY";
        QTest::newRow("4512000") << 4512000 << "RUPEES  FORTY FIVE LAC  TWELVE THOUSAND ONLY";
        QTest::newRow("12500000") << 12500000 << "RUPEES  ONE CRORE  TWENTY FIVE LAC  ONLY";
    }

    void amountInWords()
    {
        QFETCH(int, amount);
        QFETCH(QString, words);
        QCOMPARE(AmountInWords(amount), words);
    }

    // The words state the figure as printed, its paise included.
    void amountInWordsSectionStatesTheFigure_data()
    {
        QTest::addColumn<double>("claimed");
        QTest::addColumn<QString>("words");
        // Net liability = claimed - 250 - 16.
        QTest::newRow("1,234.50") << 1500.5 << "RUPEES  ONE THOUSAND TWO HUNDRED THIRTY FOUR AND PAISE FIFTY ONLY";
        QTest::newRow("1,235.00") << 1501.0 << "RUPEES  ONE THOUSAND TWO HUNDRED THIRTY FIVE ONLY";
        // 266 - 266 is 0, and the next row gives 100 - 266 = -166; neither has words.
        QTest::newRow("nothing") << 266.0 << "";
        QTest::newRow("negative") << 100.0 << "";
    }

    void amountInWordsSectionStatesTheFigure()
    {
        QFETCH(double, claimed);
        QFETCH(QString, words);
        DbCon().execute("UPDATE PolicyMaster SET TotalClaimAmount = ?", {claimed});
        auto layout = demo();
        const RenderedReport r = ReportFormatter(*layout).run();
        QCOMPARE(placed(r, "Section20", "AmountWords")->text, words);
    }

    void badAmountsAndFlagsFailTheHandlerOnly_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("number");
        QTest::newRow("Null") << QVariant() << int(ErrNo::InvalidUseOfNull);
        QTest::newRow("not a number") << QVariant("12 lakh") << int(ErrNo::TypeMismatch);
    }

    void badAmountsAndFlagsFailTheHandlerOnly()
    {
        QFETCH(QVariant, value);
        QFETCH(int, number);
        ReportObject amount(ObjectKind::Field, "Amount"), text(ObjectKind::Text, "Words");
        text.setText("before");
        amount.setValue(value);
        // The handler must fail before it writes, so the text still reads "before" afterwards.
        QVERIFY_VESK_ERROR(formatAmountInWords(amount, text), number);
        QCOMPARE(text.text(), QString("before"));

        ReportObject a(ObjectKind::Field, "a"), b(ObjectKind::Field, "b"), flag(ObjectKind::Field, "flag");
        a.setDesignedRect(QRect(1000, 0, 6000, 250));
        b.setDesignedRect(QRect(8000, 0, 2500, 250));
        // The same bad value now serves as the flag. Both fields must keep their designed
        // rectangles, so neither may be moved before the flag has been read.
        flag.setValue(value);
        QVERIFY_VESK_ERROR(formatSideBySide(a, b, flag), number);
        QCOMPARE(a.rect(), QRect(1000, 0, 6000, 250));
        QCOMPARE(b.rect(), QRect(8000, 0, 2500, 250));
    }

    // Side by side splits the width of 7046 into halves of 3523: the insured starts at 3780 and
    // gives up 100 for the gap, leaving 3423, and the address starts at 3780 + 3523 = 7303. Flag 0
    // asks for this, while flag 1 leaves both at full width. Tops and heights are 0 because they
    // are not compared.
    void sideBySideHoldsOverThreePasses_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QRect>("insured");
        QTest::addColumn<QRect>("address");
        // Designed: both at 2700 (page 3780), 7046 wide; 10 twips for the check the loop below does.
        QTest::newRow("side by side") << 0 << QRect(3780, 0, 3423, 0) << QRect(7303, 0, 3523, 0);
        QTest::newRow("on top of each other") << 1 << QRect(3780, 0, 7046, 0) << QRect(3780, 0, 7046, 0);
    }

    void sideBySideHoldsOverThreePasses()
    {
        QFETCH(int, flag);
        QFETCH(QRect, insured);
        QFETCH(QRect, address);
        DbCon().execute("UPDATE PolicyMaster SET RecivedFrom = ?", {flag});
        auto layout = demo();
        // The same layout runs three times, because a handler that halved the width it finds, not
        // the designed one, would shrink the fields again on the second pass.
        for (int pass = 1; pass <= 3; ++pass) {
            const RenderedReport r = ReportFormatter(*layout).run();
            const PlacedObject* i = placed(r, "Section3", "INSURED");
            const PlacedObject* a = placed(r, "Section3", "INSUREDADDRESS");
            QCOMPARE(QPair(i->rect.left(), i->rect.width()), QPair(insured.left(), insured.width()));
            QCOMPARE(QPair(a->rect.left(), a->rect.width()), QPair(address.left(), address.width()));
        }
    }

    // In a forgiving variant a photo that is not there is passed over: logged at info level, never shown.
    void aMissingPhotoIsLoggedNotShown()
    {
        QTemporaryDir logFolder;
        QVERIFY(LogFile::install(logFolder.path()));
        test::writePhoto(programPath("Photo/FINAL_125/a.jpg"), 1);
        test::addPhotoRow(125, "FINAL_125", "gone.jpg");
        MessageBoxScript script;
        // This variant tests only the name, so a row whose file is missing gets as far as loading,
        // and the failure there is what must reach the log.
        PhotoLayout layout(PhotoLoadVariant::NameTestOnly);
        SetReportLocation(layout);
        layout.setRecordSelectionFormula("{PolicyMaster.Transactionno} = 125");
        const RenderedReport r = ReportFormatter(layout).run();
        // Uninstalled before the checks, because a failing QVERIFY returns at once and would leave
        // the log installed for the tests after it.
        LogFile::uninstall();
        QVERIFY(r.errors.empty());
        QVERIFY(script.shown().isEmpty());
        QFile log(logFolder.filePath(LogFile::fileName(0)));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(log.readAll());
        QVERIFY2(written.contains(QString(" info vesk.report: Section photo: error %1: File not found: "
                                          "Photo/FINAL_125/gone.jpg")
                                      .arg(ReportErrNo::FileNotFound)),
                 qPrintable(written));
    }

    void photoLoadingVariants_data()
    {
        QTest::addColumn<PhotoLoadVariant>("variant");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("errors");
        // Rows: 1 good, 2 missing file, 3 empty file name, 4 unreadable image, 5 name in other
        // letter case, 6 unsafe folder name, 7 good again.  P picture, N printed without, S suppressed.
        QTest::newRow("name and file") << PhotoLoadVariant::NameAndFile << "1P 2S 3S 4N 5P 6S 7P" << 0;
        QTest::newRow("folder test first") << PhotoLoadVariant::FolderTestFirst << "1P 2S 3S 4N 5P 6S 7P" << 0;
        // Only the name is tested, so rows 2 and 6, which have one, still print but without a
        // picture, while the empty name in row 3 suppresses its row.
        QTest::newRow("name test only") << PhotoLoadVariant::NameTestOnly << "1P 2N 3S 4N 5P 6N 7P" << 0;
        QTest::newRow("file test only") << PhotoLoadVariant::FileTestOnly << "1P 2S 3N 4N 5P 6S 7P" << 0;
        // The rows come out as for the first variant, but the unreadable image of row 4 is also
        // reported as an error of the run.
        QTest::newRow("strict") << PhotoLoadVariant::StrictNameAndFile << "1P 2S 3S 4N 5P 6S 7P" << 1;
    }

    void photoLoadingVariants()
    {
        QFETCH(PhotoLoadVariant, variant);
        QFETCH(QString, rows);
        QFETCH(int, errors);
        test::writePhoto(programPath("Photo/FINAL_125/a.jpg"), 1);
        test::writePhoto(programPath("Photo/FINAL_125/Case.JPG"), 5);
        QFile bad(programPath("Photo/FINAL_125/bad.jpg"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not an image");
        bad.close();
        test::writePhoto(programPath("Photo/secret.jpg"), 6);
        // The two lists pair up by index, so index 0 is row 1. Row 5 finds Case.JPG by the name
        // case.jpg, and row 7 reaches a.jpg again through a leading backslash and the name A.JPG.
        const QStringList folders{"FINAL_125", "final_125", "Final_125", "FINAL_125", "FINAL_125", "..", "\\FINAL_125"};
        const QStringList files{"a.jpg", "gone.jpg", "", "bad.jpg", "case.jpg", "secret.jpg", "A.JPG"};
        for (int i = 0; i < folders.size(); ++i)
            test::addPhotoRow(125, folders[i], files[i]);

        PhotoLayout layout(variant);
        SetReportLocation(layout);
        layout.setRecordSelectionFormula("{PolicyMaster.Transactionno} = 125");
        for (int pass = 0; pass < 2; ++pass) { // the same in a later pass
            const RenderedReport r = ReportFormatter(layout).run();
            // Each row starts as S, since a suppressed row places no object that could report it;
            // the loop below raises it to N or P.
            QMap<int, QString> outcome;
            for (int i = 1; i <= 7; ++i)
                outcome[i] = "S";
            int current = 0;
            // The row number comes from the Idno text, so Idno must be placed before the picture
            // of its row; the picture then overwrites N with P.
            for (const PlacedObject* o : r.objectsOf("Subreport1_Section10")) {
                if (o->name == "Idno") {
                    current = o->text.toInt();
                    outcome[current] = "N";
                } else if (o->kind == ObjectKind::Picture && o->picture) {
                    outcome[current] = "P";
                }
            }
            QStringList shown;
            for (auto it = outcome.begin(); it != outcome.end(); ++it)
                shown << QString::number(it.key()) + it.value();
            QCOMPARE(shown.join(' '), rows);
            QCOMPARE(int(r.errors.size()), errors);
            if (errors)
                QCOMPARE(r.errors.front().number, int(ReportErrNo::InvalidPicture));
        }
    }

    void folderTestFirstSuppressesAnEmptyFolder()
    {
        // The folder exists but holds no file, so the row must be suppressed as a whole and not
        // even its Idno is placed.
        QVERIFY(QDir().mkpath(programPath("Photo/FINAL_125")));
        test::addPhotoRow(125, "FINAL_125", "a.jpg");
        PhotoLayout layout(PhotoLoadVariant::FolderTestFirst);
        SetReportLocation(layout);
        QVERIFY(ReportFormatter(layout).run().objectsOf("Subreport1_Section10").empty());
    }

    // The flag acts on a section only when applied: after initialize or set, applyTo suppresses
    // the section, and after clear it shows it again. Setting the flag once more at the end checks
    // that clear is not final.
    void subreportRowsFlag()
    {
        ReportSection after(SectionKind::Details, "Section30", 100);
        SubreportRowsFlag flag;
        flag.initialize();
        flag.applyTo(after);
        QVERIFY(after.suppress());
        flag.clear();
        flag.applyTo(after);
        QVERIFY(!after.suppress());
        flag.set();
        flag.applyTo(after);
        QVERIFY(after.suppress());
    }

    void composedTexts()
    {
        // Dates print as day, short month name and year, 5.5 is padded to 05.50, and the null
        // value at the end adds nothing and raises no error.
        QCOMPARE(composedText({QString("Bill period "), QDate(2014, 7, 1), QString(" to "), QDate(2014, 7, 31),
                               QString(", amount "), 5.5, QVariant()}),
                 QString("Bill period 01-Jul-2014 to 31-Jul-2014, amount 05.50"));
    }

private:
    std::unique_ptr<test::TestProgramFolder> m_folder;
};

QTEST_MAIN(TestLayoutBehaviours)
#include "tst_layoutbehaviours.moc"
