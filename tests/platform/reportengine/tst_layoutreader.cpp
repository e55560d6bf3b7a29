/*
 * Tests readLayout, which turns the text form of a report into a ReportDocument. One test reads a
 * layout that uses most statements and checks what became of them, down to the section and object
 * holding each setting; the other feeds short faulty layouts and checks the error number raised.
 * An object belongs to the section statement above it, and lines between "begin subreport" and
 * "end subreport" build a document of their own.
 */
#include "VeskAsserts.h"

#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/ReportErrors.h"

#include <QTest>

using namespace vesk;
using namespace vesk::report;

class TestLayoutReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsADocument()
    {
        // The object Subreport2 names its report before that report is defined further down, so
        // the reference can be settled only once the text has been read on. Inside the caption, a
        // doubled quote stands for one quote and \n for a line break.
        const auto doc = readLayout(R"(# a comment
report Sample
page width=12240 height=15840 margins=1000,700,1000,700
font name="Tahoma" size=9
table PolicyMaster
join left TitelMaster on PolicyMaster.CompID = TitelMaster.CompId
formula Net = {PolicyMaster.TotalClaimAmount} - {PolicyMaster.LessExcess}
sort PolicyMaster.Reportno
selection {PolicyMaster.Transactionno} = 1
section groupheader Section4 height=300 group=PolicyMaster.Companycode
section details Section3 height=500 newpage
  text Caption left=10 top=20 width=3000 height=250 align=center bold size=12 "Say ""hello""\nagain"
  field Amount left=3100 top=20 width=2000 height=250 source=@Net format=money align=right cangrow
  subreport Subreport2 left=0 top=300 width=9000 height=200 report=Subreport2
begin subreport Subreport2 link=PolicyMaster.Transactionno:phototransaction.Transactionno
  table phototransaction
  section details Section10 height=3000
    picture Picture1 left=0 top=0 width=4000 height=3000
end subreport
)");
        QCOMPARE(doc->name(), QStringLiteral("Sample"));
        QCOMPARE(doc->pageSize(), QSize(12240, 15840));
        QCOMPARE(doc->margins(), QMargins(1000, 700, 1000, 700));
        // PolicyMaster and the joined TitelMaster; the subreport's phototransaction is not counted
        // among the main report's tables.
        QCOMPARE(doc->tables().size(), size_t(2));
        // "join left" has to arrive as an outer join, which keeps records without a match.
        QVERIFY(doc->joins().front().outer);
        QCOMPARE(doc->joins().front().rightField, QStringLiteral("TitelMaster.CompId"));
        // A formula is kept as the text after the equals sign; reading the layout does not compute
        // it.
        QCOMPARE(doc->formulas().value("Net"), QStringLiteral("{PolicyMaster.TotalClaimAmount} - {PolicyMaster.LessExcess}"));
        QCOMPARE(doc->recordSelectionFormula(), QStringLiteral("{PolicyMaster.Transactionno} = 1"));
        QCOMPARE(doc->findSection("Section4")->groupField(), QStringLiteral("PolicyMaster.Companycode"));
        // Asked for in lower case although the layout writes Section3: the lookup ignores case.
        const ReportSection* details = doc->findSection("section3");
        QVERIFY(details && details->newPageAfter());
        const ReportObject* caption = details->findObject("Caption");
        QCOMPARE(caption->text(), QStringLiteral("Say \"hello\"\nagain"));
        QCOMPARE(caption->designedRect(), QRect(10, 20, 3000, 250));
        // The caption sets a size but no name, so Tahoma comes from the font statement and 12 from
        // its own line; Amount below sets neither and gets the statement's 9.
        QCOMPARE(caption->font().name, QStringLiteral("Tahoma"));
        QCOMPARE(caption->font().size, 12);
        QVERIFY(caption->font().bold);
        QVERIFY(caption->alignment() & Qt::AlignHCenter);
        const ReportObject* amount = details->findObject("Amount");
        QCOMPARE(amount->source(), QStringLiteral("@Net"));
        QVERIFY(amount->canGrow());
        QCOMPARE(amount->font().size, 9);
        const ReportDocument* sub = doc->findSubreport("Subreport2");
        QVERIFY(sub);
        // The link reads main field, colon, subreport field; the subreport keeps the half after
        // the colon here.
        QCOMPARE(sub->linkField(), QStringLiteral("phototransaction.Transactionno"));
        QCOMPARE(sub->findSection("Section10")->objects().front()->kind(), ObjectKind::Picture);
    }

    void refusesWhatItDoesNotKnow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        // The rows are cut down to what leads up to the fault, and the error number alone is
        // compared, not the wording.
        QTest::newRow("no report line") << "table PolicyMaster" << int(ReportErrNo::InvalidArgument);
        QTest::newRow("unknown statement") << "report R\nchart C" << int(ReportErrNo::InvalidArgument);
        QTest::newRow("object outside a section") << "report R\ntext T \"x\"" << int(ReportErrNo::InvalidArgument);
        QTest::newRow("bad number") << "report R\nsection details S height=ten" << int(ReportErrNo::InvalidArgument);
        QTest::newRow("unknown flag") << "report R\nsection details S height=1\ntext T glow \"x\"" << int(ReportErrNo::InvalidArgument);
        QTest::newRow("field without source") << "report R\nsection details S height=1\nfield F" << int(ReportErrNo::InvalidArgument);
        QTest::newRow("group without field") << "report R\nsection groupheader G height=1" << int(ReportErrNo::InvalidArgument);
        // The text ends inside the subreport, so this fault shows only at the end of the input.
        QTest::newRow("open subreport") << "report R\nbegin subreport S" << int(ReportErrNo::InvalidArgument);
        QTest::newRow("missing subreport")
            << "report R\nsection details S height=1\nsubreport X report=Nowhere" << int(ReportErrNo::NoSuchItem);
        // The picture file is looked for while the layout is read, so a wrong path fails here and
        // not when the report prints.
        QTest::newRow("missing picture file")
            << "report R\nsection details S height=1\npicture P file=/nonexistent/x.png" << int(ReportErrNo::FileNotFound);
    }

    void refusesWhatItDoesNotKnow()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        // The macro takes the call itself, as it has to catch what readLayout throws.
        QVERIFY_VESK_ERROR(readLayout(text), number);
    }
};

QTEST_GUILESS_MAIN(TestLayoutReader)
#include "tst_layoutreader.moc"
