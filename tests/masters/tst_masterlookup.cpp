/*
 * Starts lookups from a host grid, works the real master window that opens, and compares the cell
 * afterwards. lookup() does not return while the master is modal, so each test first queues its
 * steps with whenShown and then calls lookup(); the steps must end with the window closed. The
 * globals LookupKey, LookupText and LookupValue carry the key in and the pick out, and several
 * tests check that they are back at "0" or empty. init() builds the host rows anew for every test,
 * so a changed cell does not reach the next one.
 */
#include "LookupHost.h"
#include "MasterFixture.h"
#include "ModalSteps.h"
#include "TestProgramFolder.h"
#include "common/AppState.h"
#include "masters/Combomaster.h"
#include "masters/Compbrch.h"
#include "masters/MakeModel.h"
#include "masters/PlaceofMaster.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace vesk;

// The lookup protocol end to end: a stand-in particulars grid opens each master as a pick,
// the user's steps in the master run while it is shown modally, and the grid reads back.
class TestMasterLookup : public QObject
{
    Q_OBJECT

    template <class T> void whenShown(std::function<void(T&)> steps) { test::whenModalShown<T>(this, m_seen, steps); }

    // reject() carries no result, so a value that arrives in the cell was handed over by the
    // earlier save() and not by the closing.
    static void close(QDialog& window) { window.reject(); }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::MasterFolder>();
        m_host = std::make_unique<test::LookupHost>();
        // addRow returns the row's number, kept for reading the cell later. Key 7 on the insurer
        // row and key 12 on the make row are the starting points of the office and model lookups;
        // the other rows are given no key.
        m_insurer = m_host->addRow(QStringLiteral("Insurer"), QStringLiteral("Companycode"), QStringLiteral("7"));
        m_office = m_host->addRow(QStringLiteral("Office"), QStringLiteral("Branchautocode"));
        m_make = m_host->addRow(QStringLiteral("Make"), QStringLiteral("Makeno"), QStringLiteral("12"));
        m_model = m_host->addRow(QStringLiteral("Model"), QStringLiteral("Modlno"));
        m_place = m_host->addRow(QStringLiteral("Place of Survey"), QStringLiteral("Placeofsurvy"));
        m_body = m_host->addRow(QStringLiteral("Type of Body"), QStringLiteral("Typeofbody"));
        m_host->show();
    }
    void cleanup()
    {
        // Guards against a test that passes only because its window never appeared and the checks
        // inside its steps never ran.
        QVERIFY(m_seen);
        // The host goes first, while the database its lookups work on is still connected.
        m_host.reset();
        m_folder.reset();
    }

    // With the insurer known, the window opens on the office tab and locks the company tab, so an
    // office of another insurer cannot be picked. LookupKey already reads "0" while the window is
    // shown: the key has been taken over by then.
    void officePickOfCompanySeven()
    {
        whenShown<Compbrch>([](Compbrch& w) {
            QCOMPARE(w.C1Tab1()->currentIndex(), int(Compbrch::OfficeTab));
            QVERIFY(!w.C1Tab1()->isTabEnabled(Compbrch::CompanyTab));
            QCOMPARE(w.chosenCompany(), 7);
            QCOMPARE(LookupKey, QStringLiteral("0"));
            w.officePicked(2);
            w.save();
            QVERIFY(w.isVisible()); // stays open until the user closes it
            close(w);
        });
        m_host->lookup(m_office);
        // The cell receives one line built from the office: its code, two spaces, then kind,
        // address and city separated by single spaces.
        QCOMPARE(m_host->value(m_office), QStringLiteral("060411  Branch Office Mill Compound Nadiad"));
        // Both texts are emptied once the grid has read them, so a later lookup that ends without
        // a pick finds nothing left over.
        QVERIFY(LookupText.isEmpty() && LookupValue.isEmpty());
    }

    void officePickWithoutInsurerOpensTheCompanyTab()
    {
        // Without the insurer's key there is no company to list offices for, so the user has to
        // choose one first. Closing without a save leaves the office cell empty.
        m_host->grid()->setTextMatrix(m_insurer, test::LookupHost::KeyCol, QString());
        whenShown<Compbrch>([](Compbrch& w) {
            QCOMPARE(w.C1Tab1()->currentIndex(), int(Compbrch::CompanyTab));
            QVERIFY(w.C1Tab1()->isTabEnabled(Compbrch::CompanyTab));
            close(w);
        });
        m_host->lookup(m_office);
        QVERIFY(m_host->value(m_office).isEmpty());
    }

    void companyPickHandsBackTheName()
    {
        // Goes through the buttons and a typed name instead of calling save() on a picked row. The
        // insurer's cell gets the name alone, with no code before it.
        whenShown<Compbrch>([](Compbrch& w) {
            QCOMPARE(w.C1Tab1()->currentIndex(), int(Compbrch::CompanyTab));
            w.CompanyName()->setText(QStringLiteral("ICICI Lombard GIC Ltd."));
            w.Command1(Compbrch::SaveButton)->click();
            w.Command1(Compbrch::ExitButton)->click();
        });
        m_host->lookup(m_insurer);
        QCOMPARE(m_host->value(m_insurer), QStringLiteral("ICICI Lombard GIC Ltd."));
    }

    // The starting make comes from the key of the make row, not from the model row on which the
    // lookup is made.
    void modelPickOfMakeTwelve()
    {
        whenShown<MakeModel>([](MakeModel& w) {
            QCOMPARE(w.C1Tab1()->currentIndex(), int(MakeModel::ModelTab));
            QCOMPARE(w.chosenMake(), 12);
            w.modelPicked(2);
            w.save();
            close(w);
        });
        m_host->lookup(m_model);
        QCOMPARE(m_host->value(m_model), QStringLiteral("i20 Asta"));
        QCOMPARE(LookupKey, QStringLiteral("0"));
    }

    // The make row also carries key 12, yet the make tab opens: the field looked up decides the
    // tab, not the presence of a key.
    void makePickShowsTheMakeTab()
    {
        whenShown<MakeModel>([](MakeModel& w) {
            QCOMPARE(w.C1Tab1()->currentIndex(), int(MakeModel::MakeTab));
            w.makePicked(3);
            w.save();
            close(w);
        });
        m_host->lookup(m_make);
        QCOMPARE(m_host->value(m_make), QStringLiteral("Tata Motors"));
    }

    // Unlike the office and list windows, this one closes on its Save button, so the steps need no
    // close(). The accented letters must come back unchanged.
    void placePickClosesAfterItsSave()
    {
        whenShown<PlaceofMaster>([](PlaceofMaster& w) {
            w.Placeofsurvey()->setText(QStringLiteral("Śrī Krishna Motors"));
            w.Command1()->click(); // closes the window
        });
        m_host->lookup(m_place);
        QCOMPARE(m_host->value(m_place), QStringLiteral("Śrī Krishna Motors"));
        QCOMPARE(LookupKey, QStringLiteral("0"));
        QVERIFY(LookupValue.isEmpty());
    }

    void enterOnAPlacePicksIt()
    {
        whenShown<PlaceofMaster>([](PlaceofMaster& w) {
            // Key strokes go to the view inside the grid, which is the widget that handles them.
            QWidget* list = w.Fgs()->view();
            // Row 0 is the heading, so the click lands on the first place, Down moves to the
            // second and Return picks that one. The count of 3 afterwards shows that picking a
            // stored place adds no row.
            test::clickCell(*w.Fgs(), 1, 1); // the first place
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return); // closes the window
        });
        m_host->lookup(m_place);
        QCOMPARE(m_host->value(m_place), QStringLiteral("Patel Auto Garage"));
        QCOMPARE(test::countOf(QStringLiteral("SELECT COUNT(*) FROM Placeofsurvey")), 3);
    }

    // Nothing is handed over when the user just leaves, and the host must then keep the cell's
    // text and not overwrite it with an empty value.
    void closingWithoutSaveKeepsTheCell()
    {
        m_host->grid()->setTextMatrix(m_place, test::LookupHost::ValueCol, QStringLiteral("Patel Auto Garage"));
        whenShown<PlaceofMaster>([](PlaceofMaster& w) { w.Command4()->click(); });
        m_host->lookup(m_place);
        QCOMPARE(m_host->value(m_place), QStringLiteral("Patel Auto Garage"));
    }

    void listPickStartsFromTheCell()
    {
        // A list entry is looked up by its text, not by a key, so the starting value is put into
        // the value column.
        m_host->grid()->setTextMatrix(m_body, test::LookupHost::ValueCol, QStringLiteral("Saloon"));
        whenShown<Combomaster>([](Combomaster& w) {
            QCOMPARE(w.CurFieldName(), QStringLiteral("Typeofbody"));
            QCOMPARE(w.Combolist()->text(), QStringLiteral("Saloon"));
            w.Combolist()->setText(QStringLiteral("Station wagon"));
            w.save();
            QVERIFY(w.isVisible()); // LookupKey 0: the user leaves with Exit
            w.Command4()->click();
        });
        m_host->lookup(m_body);
        QCOMPARE(m_host->value(m_body), QStringLiteral("Station wagon"));
    }

private:
    // Members are destroyed in reverse order, so the host goes before the folder even where
    // cleanup() has not reset them.
    std::unique_ptr<test::MasterFolder> m_folder;
    std::unique_ptr<test::LookupHost> m_host;
    // Row numbers in the host grid, set anew by init().
    int m_insurer = 0;
    int m_office = 0;
    int m_make = 0;
    int m_model = 0;
    int m_place = 0;
    int m_body = 0;
    bool m_seen = false;
};

QTEST_MAIN(TestMasterLookup)
#include "tst_masterlookup.moc"
