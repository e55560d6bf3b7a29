/*
 * Puts each master window into a chosen state over a freshly filled database and hands it to
 * grabWindow under a fixed picture name. init() builds a new program folder for every test, so the
 * row numbers passed to the pick methods do not depend on what an earlier test did. The office and
 * model tests set the global LookupKey before the window is constructed; the others drive the
 * window after construction through its own methods and widgets. The last test also pictures a
 * message box, which needs a timer because the box blocks its caller.
 */
#include "MasterFixture.h"
#include "TestProgramFolder.h"
#include "WindowGrab.h"
#include "common/AppState.h"
#include "masters/AssMntgrp.h"
#include "masters/Assessmentlabour.h"
#include "masters/Assessmentremarkmaster.h"
#include "masters/Combomaster.h"
#include "masters/ELEMACHed.h"
#include "masters/GroupMaster.h"
#include "masters/RemarkMaster.h"
#include "masters/Spot3Master.h"
#include "masters/Surveyour.h"
#include "masters/UserControl1.h"
#include "masters/Compbrch.h"
#include "masters/MakeModel.h"
#include "masters/PlaceofMaster.h"
#include "platform/grid/VeskGrid.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace vesk;

// Each master window with fixture rows, as a picture: shown and grabbed, and written as PNG
// into the folder VESK_GRAB_DIR names (when it is set) for a look.
class TestMasterGrabs : public QObject
{
    Q_OBJECT


private Q_SLOTS:
    // The folder must come first: addMoreMasterRows writes through the database connection that
    // MasterFolder sets up.
    void init()
    {
        m_folder = std::make_unique<test::MasterFolder>();
        test::addMoreMasterRows();
    }
    // Each window is a local of its test and is already destroyed here, so none outlives the
    // database it was filled from.
    void cleanup() { m_folder.reset(); }

    void companyMaster()
    {
        Compbrch window;
        window.companyPicked(2);
        test::grabWindow(window, QStringLiteral("Compbrch-companies"));
    }

    void officeLookup()
    {
        // Set before the window exists, so that it opens for the offices of company 7 and row 1
        // below is one of them.
        LookupKey = QStringLiteral("7");
        Compbrch window;
        window.officePicked(1);
        test::grabWindow(window, QStringLiteral("Compbrch-offices"));
    }

    void makes()
    {
        MakeModel window;
        test::grabWindow(window, QStringLiteral("MakeModel-makes"));
    }

    void models()
    {
        // The same order as for offices: with key 12 in place the window opens on the models of
        // make 12.
        LookupKey = QStringLiteral("12");
        MakeModel window;
        window.modelPicked(1);
        test::grabWindow(window, QStringLiteral("MakeModel-models"));
    }

    void places()
    {
        PlaceofMaster window;
        window.placePicked(3);
        test::grabWindow(window, QStringLiteral("PlaceofMaster"));
    }

    void lists()
    {
        Combomaster window;
        // The first text is the field name under which the list's entries are stored; it decides
        // which entries the window holds, so it comes before any text is set.
        window.wherData(QStringLiteral("Typeofbody"), QStringLiteral("Type of Body"));
        window.Combolist()->setText(QStringLiteral("Saloon"));
        test::grabWindow(window, QStringLiteral("Combomaster"));
    }

    void partLabourSchedule()
    {
        Assessmentlabour window;
        window.fg1()->setEditText(QStringLiteral("Front Bumper"));
        window.fg2()->setEditText(QStringLiteral("Maruti Suzuki"));
        test::grabWindow(window, QStringLiteral("Assessmentlabour-schedule"));
    }

    void partLabourMaster()
    {
        Assessmentlabour window;
        // The schedule picture is taken without touching the tabs; here the master tab has to be
        // brought forward, or the opened item would not be in the picture.
        window.C1Tab1()->setCurrentIndex(Assessmentlabour::MasterTab);
        window.itemOpened(1);
        test::grabWindow(window, QStringLiteral("Assessmentlabour-master"));
    }

    void assessmentGroups()
    {
        AssMntgrp window;
        window.Assgrp()->groupPicked(13);
        test::grabWindow(window, QStringLiteral("AssMntgrp"));
    }

    void assessmentRemarks()
    {
        Assessmentremarkmaster window;
        window.remarkOpened(2);
        test::grabWindow(window, QStringLiteral("Assessmentremarkmaster"));
    }

    void stockRemarks()
    {
        RemarkMaster window;
        window.remarkPicked(1);
        test::grabWindow(window, QStringLiteral("RemarkMaster"));
    }

    void spotHeadings()
    {
        Spot3Master window;
        window.headingPicked(1);
        test::grabWindow(window, QStringLiteral("Spot3Master-headings"));
    }

    void spotSentences()
    {
        Spot3Master window;
        window.C1Tab1()->setCurrentIndex(Spot3Master::SentenceTab);
        // Sentences belong to a heading, so the heading is chosen before a sentence row is picked.
        window.chooseHeading(1);
        window.sentencePicked(1);
        test::grabWindow(window, QStringLiteral("Spot3Master-sentences"));
    }

    void kindHeadings()
    {
        ELEMACHed window;
        // Headings are kept per kind, so the kind is chosen first and row 2 is then looked for
        // under FIR.
        window.Combo1()->setCurrentText(QStringLiteral("FIR"));
        window.headingPicked(2);
        test::grabWindow(window, QStringLiteral("ELEMACHed"));
    }

    void surveyors()
    {
        Surveyour window;
        window.surveyorPicked(1);
        test::grabWindow(window, QStringLiteral("Surveyour"));
    }

    void valuationGroups()
    {
        GroupMaster window;
        window.groupPicked(1);
        test::grabWindow(window, QStringLiteral("GroupMaster"));
    }

    void refusalMessage()
    {
        Combomaster window;
        window.wherData(QStringLiteral("Typeofbody"), QStringLiteral("Type of Body"));
        test::grabWindow(window, QStringLiteral("Combomaster-before-refusal"));
        bool grabbed = false;
        // The timer is started before save(), because save() does not return while the message box
        // is open. The box's own event loop runs the lambda after about 100 ms, and closing the
        // box there lets save() return.
        QTimer::singleShot(100, [&grabbed] {
            // Without a modal widget the step ends early and grabbed stays false, so the check at
            // the end reports that no box appeared.
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            test::grabWindow(*box, QStringLiteral("MessageBox-refusal"));
            grabbed = true;
            box->close();
        });
        window.Combolist()->clear();
        window.save(); // a blank entry is refused with a message box
        QVERIFY(grabbed);
    }

private:
    std::unique_ptr<test::MasterFolder> m_folder;
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it; otherwise the meta-object code would be missing at link time.
QTEST_MAIN(TestMasterGrabs)
#include "tst_mastergrabs.moc"
