/*
 * Checks the market value paragraph from two sides. The first test feeds six values through a
 * lookup by row number and compares the composed text with whole expected paragraphs. The second
 * builds the real particulars grid and checks which field stands on each row the paragraph reads.
 * They depend on each other, because the lookup sees row numbers and no field names: a moved row
 * would put a wrong value into a well-formed sentence.
 */
#include "TestProgramFolder.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/db/Connection.h"
#include "theftopinion/MarketValueParagraph.h"

#include <QTest>

using namespace vesk;
namespace Para = MarketValueParagraph;

class TestMarketValueParagraph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachValueStandsInItsPlace_data()
    {
        QTest::addColumn<QStringList>("values"); // registration, make, model, theft date, place, value
        QTest::addColumn<QString>("paragraph");
        // The registration date and the make with its model each stand twice in the text, so a
        // value missed at its second place fails here too. The double blank in "of  registration"
        // belongs to the fixed wording.
        QTest::newRow("every row filled")
            << QStringList{"12/03/2015", "Maruti Suzuki", "Swift VXI", "04/11/2026", "Adajan, Surat", "3,10,000"}
            << " The insured Maruti Suzuki Swift VXI is of model having date of  registration 12/03/2015. This vehicle "
               "is stolen on 04/11/2026 at Adajan, Surat ie. insured vehicle was in use for a period from 12/03/2015 "
               "as per our enquiries in the local market of second hand private vehicle and with the agents dealing "
               "in sales and purchases of second hand vehicle. Market value of this Maruti Suzuki Swift VXI at the "
               "time of theft ie. as on may have been about Rs. 3,10,000";
        // An empty value takes none of the fixed text with it. The blanks on both sides remain, as
        // in "stolen on  at  ie.".
        QTest::newRow("rows left empty")
            << QStringList{"", "", "", "", "", ""}
            << " The insured  is of model having date of  registration . This vehicle is stolen on  at  ie. insured "
               "vehicle was in use for a period from  as per our enquiries in the local market of second hand "
               "private vehicle and with the agents dealing in sales and purchases of second hand vehicle. Market "
               "value of this  at the time of theft ie. as on may have been about Rs. ";
        // Mended: one blank between make and model, none doubled when one of them is empty.
        QTest::newRow("make without model")
            << QStringList{"12/03/2015", "Maruti Suzuki", "", "04/11/2026", "Adajan, Surat", "3,10,000"}
            << " The insured Maruti Suzuki is of model having date of  registration 12/03/2015. This vehicle "
               "is stolen on 04/11/2026 at Adajan, Surat ie. insured vehicle was in use for a period from 12/03/2015 "
               "as per our enquiries in the local market of second hand private vehicle and with the agents dealing "
               "in sales and purchases of second hand vehicle. Market value of this Maruti Suzuki at the "
               "time of theft ie. as on may have been about Rs. 3,10,000";
    }
    void eachValueStandsInItsPlace()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, paragraph);
        // The six values come in the order of the column's comment, but their rows are not
        // consecutive: values[3], the theft date, is on row 23 and values[5], the market value, on
        // row 30.
        const QHash<int, QString> byRow{{3, values[0]}, {4, values[1]}, {5, values[2]},
                                        {23, values[3]}, {24, values[4]}, {30, values[5]}};
        // A read of a row outside the six yields "?", which would then show in the paragraph, even
        // in the case where the values are all empty.
        const Para::Values read = Para::fromRows([&](int row) { return byRow.value(row, QStringLiteral("?")); });
        QCOMPARE(Para::compose(read), paragraph);
    }

    // The paragraph reads rows by their place; the shipped definition rows keep those places.
    void theShippedRowsStandWhereTheParagraphReads()
    {
        test::TestProgramFolder folder;
        folder.connect();
        // Row 30 is the highest one the paragraph reads, so a shorter definition table is reported
        // here and not as a missing row later.
        QVERIFY(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM TheftOpinionMaster")).toInt() >= 30);
        ParticularsGrid fg(ParticularsPolicy::theftOpinion());
        fg.build({});
        const std::pair<int, const char*> places[] = {{Para::RegistrationDateRow, "dateofregistration"},
                                                      {Para::MakeRow, "Makeno"},
                                                      {Para::ModelRow, "Modlno"},
                                                      {Para::TheftDateRow, "Dateandtimeofaccident"},
                                                      {Para::TheftPlaceRow, "PlaceofAccident"},
                                                      {Para::MarketValueRow, "Valuofstolen"}};
        for (const auto& [row, field] : places) {
            const ParticularsRow* shown = fg.rowAt(row);
            // rowAt is checked before its result is used, and the field name is printed as the
            // message to tell which place failed.
            QVERIFY2(shown, field);
            QCOMPARE(shown->fieldName(), QString::fromLatin1(field));
        }
        // These pairs must stay on adjacent rows, the second directly below the first: with Makeno
        // on row 4, Modlno has to be on row 5.
        for (const auto& [first, second] : {std::pair{"Companycode", "Branchautocode"}, std::pair{"Makeno", "Modlno"},
                                            std::pair{"PeriodFromdate", "Periodtodate"}})
            QCOMPARE(fg.rowOf(QString::fromLatin1(second)), fg.rowOf(QString::fromLatin1(first)) + 1);
    }
};

QTEST_MAIN(TestMarketValueParagraph)
#include "tst_marketvalueparagraph.moc"
