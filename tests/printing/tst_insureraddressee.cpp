/*
 * Runs motor and painting final layouts and motor spot layouts on fixture data and checks which
 * insurer and office they print. Each data row names a layout, one object in it, an optional
 * stored text and the words expected; insurerNamed writes the stored text or NULL to PolicyMaster,
 * renders the layout and searches that object's texts on every page. A second test reads the whole
 * heading of the letter layouts. The database connection and PhotoAttachOn are shared state, so
 * init gives every test a new program folder and turns photographs off before a fixture adds its
 * rows.
 */
#include "FinalLayoutRuns.h"
#include "FinalReportFixture.h"
#include "SpotReportFixture.h"
#include "TestProgramFolder.h"

#include "common/AppState.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/Report.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"
#include "printing/layouts/MotorFinalLayout.h"

#include <QTest>

using namespace vesk;
using namespace vesk::report;

namespace {

// The texts of the objects of the name on every page.
QString objectTexts(const RenderedReport& r, const QString& name)
{
    QStringList texts;
    for (const RenderedPage& page : r.pages)
        for (const PlacedObject& o : page.objects)
            if (o.name == name)
                texts << o.text;
    // Joined with '|', so an object printed on two pages gives "A|A"; an object that was not
    // placed gives an empty string, which fails a search for a printed text.
    return texts.join(u'|');
}

} // namespace

