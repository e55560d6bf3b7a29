/*
 * Drives the Open Report window against a small database and compares what it lists, searches,
 * opens and deletes with expected numbers or with the rows SQL finds. Most tests set up rows,
 * build the window, choose a kind, type a word and then read the grid; others go through the main
 * menu's Open command or test the in-memory search alone. The window is built after the rows are
 * in place, because it lists as it opens. The globals ReportTypeNo and CurTransactionno link the
 * window to the main menu and are reset before every test.
 */
#include "FakeReportWindow.h"
#include "PacedTyping.h"
#include "OpenReportProbes.h"
#include "ReportRows.h"
#include "TestProgramFolder.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "app/OpenRepor.h"
#include "app/OpenReportGrid.h"
#include "app/OpenReportList.h"
#include "app/OpenReportModel.h"
#include "app/OpenReportQuery.h"
#include "app/OpenReportResult.h"
#include "app/ReportDeletion.h"
#include "app/ReportWindows.h"
#include "common/AppState.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace vesk;

class TestOpenRepor : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    // Stands in for the user at message boxes: a test queues its answer before the action that
    // asks, and afterwards reads from shown() which boxes came up.
    std::unique_ptr<MessageBoxScript> m_script;

    // The other texts are derived from n, so a test can name a report by any of them. Report 3
    // gets "R-3", "POL/33", "CL21" and the date 2024-04-13. The month stays within 01 to 09 and
    // the day within 10 to 19, so the date is valid for every n.
    void addReport(int n, int policyCode, const QString& shiftto, const QString& insured, const QString& registration,
                   bool submitted = false)
    {
        reportrows::Report r;
        r.transactionno = n;
        r.policyCode = policyCode;
        r.shiftto = shiftto;
        r.reporttext = QString("R-%1").arg(n);
        r.policyNo = QString("POL/%1").arg(n * 11);
        r.claimno = QString("CL%1").arg(n * 7);
        r.reportDate = QString("2024-0%1-1%2").arg(n % 9 + 1).arg(n % 10);
        r.insured = insured;
        r.registration = registration;
        r.submitted = submitted;
        reportrows::add(r);
    }

    // Final reports 100 to 399, more than the window reads at once.
    void addLongList()
    {
        // The number after the name is n * 7 % 300, which differs for all 300 reports, so no two
        // insured names are equal and the order by name is definite. Report 100 is "Ramesh Patil
        // 100" with the vehicle "MH12 300".
        static const char* const names[] = {"Ramesh Patil", "Sunita Rao", "Asha Kulkarni", "Farida Shaikh", "Vijay Kumar"};
        // One transaction around all the inserts spares a commit for each of the 300 reports.
        Transaction fixture;
        for (int n = 100; n < 400; ++n)
            addReport(n, 1, "FIN", QString("%1 %2").arg(names[n % 5]).arg(n * 7 % 300),
                      QString("%1 %2").arg(n % 3 ? "MH12" : "GJ05").arg(n * 13 % 1000));
        fixture.commit();
    }

    // The finals as SQL lists them for this field and word, submitted ones included, as their
    // numbers from the first column. The long-list tests hold the grid against this, in order as
    // well as in content.
    QStringList idsInSql(const QString& field, const QString& word)
    {
        const OpenReportQuery::ListQuery q = OpenReportQuery::listQuery(0, field, word, false);
        FastQuery rows(DbCon(), q.sql, q.params);
        QStringList out;
        while (rows.next())
            out << rows.text(0);
        return out;
    }

    // The table name goes into the statement text because SQL takes no parameter for a name; the
    // number is bound.
    int count(const QString& table, int transactionno)
    {
        return DbCon().scalar(QString("SELECT COUNT(*) FROM %1 WHERE Transactionno = ?").arg(table), {transactionno}).toInt();
    }

    // Picks a search field as a user would. QComboBox emits activated() only for a choice made by
    // the user, not for setCurrentIndex(), so the signal is emitted here by hand.
    void pickField(OpenRepor& w, const QString& field)
    {
        const int i = w.Combo1()->findText(field);
        QVERIFY(i >= 0);
        w.Combo1()->setCurrentIndex(i);
        Q_EMIT w.Combo1()->activated(i);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Qt Test calls this before every test function and again before each row of its data. Each
    // one therefore starts with its own database, and may drop tables or delete reports without
    // touching the next.
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->installResources();
        m_folder->connect();
        m_script = std::make_unique<MessageBoxScript>();
        registerFakeWindows();
        Transaction fixture;
        for (const QString& sql : laterTables)
            DbCon().execute(sql);
        // Finals 1-3, spots 4-5, a reinspection, a theft opinion, an investigation, a fire report.
        addReport(1, 1, "FIN", "Ramesh Patil", "MH12 AB 1001");
        // Report 2 is the only submitted one of the nine, which the test of the pending option
        // relies on. The quote here, the percent sign in report 3 and the underscore in report 5
        // are characters with a meaning in SQL, and the search tests type them.
        addReport(2, 1, "FIN", "O'Brien & Sons", "MH14 CD 2002", true);
        addReport(3, 1, "FIN", "100% Motors", "KA01 EF 3003");
        addReport(4, 2, "SPO", "100 Motors", "MH12 GH 4004");
        addReport(5, 2, "SPO", "Sunita_Rao", "GJ05 IJ 5005");
        addReport(6, 3, "RIN", "Vijay Kumar", "");
        // The report itself was added without a registration; the vehicle number of a reinspection
        // is found through this table, and that of a theft opinion through TheftOpinion below.
        DbCon().execute("INSERT INTO Reinspection (Transactionno, RegistereNo) VALUES (6, 'MH20 KL 6006')");
        addReport(7, 4, "OPI", "Meena Shah", "");
        DbCon().execute("INSERT INTO TheftOpinion VALUES (7, 'MH31 MN 7007')");
        addReport(8, 5, "INV", "Anil Joshi", "");
        addReport(9, 8, "FIR", "Shree Mills", "");
        DbCon().execute("INSERT INTO MachEleMast (Transactionno) VALUES (9)");
        // The valuations are numbered 3 and 4, like two of the reports. A mix-up of the two number
        // ranges would therefore hit an existing report and show in the tests for opening and
        // deleting.
        DbCon().execute("INSERT INTO ValuationMaster (ValuationID, ReportNo, ReportDate, ValutaerName, ValutaerAdd1, Froms, "
                        "FromsAddress) VALUES (3, 11, '2024-05-01', 'V One', 'Pune', 'Bank', 'Camp')");
        DbCon().execute("INSERT INTO ValuationMaster (ValuationID, ReportNo, ReportDate, ValutaerName, ValutaerAdd1, Froms, "
                        "FromsAddress) VALUES (4, 12, '2024-05-02', 'V Two', 'Pune', 'Bank', 'Camp')");
        DbCon().execute("INSERT INTO letter (SrNo, Reportno, LetDate, NameofLet, Address1, subject1)"
                        " VALUES (2, '5', '2024-06-01', 'Mr A', 'Nagpur', 'Claim')");
        fixture.commit();
        // A click on a kind writes ReportTypeNo and the next window opens on it, so without this a
        // test would begin on whatever kind the one before left.
        ReportTypeNo = 0;
        CurTransactionno = 0;
    }

    // Qt Test calls this after a failed test too, so neither a queued answer nor a registered
    // window reaches the next one.
    void cleanup()
    {
        unregisterFakeWindows();
        m_script.reset();
        m_folder.reset();
    }

    // The kind is the number of the button, not the policy code of the report: finals have code 1
    // and are kind 0, and the fire report has code 8 but is listed by kind 9. Valuations and
    // letters are expected by the numbers of their own tables.
    void eachKindListsItsRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Final") << 0 << QStringList{"1", "2", "3"};
        QTest::newRow("Spot") << 1 << QStringList{"4", "5"};
        QTest::newRow("Reinspection") << 2 << QStringList{"6"};
        QTest::newRow("Theftopinion") << 3 << QStringList{"7"};
        QTest::newRow("Investigation") << 4 << QStringList{"8"};
        QTest::newRow("Valuation Motor") << 5 << QStringList{"3", "4"};
        QTest::newRow("Valuation Machinary") << 6 << QStringList{};
        QTest::newRow("Miscellaneous") << 7 << QStringList{};
        QTest::newRow("Fire") << 9 << QStringList{"9"};
        QTest::newRow("Marin Hull") << 10 << QStringList{};
        QTest::newRow("Marin Cargo") << 11 << QStringList{};
        QTest::newRow("Letter Pad") << 12 << QStringList{"2"};
    }

    void eachKindListsItsRows()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        OpenRepor w;
        w.ComNavi_Click(kind);
        QCOMPARE(ids(*w.SerchFg()), expected);
        QCOMPARE(ReportTypeNo, kind);
        QCOMPARE(w.Serechinr()->text(), OpenReportQuery::kindCaption(kind));
        // Open is enabled exactly when rows are listed. Kinds for which isEmptyList() holds are
        // left out, so this test says nothing about their button.
        if (!OpenReportQuery::isEmptyList(kind))
            QCOMPARE(w.Cmdopen()->isEnabled(), !expected.isEmpty());
    }

    // Each kind button carries its caption letter for letter, leading blanks and spellings included,
    // and a click shows that caption under "Search In".
    void theKindButtonsKeepTheirCaptions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("0") << 0 << "Final";
        QTest::newRow("1") << 1 << "Spot";
        QTest::newRow("2") << 2 << "Reinspection";
        QTest::newRow("3") << 3 << "Theftopinion";
        QTest::newRow("4") << 4 << " Investigation";
        QTest::newRow("5") << 5 << " Valuation Motor";
        QTest::newRow("6") << 6 << " Valuation Machinary";
        QTest::newRow("7") << 7 << " Miscellaneous";
        QTest::newRow("8") << 8 << "Engineering";
        QTest::newRow("9") << 9 << "Fire";
        QTest::newRow("10") << 10 << " Marin Hull";
        QTest::newRow("11") << 11 << " Marin Cargo";
        QTest::newRow("12") << 12 << " Letter Pad";
    }

    void theKindButtonsKeepTheirCaptions()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        OpenRepor w;
        // The pattern is anchored at both ends, so the count covers the buttons numbered 0 to 12
        // and would change with one added or removed.
        QCOMPARE(w.findChildren<QPushButton*>(QRegularExpression("^ComNavi_\\d+$")).size(), 13);
        auto* button = w.findChild<QPushButton*>(QString("ComNavi_%1").arg(kind));
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        button->click();
        QCOMPARE(w.Serechinr()->text(), caption);
    }

    void theFinalListShowsItsFields()
    {
        OpenRepor w;
        // Column 0 has an empty heading and column 1 holds the report's number, which is why other
        // tests read textMatrix(row, 1) to learn which report a row shows.
        const OpenReportGrid& g = *w.SerchFg();
        QStringList heads;
        for (int c = 0; c < g.cols(); ++c)
            heads << g.textMatrix(0, c);
        QCOMPARE(heads, QStringList({"", "Transactionno", "Report_No", "Register_No", "Claimno", "ReportDate", "INSURED",
                                     "INSUREDADDRESS", "CompanyName", "PolicyNo"}));
        QCOMPARE(g.textMatrix(1, 3), QString("MH12 AB 1001"));
        // Stored as 2024-02-11 and shown with the day first: for report 1 the month is 1 % 9 + 1
        // and the day is 1 followed by 1 % 10.
        QCOMPARE(g.textMatrix(1, 5), QString("11/02/2024"));
        QCOMPARE(g.textMatrix(1, 8), QString("National Insurance"));
    }

    void aListWithoutItsTableIsEmpty()
    {
        DbCon().execute("DROP TABLE TheftOpinion");
        OpenRepor w;
        w.ComNavi_Click(3);
        // One row means the heading alone. The missing table must neither stop the window nor
        // bring up a message box.
        QCOMPARE(w.SerchFg()->rows(), 1);
        QVERIFY(!w.Cmdopen()->isEnabled());
        QVERIFY(m_script->shown().isEmpty());
    }

    void searchByEachField_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("report number") << 0 << "Report Number" << "R-2" << QStringList{"2"};
        QTest::newRow("vehicle, final") << 0 << "Vehicle Number" << "mh1" << QStringList{"1", "2"};
        QTest::newRow("vehicle, reinspection") << 2 << "Vehicle Number" << "KL 6" << QStringList{"6"};
        QTest::newRow("vehicle, theft opinion") << 3 << "Vehicle Number" << "MN" << QStringList{"7"};
        // Both reports hold an "o", and the list is ordered by the name: "100% Motors" comes
        // before "O'Brien & Sons" because digits sort before letters.
        QTest::newRow("insured, ordered") << 0 << "Insured Name" << "o" << QStringList{"3", "2"};
        QTest::newRow("insured, letter case ignored") << 1 << "Insured Name" << "MOTORS" << QStringList{"4"};
        QTest::newRow("policy number") << 0 << "Policy Number" << "POL/33" << QStringList{"3"};
        // The date is stored as 2024-04-13, so "13/04" is found only if the search looks at the
        // text the list shows.
        QTest::newRow("report date as shown") << 0 << "Report Date" << "13/04" << QStringList{"3"};
        QTest::newRow("claim number") << 0 << "Claim No" << "CL14" << QStringList{"2"};
        QTest::newRow("a quote is a character") << 0 << "Insured Name" << "O'Brien" << QStringList{"2"};
        QTest::newRow("a percent is a character") << 0 << "Insured Name" << "100%" << QStringList{"3"};
        QTest::newRow("an underscore is a character") << 1 << "Insured Name" << "a_r" << QStringList{"5"};
        QTest::newRow("no match") << 0 << "Insured Name" << "zzz" << QStringList{};
        // With "Vehicle Number" chosen, an investigation is searched by its report number instead.
        QTest::newRow("investigation by vehicle: report number") << 4 << "Vehicle Number" << "R-8" << QStringList{"8"};
        QTest::newRow("fire by insured") << 9 << "Insured Name" << "mills" << QStringList{"9"};
        QTest::newRow("valuations ignore the word") << 5 << "Insured Name" << "zzz" << QStringList{"3", "4"};
        QTest::newRow("letters ignore the word") << 12 << "Report Number" << "zzz" << QStringList{"2"};
    }

    void searchByEachField()
    {
        QFETCH(int, kind);
        QFETCH(QString, field);
        QFETCH(QString, word);
        QFETCH(QStringList, expected);
        OpenRepor w;
        w.ComNavi_Click(0); // so that "Vehicle Number" is offered
        // The field is picked while the finals are listed, and it stays chosen when another kind
        // is clicked afterwards. A window that opens on theft opinions does not offer "Vehicle
        // Number", so the two steps cannot be swapped for that row.
        pickField(w, field);
        w.ComNavi_Click(kind);
        // setText() emits textChanged() but not textEdited(), so the listing has to follow the
        // former for this to search at all.
        w.SerchBy()->setText(word);
        QCOMPARE(ids(*w.SerchFg()), expected);
    }

    void searchIgnoresLetterCaseInEveryScript_data()
    {
        // SQLite by itself ignores case only for the letters A to Z, so the umlaut and Cyrillic
        // rows need case folding beyond that. Folding does not drop accents: "Arzte" must not find
        // "ÄRZTE".
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Latin") << "jOSHI" << QStringList{"8"};
        QTest::newRow("umlaut") << "äRZTE" << QStringList{"20"};
        QTest::newRow("Cyrillic") << "иВАН" << QStringList{"21"};
        QTest::newRow("accents stay") << "Arzte" << QStringList{};
    }
    void searchIgnoresLetterCaseInEveryScript()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, expected);
        addReport(20, 5, "INV", "ÄRZTE Verlag", "");
        addReport(21, 5, "INV", "Иван Петров", "");
        OpenRepor w;
        pickField(w, "Insured Name");
        w.ComNavi_Click(4);
        w.SerchBy()->setText(word);
        QCOMPARE(ids(*w.SerchFg()), expected);
    }

    // Each row's text is searched on its own: a word that would only be found across two
    // rows side by side in the list finds neither.
    void aWordIsNeverFoundAcrossTwoRows_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("expected");
        // "ra" ends "Alpha Ra" and "mes" begins "Mesh Beta"; joined without a break they would
        // hold "rames".
        QTest::newRow("across the rows") << "rames" << QStringList{};
        QTest::newRow("end of the first") << "a ra" << QStringList{"31"};
        QTest::newRow("start of the second") << "mesh" << QStringList{"32"};
        // Report 33 has an empty name, so a row without any text must not shift the match from
        // report 34 to a neighbour.
        QTest::newRow("after an empty text") << "zed" << QStringList{"34"};
    }

    void aWordIsNeverFoundAcrossTwoRows()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, expected);
        addReport(31, 5, "INV", "Alpha Ra", "");
        addReport(32, 5, "INV", "Mesh Beta", "");
        addReport(33, 5, "INV", "", "");
        addReport(34, 5, "INV", "Zed", "");
        OpenRepor w;
        pickField(w, "Insured Name");
        w.ComNavi_Click(4);
        // The first letter alone makes the full word an extension of the word before, so the
        // second search runs over the rows already matched instead of all rows.
        w.SerchBy()->setText(word.left(1));
        w.SerchBy()->setText(word);
        QCOMPARE(ids(*w.SerchFg()), expected);
    }

    void typingNarrowsTheListAtEveryKeystroke()
    {
        OpenRepor w;
        w.show();
        pickField(w, "Insured Name");
        QList<int> sizes;
        w.SerchBy()->setFocus();
        for (const char* letter : {"r", "a", "m", "e"}) {
            QTest::keyClicks(w.SerchBy(), letter);
            sizes << int(ids(*w.SerchFg()).size());
        }
        // "r" is in all three names, in "O'Brien" and "Motors" as well; from "ra" on only "Ramesh
        // Patil" is left.
        QCOMPARE(sizes, QList<int>({3, 1, 1, 1}));
        QCOMPARE(ids(*w.SerchFg()), QStringList{"1"});
    }

    // Whatever was typed before, the list a word settles on is the one SQL finds for it,
    // cell for cell and in its order, equal names ordered by report.
    void theTypedWordEndsAsAFreshSearch_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("pending");
        // The words are set one after another, and only the list after the last one is compared.
        // The earlier words are there to leave matches behind that a wrong shortcut would reuse.
        QTest::addColumn<QStringList>("typed");
        const QString insured = "Insured Name";
        QTest::newRow("extended") << 0 << insured << false << QStringList{"r", "ra", "ram", "rame"};
        QTest::newRow("shortened") << 0 << insured << false << QStringList{"rame", "ram", "ra"};
        QTest::newRow("shortened and extended anew") << 0 << insured << false << QStringList{"ram", "ra", "rao"};
        QTest::newRow("letter case changed") << 0 << insured << false << QStringList{"ra", "RA", "rA", "Ram"};
        QTest::newRow("cleared") << 0 << insured << false << QStringList{"pat", "pa", ""};
        // "sons" does not contain "patil", so nothing kept from the first word can serve the
        // second, and every row has to be looked at again.
        QTest::newRow("replaced at once") << 0 << insured << false << QStringList{"patil", "sons"};
        QTest::newRow("percent") << 0 << insured << false << QStringList{"1", "10", "100", "100%", "100% "};
        QTest::newRow("underscore") << 1 << insured << false << QStringList{"a", "a_", "a_r", "_"};
        QTest::newRow("quote") << 0 << insured << false << QStringList{"o", "o'", "o'b", "'"};
        QTest::newRow("backslash") << 0 << insured << false << QStringList{"c", "c\\", "c\\d"};
        QTest::newRow("nothing, then more") << 0 << insured << false << QStringList{"zz", "zzz", "zz", "z"};
        QTest::newRow("other script") << 4 << insured << false << QStringList{"и", "ив", "ИВА", "ä", "äR"};
        QTest::newRow("vehicle") << 0 << "Vehicle Number" << false << QStringList{"mh", "mh1", "mh12 a", "MH12"};
        QTest::newRow("report date as shown") << 0 << "Report Date" << false << QStringList{"1", "13", "13/0", "/2024"};
        QTest::newRow("claim, one is Null") << 0 << "Claim No" << false << QStringList{"c", "", "cl", "CL1"};
        QTest::newRow("pending only") << 0 << insured << true << QStringList{"r", "ra", "r", ""};
        QTest::newRow("fire, by report number") << 9 << "Report Number" << false << QStringList{"r", "r-", "r-9"};
        QTest::newRow("valuations ignore it") << 5 << insured << false << QStringList{"z", "zz", ""};
    }

    void theTypedWordEndsAsAFreshSearch()
    {
        QFETCH(int, kind);
        QFETCH(QString, field);
        QFETCH(bool, pending);
        QFETCH(QStringList, typed);
        // Together with report 1 these make four names that differ in letter case at most, so only
        // the report number can order them. Report 32 is submitted and has to be missing from the
        // pending list.
        addReport(30, 1, "FIN", "Ramesh Patil", "MH12 AB 3030");
        addReport(31, 1, "FIN", "RAMESH PATIL", "MH12 AB 3131");
        addReport(32, 1, "FIN", "ramesh patil", "MH12 AB 3232", true);
        addReport(33, 1, "FIN", "C\\D Traders", "MH12 ZZ 0033");
        addReport(20, 5, "INV", "ÄRZTE Verlag", "");
        addReport(21, 5, "INV", "Иван Петров", "");
        // Gives one final report no claim number at all, so the row that searches claim numbers
        // meets a Null among the texts.
        DbCon().execute("UPDATE PolicyMaster SET Claimno = NULL WHERE Transactionno = 31");
        OpenRepor w;
        w.ComNavi_Click(0);
        pickField(w, field);
        // The kind comes after the field, and the pending option after the kind, so all three are
        // settled before the first word is set and the words alone change the list.
        w.ComNavi_Click(kind);
        if (pending)
            w.Option1()->click();
        for (const QString& word : typed)
            w.SerchBy()->setText(word);
        // The expected side is a search for the last word alone, without the words typed before
        // it.
        QCOMPARE(cells(*w.SerchFg()), searchedInSql(kind, field, typed.last(), pending));
    }

    // Keys typed into the box give the lists of their words, and taking them back again.
    void keysTypedAndTakenBackListTheirWords()
    {
        OpenRepor w;
        w.show();
        pickField(w, "Insured Name");
        w.SerchBy()->setFocus();
        QStringList shown;
        QStringList expected;
        QString word;
        for (const char* letter : {"o", "'", "b"}) {
            QTest::keyClicks(w.SerchBy(), letter);
            word += letter;
            // Each state of the list is joined into one string. The six states, three letters
            // typed and three taken back, are compared at the end, and QCOMPARE names the first
            // that differs.
            shown << cells(*w.SerchFg()).join('|');
            expected << searchedInSql(0, "Insured Name", word, false).join('|');
        }
        while (!word.isEmpty()) {
            QTest::keyClick(w.SerchBy(), Qt::Key_Backspace);
            word.chop(1);
            shown << cells(*w.SerchFg()).join('|');
            expected << searchedInSql(0, "Insured Name", word, false).join('|');
        }
        QCOMPARE(shown, expected);
    }

    // A word that extends the one before looks only at the rows that one matched; any
    // other word looks at every row read.
    void aLongerWordLooksOnlyAtTheRowsMatchedBefore_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("lookedAt");
        QTest::addColumn<int>("matched");
        // Finals 1-3: "Ramesh Patil", "O'Brien & Sons", "100% Motors".
        QTest::newRow("extends") << "o" << "or" << 2 << 1;
        QTest::newRow("extends in another case") << "O" << "oR" << 2 << 1;
        // The word before may stand anywhere in the new one: a text that holds "bri" also holds
        // "ri", so only the one row matched by "ri" needs a look.
        QTest::newRow("holds the word before inside") << "ri" << "bri" << 1 << 1;
        // A shorter word can match rows the longer one dropped, so all three are looked at.
        QTest::newRow("shorter") << "mot" << "mo" << 3 << 1;
        QTest::newRow("other") << "ram" << "sons" << 3 << 1;
        // The empty word matches every row, so the word after it starts from all three.
        QTest::newRow("empty first") << "" << "o" << 3 << 2;
        // A key taken back finds the rows of the word before it as they were.
        QTest::newRow("taken back") << "o|or" << "o" << 0 << 2;
        QTest::newRow("taken back to nothing") << "o|or" << "" << 0 << 3;
        // "on" does not extend "or", but it does extend the "o" before it. The two rows of "o" are
        // still kept and are the only ones looked at; "Sons" matches and "Motors" does not.
        QTest::newRow("taken back, then another key") << "o|or" << "on" << 2 << 1;
    }

    void aLongerWordLooksOnlyAtTheRowsMatchedBefore()
    {
        QFETCH(QString, before);
        QFETCH(QString, word);
        QFETCH(int, lookedAt);
        QFETCH(int, matched);
        // Tested without a window. The query carries no word: the three finals are read once, and
        // each match() afterwards works on the rows in memory.
        OpenReportResult result;
        readList(result, OpenReportQuery::searchableQuery(0, "Insured Name", false));
        QCOMPARE(result.count(), 3);
        // Splitting an empty string gives one empty word, so the row that starts with "" does run
        // a match before the word itself.
        for (const QString& earlier : before.split('|'))
            result.match(earlier);
        result.match(word);
        // The count is that of the last match() alone, which is why a word taken back can give 0
        // after earlier words looked at rows.
        QCOMPARE(result.rowsLookedAt(), lookedAt);
        QCOMPARE(result.count(), matched);
    }

    // Lists longer than the rows read at once: the window shows the end of the list at once and
    // the whole list right after, and the rows keys reach, open and delete are the ones SQL lists.
    void aLongListShowsItsEndAtOnceAndTheWholeListAfter_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("as the window opens") << false;
        QTest::newRow("a kind clicked in the shown window") << true;
    }

    void aLongListShowsItsEndAtOnceAndTheWholeListAfter()
    {
        QFETCH(bool, shown);
        addLongList();
        const QStringList expected = idsInSql("Report Number", "");
        OpenRepor w;
        const OpenReportGrid& g = *w.SerchFg();
        if (shown) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // From here to the wait further down nothing returns to the event loop, so the checks
            // see the list as the click itself left it.
            QTest::mouseClick(w.kindButton(0), Qt::LeftButton);
            // Before the rest of the list is read, the view is full of the list's last rows.
            QTableView* view = g.view();
            // The rows at the bottom and top edges of the viewport, both counted: with rows 40 to
            // 59 visible this is 20. A last row that is cut off counts as well.
            const int inView = view->rowAt(view->viewport()->height() - 1) - view->rowAt(0) + 1;
            QVERIFY(inView > 5);
            // The grid's count includes the heading row, the view's does not.
            QVERIFY(g.rows() - 1 >= inView);
            for (int r = 1; r <= inView; ++r)
                QCOMPARE(g.textMatrix(g.rows() - r, 1), expected.at(expected.size() - r));
        }
        QCOMPARE(g.textMatrix(g.rows() - 1, 1), expected.last());
        // Runs the event loop until the rest has been read and the whole list agrees with SQL.
        QTRY_COMPARE(ids(g), expected);
        // Reading the rest must not select a row; -1 means that the heading row is current.
        QCOMPARE(g.row(), -1);
    }

    // The window opened shows its first rows before it reads the rest of the list.
    void anOpenedWindowPaintsItsFirstRowsBeforeTheRest()
    {
        addLongList();
        const QStringList expected = idsInSql("Report Number", "");
        OpenRepor w;
        const OpenReportGrid& g = *w.SerchFg();
        int rowsAtFirstPaint = -1;
        // Set before the window is shown, or the first paint would be missed. Only the first call
        // stores a count, as -1 stands for no paint yet.
        PaintWatch watch(g.view()->viewport(), [&] {
            if (rowsAtFirstPaint < 0)
                rowsAtFirstPaint = g.rows();
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(ids(g), expected);
        QVERIFY(rowsAtFirstPaint > 5);
        // The complete list has 303 rows, the 300 added and finals 1 to 3. Fewer at the first
        // paint, less the heading, shows that painting came before the rest was read.
        QVERIFY2(rowsAtFirstPaint - 1 < expected.size(), qPrintable(QString::number(rowsAtFirstPaint)));
    }

    // A list read anew paints the vertical scroll bar, whose range changed, and not the
    // horizontal one, which did not; scrolled sideways, the horizontal one is painted.
    void aNewListPaintsOnlyTheScrollBarThatChanged()
    {
        addLongList();
        OpenRepor w;
        w.resize(500, 400); // narrower than the list's columns
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QScrollBar* horizontal = w.SerchFg()->view()->horizontalScrollBar();
        QScrollBar* vertical = w.SerchFg()->view()->verticalScrollBar();
        // The list read on opening has to be complete before the counters are attached, so that
        // its own changes to the scroll bars are not counted.
        QTRY_VERIFY(w.SerchFg()->model()->isComplete());
        QVERIFY(horizontal->isVisible());
        int horizontalPaints = 0;
        int verticalPaints = 0;
        PaintWatch h(horizontal, [&] { ++horizontalPaints; });
        PaintWatch v(vertical, [&] { ++verticalPaints; });
        QTest::mouseClick(w.kindButton(0), Qt::LeftButton);
        QTRY_VERIFY(w.SerchFg()->model()->isComplete());
        QTRY_VERIFY(verticalPaints >= 2); // the first rows' range, then the whole list's
        // Checked only after the vertical bar was painted twice, when both stages of the new list
        // have gone by and a paint of the horizontal bar would have been counted.
        QCOMPARE(horizontalPaints, 0);
        // A click near the right end, past the slider of a bar that stands at its start, scrolls
        // to the right. It also proves that the watch on this bar counts at all, so the 0 above
        // means something.
        QTest::mouseClick(horizontal, Qt::LeftButton, {}, QPoint(horizontal->width() - 30, horizontal->height() / 2));
        QVERIFY(horizontal->value() > 0);
        QTRY_VERIFY(horizontalPaints > 0);
    }

    void aLongListOpensAndDeletesTheRowsItShows_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // The number of steps up from the last row, which is where each case begins.
        QTest::addColumn<int>("up");
        QTest::addColumn<bool>("remove");
        QTest::newRow("the last row opened") << "Report Number" << "" << 0 << false;
        QTest::newRow("by insured name, a row above the first read") << "Insured Name" << "" << 150 << false;
        QTest::newRow("searched, then its last row") << "Insured Name" << "ra" << 0 << false;
        QTest::newRow("searched, a row far up") << "Vehicle Number" << "mh" << 120 << false;
        // More steps than there are rows: "sh" finds 181 reports, so the keys stop after 181 and
        // the expected row becomes 0, the first.
        QTest::newRow("searched, then its first row") << "Insured Name" << "sh" << 10000 << false;
        QTest::newRow("deleted, then listed") << "Insured Name" << "" << 90 << true;
        QTest::newRow("searched, deleted, then listed") << "Report Number" << "r-1" << 5 << true;
    }

    void aLongListOpensAndDeletesTheRowsItShows()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, up);
        QFETCH(bool, remove);
        addLongList();
        OpenRepor w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        pickField(w, field);
        QTest::mouseClick(w.kindButton(0), Qt::LeftButton);
        w.SerchBy()->setFocus();
        QTest::keyClicks(w.SerchBy(), typed);
        QStringList expected = idsInSql(field, typed);
        QVERIFY(expected.size() > 70);
        // The whole list has to be there before the keys are sent, since the row they reach is
        // worked out from the complete list.
        QTRY_COMPARE(ids(*w.SerchFg()), expected);

        QTableView* view = w.SerchFg()->view();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        for (int i = 0; i < std::min(up, int(expected.size())); ++i)
            QTest::keyClick(view, Qt::Key_Up);
        // An index into the list without heading. "mh" finds 202 vehicles, so 120 steps up from
        // the last lead to 202 - 1 - 120 = 81.
        const int row = std::max(0, int(expected.size()) - 1 - up);
        QCOMPARE(w.SerchFg()->textMatrix(w.SerchFg()->row(), 1), expected.at(row));
        if (remove) {
            // Queued before the key, because the question is asked while the key press is being
            // handled.
            m_script->answer(MsgResult::Yes);
            QTest::keyClick(view, Qt::Key_Delete);
            QCOMPARE(count("PolicyMaster", expected.at(row).toInt()), 0);
            // The window lists anew by itself after deleting; the search word still applies, so
            // the list expected is the old one less this row.
            expected.removeAt(row);
            QTRY_COMPARE(ids(*w.SerchFg()), expected);
        } else {
            QTest::keyClick(view, Qt::Key_Return);
            QCOMPARE(w.OpenId, expected.at(row).toInt());
        }
    }

    // Every sort of a list reads the list's end down an index: the first page never waits for
    // the whole list to be sorted. (The investigations' sorts sort the investigations alone,
    // found by their kind.)
    void everySortReadsTheListsEndWithoutSortingIt_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        for (const int kind : {0, 1, 2, 3, 5, 6, 7, 8, 9, 12})
            for (const QString& field : OpenReportQuery::searchFields(true))
                QTest::addRow("%s, %s", qPrintable(OpenReportQuery::kindCaption(kind).trimmed()), qPrintable(field))
                    << kind << field;
    }

    void everySortReadsTheListsEndWithoutSortingIt()
    {
        QFETCH(int, kind);
        QFETCH(QString, field);
        const OpenReportQuery::ListQuery q =
            OpenReportQuery::lastRowsQuery(OpenReportQuery::listParts(kind, field, false), 64);
        QSqlQuery plan(DbCon().database());
        // SQLite answers EXPLAIN QUERY PLAN with the steps it would take and does not run the
        // query itself. The parameters are bound all the same, as for a real run.
        QVERIFY(plan.prepare("EXPLAIN QUERY PLAN " + q.sql));
        for (const QVariant& value : q.params)
            plan.addBindValue(value);
        QVERIFY2(plan.exec(), qPrintable(plan.lastError().text()));
        QStringList steps;
        // Column 3 of the plan holds the description of the step.
        while (plan.next())
            steps << plan.value(3).toString();
        // Without this, a plan that came back empty would pass the next check unnoticed.
        QVERIFY(!steps.isEmpty());
        // SQLite names a temporary B-tree in its plan when it has to sort rows itself because no
        // index delivers them in order.
        QVERIFY2(!steps.join('\n').contains("TEMP B-TREE"), qPrintable(steps.join('\n')));
    }

    void thePendingOptionHidesSubmittedReports()
    {
        OpenRepor w;
        QVERIFY(w.Issubmit()->isChecked());
        // Leaves out report 2, the submitted one; a click on Issubmit brings it back.
        w.Option1()->click();
        QCOMPARE(ids(*w.SerchFg()), QStringList({"1", "3"}));
        w.Issubmit()->click();
        QCOMPARE(ids(*w.SerchFg()), QStringList({"1", "2", "3"}));
        // The valuations know no pending state.
        w.Option1()->click();
        w.ComNavi_Click(5);
        QCOMPARE(ids(*w.SerchFg()), QStringList({"3", "4"}));
    }

    void itOpensOnTheKindUsedLast()
    {
        // Set before the window is built, since the window reads the kind to open on as it is
        // constructed.
        ReportTypeNo = 3;
        OpenRepor w;
        QCOMPARE(w.Serechinr()->text(), QString("Theftopinion"));
        QCOMPARE(ids(*w.SerchFg()), QStringList{"7"});
        QCOMPARE(w.Combo1()->findText("Vehicle Number"), -1);
    }

    void openWithNothingClickedTakesTheFirstRow()
    {
        OpenRepor w;
        // No row is current at this point, so Open falls back to the first row of the list. The
        // number is passed on both in OpenId and in CurTransactionno, and the dialog ends as
        // accepted.
        w.Cmdopen_Click();
        QCOMPARE(w.OpenId, 1);
        QCOMPARE(CurTransactionno, 1);
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void aClickedRowIsOpened()
    {
        OpenRepor w;
        w.show();
        OpenReportGrid& g = *w.SerchFg();
        const QRect cell = g.cellRect(2, 2);
        // The cell's rectangle is in the grid's coordinates, while the mouse event goes to the
        // viewport inside it, so the point is mapped from one to the other.
        QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, g.view()->viewport()->mapFrom(&g, cell.center()));
        QCOMPARE(w.chosenRow(), 2);
        w.Cmdopen_Click();
        QCOMPARE(w.OpenId, 2);
    }

    void openOnAnEmptyListKeepsTheWindowAndCancelGivesNothing()
    {
        OpenRepor w;
        w.show();
        w.ComNavi_Click(10);
        // Called directly, so the handler itself has to cope with a list without rows, whatever
        // state the button is in. An OpenId of 0 means that nothing was chosen.
        w.Cmdopen_Click();
        QCOMPARE(w.OpenId, 0);
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.OpenId, 0);
        QCOMPARE(CurTransactionno, 0);
    }

    void valuationsAndLettersStayOutOfTheRecentList()
    {
        CurTransactionno = 0;
        OpenRepor w;
        w.ComNavi_Click(5);
        w.Cmdopen_Click();
        QCOMPARE(w.OpenId, 3);
        // The window gives back valuation 3 in OpenId, but CurTransactionno names reports, and a 3
        // there would stand for the final report with that number.
        QCOMPARE(CurTransactionno, 0);
    }

    void openIsDisabledForAKindWithoutWindow()
    {
        // The spots stay in the database and are still listed; what is missing is a window to open
        // them with, and that alone disables Open. init() registers the windows again for the next
        // test.
        ReportWindows::unregisterKind("SPO");
        OpenRepor w;
        w.ComNavi_Click(1);
        QCOMPARE(ids(*w.SerchFg()).size(), 2);
        QVERIFY(!w.Cmdopen()->isEnabled());
    }

    void deleteRemovesEveryRowOfTheReport()
    {
        // Rows in further tables that do not stand in the way of deleting, unlike those in the
        // next test. They have to go together with the report.
        DbCon().execute("INSERT INTO Reminder (Transactionno, Reminderdate, IsClose) VALUES (4, '2024-01-01', 0)");
        DbCon().execute("INSERT INTO MMEEBAssessment (Transactionno, Claimed) VALUES (4, 10)");
        DbCon().execute("INSERT INTO PaintCalc (Transactionno) VALUES (4)");
        DbCon().execute("INSERT INTO MachEleMast (Transactionno) VALUES (4)");
        OpenRepor w;
        w.ComNavi_Click(1);
        w.SerchFg()->setRow(1);
        m_script->answer(MsgResult::Yes);
        w.deleteCurrent();
        // Only the question was shown, so no refusal followed it.
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text, QString("Are you sure do you want to delete this record ?"));
        QCOMPARE(m_script->shown().first().title, QString("Confirm"));
        QCOMPARE(m_script->shown().first().buttons, MsgButtons::YesNo);
        // The tables are taken from the deletion's own list, so a table added there is checked
        // here too. The check on SpotFinalRegister below keeps the loop from passing on a list
        // that lacks it.
        for (const QString& table : ReportDeletion::reportTables())
            QCOMPARE(count(table, 4), 0);
        QVERIFY(ReportDeletion::reportTables().contains("SpotFinalRegister"));
        // Report 5 is of the same kind and must survive.
        QCOMPARE(count("PolicyMaster", 5), 1);
        QCOMPARE(ids(*w.SerchFg()), QStringList{"5"});
    }

    void deleteIsRefusedWhileTheReportHasRows_data()
    {
        // A single row in one of these tables is enough to block the deletion.
        QTest::addColumn<QString>("insert");
        QTest::newRow("assessment lines") << "INSERT INTO Assessment (Transactionno, PartLabour) VALUES (1, 'Bumper')";
        QTest::newRow("narrative lines") << "INSERT INTO MachEleTran (Transactionno, Description) VALUES (1, 'x')";
        QTest::newRow("reinspection record") << "INSERT INTO Reinspection (Transactionno, RegistereNo) VALUES (1, 'X')";
    }

    void deleteIsRefusedWhileTheReportHasRows()
    {
        QFETCH(QString, insert);
        DbCon().execute(insert);
        OpenRepor w;
        w.SerchFg()->setRow(1);
        m_script->answer(MsgResult::Yes);
        w.deleteCurrent();
        // The question comes first and is answered with Yes; the refusal is the second box, so the
        // rows are looked for after the user has agreed.
        QCOMPARE(m_script->shown().size(), 2);
        QCOMPARE(m_script->shown().at(1).text, QString("Record in use "));
        QCOMPARE(m_script->shown().at(1).title, QString("Cancel delegte"));
        // The report and its register row are both still there, so a refused deletion leaves
        // nothing half done.
        QCOMPARE(count("PolicyMaster", 1), 1);
        QCOMPARE(count("SpotFinalRegister", 1), 1);
        QCOMPARE(ids(*w.SerchFg()), QStringList({"1", "2", "3"}));
    }

    void deleteAnsweredNoKeepsTheReport()
    {
        OpenRepor w;
        w.SerchFg()->setRow(2);
        m_script->answer(MsgResult::No);
        w.deleteCurrent();
        // One box only: after a No there is neither a deletion nor a second message.
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(count("PolicyMaster", 2), 1);
    }

    void deleteAsksNothingOnTheHeadingRowOrAValuation()
    {
        OpenRepor w; // just opened on a list of three: the heading row is current
        QCOMPARE(w.SerchFg()->row(), -1);
        int key = KeyCode::Delete;
        // The signal is emitted directly, with the key passed by pointer, so the window's own
        // handler is reached without focus or a visible grid.
        Q_EMIT w.SerchFg()->keyDown(&key, {});
        w.ComNavi_Click(5); // valuation 3 shares its number with report 3
        w.SerchFg()->setRow(1);
        Q_EMIT w.SerchFg()->keyDown(&key, {});
        w.ComNavi_Click(10);
        Q_EMIT w.SerchFg()->keyDown(&key, {});
        QVERIFY(m_script->shown().isEmpty());
        QCOMPARE(count("PolicyMaster", 3), 1);
        // Both valuations are left, and so is report 3, whose number one of them shares.
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM ValuationMaster").toInt(), 2);
    }

    void theRibbonsOpenCommandOpensAndRemembersTheReport()
    {
        MainMenu main;
        main.show();
        // Queued before the command runs, because Open does not return while its modal window is
        // up. The lambda runs inside that window's event loop and acts as the user.
        QTimer::singleShot(0, [] {
            auto* w = qobject_cast<OpenRepor*>(QApplication::activeModalWidget());
            QVERIFY(w);
            w->ComNavi_Click(1);
            // The second spot is report 5, and Return on it opens it like the Open button.
            w->SerchFg()->setRow(2);
            int key = KeyCode::Return;
            Q_EMIT w->SerchFg()->keyDown(&key, {});
        });
        main.dispatcher().execute(Cmd::Open);
        // The cast holds because registerFakeWindows() put fake windows in place of the real ones;
        // the check for null follows before it is used.
        auto* opened = static_cast<FakeReportWindow*>(main.activeChild());
        QVERIFY(opened);
        QCOMPARE(opened->kind, QString("SPO"));
        QCOMPARE(opened->loadedId, 5);
        // The opened report heads the recent list, while CurTransactionno is back at 0 once the
        // command has finished.
        QCOMPARE(main.fg1()->textMatrix(1, 0), QString("5"));
        QCOMPARE(CurTransactionno, 0);
    }

    // A report number typed at once after the ribbon's Open, as fast as a typist goes, and
    // Enter: the keys are the search word, not the field list's, and Enter opens the report.
    void aNumberTypedAtOnceThenEnterOpensTheReport()
    {
        MainMenu main;
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QString left; // what a window Enter did not close was left with
        QTimer::singleShot(0, &main, [&] { main.dispatcher().execute(Cmd::Open); });
        test::typeAtPace(QStringLiteral("R-3\r"), 15, [&] {
            // Reached with a window only if Enter did not close it. The field and the word are
            // noted for the failure message, and the window is rejected so that the command, and
            // with it the test, can end.
            if (auto* w = qobject_cast<OpenRepor*>(QApplication::activeModalWidget())) {
                left = w->Combo1()->currentText() + QLatin1Char('|') + w->SerchBy()->text();
                w->reject();
            }
        });
        // Empty means that Enter closed the window. Otherwise the text shows where the keys went,
        // for instance into the field list instead of the search word.
        QCOMPARE(left, QString());
        auto* opened = static_cast<FakeReportWindow*>(main.activeChild());
        QVERIFY(opened);
        QCOMPARE(opened->loadedId, 3);
    }

    // Tab from the search word through the option into the list, and on out of it to Open:
    // the list is picked from, its cells are not stops.
    void tabLeavesTheListForOpen()
    {
        OpenRepor w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The focus is on the search word when the window opens, so the first Tab reaches the
        // option and the second the list.
        test::typeAtPace(QStringLiteral("\t\t"));
        QCOMPARE(QApplication::focusWidget(), w.findChild<QTableView*>());
        test::typeAtPace(QStringLiteral("\t"));
        QCOMPARE(QApplication::focusWidget(), w.findChild<QPushButton*>(QStringLiteral("Cmdopen")));
    }

    void cancellingTheRibbonsOpenTouchesNothing()
    {
        MainMenu main;
        main.show();
        // Closes the modal window from within its own event loop; without it the command on the
        // next line would wait for a user.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        main.dispatcher().execute(Cmd::Open);
        // No report window was opened, and the first row of the recent list is still empty.
        QVERIFY(main.mdiArea()->subWindowList().isEmpty());
        QCOMPARE(main.fg1()->textMatrix(1, 0), QString());
    }
};

QTEST_MAIN(TestOpenRepor)
#include "tst_openrepor.moc"