// The insurer (and its office) a motor layout addresses or names in its opening lines: the
// text the report holds, else the insurer and office chosen on the report, which is all a
// report of the motor window holds.
class TestInsurerAddressee : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        PhotoAttachOn = false;
    }
    void cleanup() { m_folder.reset(); }

    void insurerNamed_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("insurerText"); // insurer and office text; empty: none stored
        QTest::addColumn<QString>("printed");
        const auto row = [](const char* name, const char* layout, const char* object, const char* stored,
                            const char* printed) {
            QTest::newRow(name) << QString::fromLatin1(layout) << QString::fromLatin1(object)
                                << QString::fromLatin1(stored) << QString::fromLatin1(printed);
        };
        // With no stored text the final rows expect National and the spot rows New India, so the
        // expected name depends on the fixture that insurerNamed picks for the layout.
        const char* national = "National Insurance Co. Ltd.";
        const char* newIndia = "The New India Assurance Co. Ltd.";
        const char* office = "DO-III 210300, Ahmedabad";
        for (const char* layout :
             {"MotorFinalReportIRDA1", "MotorFinalReportIRDA2", "MotorFinalReportIRDA3",
              "PaintingFinalReportIRDA1", "PaintingFinalReportIRDA2"})
            row(layout, layout, "inscompanys", "", national);
        for (const char* layout : {"MotorFinalReportClassic5_L", "MotorFinalReportClassic5_A4", "MotorFinalReportClassic6"})
            row(layout, layout, "ToInsurer", "", national);
        row("MotorFinalReportGujrat1", "MotorFinalReportGujrat1", "InstructionText", "",
            "On the instructions of National Insurance Co. Ltd. we surveyed the vehicle");
        for (const char* layout : {"MotorSpotReportGujrat1", "MotorSpotReportGujrat2"})
            row(layout, layout, "ToInsurer", "", newIndia);
        for (const char* layout : {"MotorSpotReportIRDA1", "MotorSpotReportIRDA2", "MotorSpotReportClassic5",
                                   "MotorSpotReportClassic6"})
            row(layout, layout, "inscompanys", "", newIndia);
        row("MotorSpotReportClassic7", "MotorSpotReportClassic7", "InsurerName", "", newIndia);
        row("MotorSpotReportGujrat1 office", "MotorSpotReportGujrat1", "ToOffice", "", office);
        row("insurer text stored, final", "MotorFinalReportIRDA1", "inscompanys", "NIC, Kolkata D.O. IV",
            "NIC, Kolkata D.O. IV");
        row("insurer text stored, spot", "MotorSpotReportGujrat1", "ToInsurer", "NIA, Ahmedabad D.O. III",
            "NIA, Ahmedabad D.O. III");
        row("office text stored, spot", "MotorSpotReportGujrat1", "ToOffice",
            "Divisional Office III, Ahmedabad", "Divisional Office III, Ahmedabad");
    }
    void insurerNamed()
    {
        QFETCH(QString, layout);
        QFETCH(QString, object);
        QFETCH(QString, insurerText);
        QFETCH(QString, printed);
        // The prefix picks the fixture and, further down, its transaction number; the Painting
        // layouts fall to the final fixture.
        const bool spot = layout.startsWith(QLatin1String("MotorSpot"));
        if (spot)
            test::SpotReportFixture::add(1, 0);
        else
            test::FinalReportFixture::add(1);
        // An empty text becomes a null QString variant, bound as SQL NULL and not as an empty
        // string: this is the case in which the name must come from the insurer chosen on the
        // report.
        const QVariant stored =
            insurerText.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(insurerText);
        // Both columns take the same value, so one insurerText column serves the rows on ToInsurer
        // as well as those on ToOffice. Without a WHERE the statement changes every policy row.
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET inscompanys = ?, PolicyIssuAuth = ?"),
                        {stored, stored});

        std::unique_ptr<Report> made = LayoutCatalog::makeFresh(layout);
        QVERIFY(made);
        SetReportLocation(*made);
        made->setRecordSelectionFormula(QStringLiteral(" {PolicyMaster.Transactionno} =%1")
                                            .arg(spot ? test::SpotReportFixture::Transactionno
                                                      : test::FinalReportFixture::Transactionno));
        const RenderedReport r = test::runLayout(*made);
        // Checked before the texts, so a failing handler is reported as an error and not as a
        // missing name.
        QVERIFY(r.errors.empty());
        const QString texts = objectTexts(r, object);
        QVERIFY2(texts.contains(printed), qPrintable(texts));
    }

    // A final report that opens as a letter is addressed to the insurer and its office chosen
    // on the report, not to the policy-issuing office typed in the particulars.
    void letterAddressedToTheInsurersOffice_data()
    {
        QTest::addColumn<QString>("layout");
        for (const char* layout : {"MotorFinalReportClassic5_L", "MotorFinalReportClassic5_A4", "MotorFinalReportClassic6"})
            QTest::newRow(layout) << QString::fromLatin1(layout);
    }
    void letterAddressedToTheInsurersOffice()
    {
        QFETCH(QString, layout);
        test::FinalReportFixture::add(1);
        // The typed office differs from the chosen one, so the heading shows which source it used;
        // the NULL insurer text makes the layout take the name from the chosen insurer.
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET inscompanys = NULL, PolicyIssuAuth = 'Vadodara DO II'"));
        auto made = test::preparedFinalLayout(layout);
        QVERIFY(made);
        const RenderedReport r = test::runLayout(*made);
        QVERIFY(r.errors.empty());
        QStringList heading;
        // Joining the texts in the order objectsOf returns them lets one search check the wording
        // and the order of the address lines together.
        for (const PlacedObject* o : r.objectsOf(QStringLiteral("Section3")))
            heading << o->text;
        const QString text = heading.join(u'|');
        // The layouts differ in whether "The Manager," stands between "To," and the insurer;
        // either form passes, but the office must follow the insurer directly.
        QVERIFY2(text.contains(QStringLiteral("To,|The Manager,|National Insurance Co. Ltd.|DO-IV 150400, Kolkata"))
                     || text.contains(QStringLiteral("To,|National Insurance Co. Ltd.|DO-IV 150400, Kolkata")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Vadodara")), qPrintable(text));
        // The typed office still prints, once, under its own caption.
        QCOMPARE(objectTexts(r, QStringLiteral("FP201")), QStringLiteral("Vadodara DO II"));
    }
};

QTEST_MAIN(TestInsurerAddressee)
#include "tst_insureraddressee.moc"
