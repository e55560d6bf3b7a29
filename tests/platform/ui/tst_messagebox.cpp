#include "platform/ui/CommonDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxScript.h"

#include <QTest>

using namespace vesk;

class TestMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scriptAnswersAndRecords()
    {
        MessageBoxScript script;
        script.answer(MsgResult::No);
        QCOMPARE(messageBox("Delete it?", "Delete", MsgIcon::Question, MsgButtons::YesNo), MsgResult::No);
        // Without a queued answer the first button answers.
        QCOMPARE(messageBox("Sure?", "Again", MsgIcon::Question, MsgButtons::YesNoCancel), MsgResult::Yes);
        QCOMPARE(messageBox("Done", "Save"), MsgResult::Ok);
        QCOMPARE(script.shown().size(), 3);
        QCOMPARE(script.shown().at(0).text, QString("Delete it?"));
        QCOMPARE(script.shown().at(0).title, QString("Delete"));
        QCOMPARE(script.shown().at(0).icon, MsgIcon::Question);
        QCOMPARE(script.shown().at(1).buttons, MsgButtons::YesNoCancel);
    }

    void fileDialogFiltersAndAnswers()
    {
        QCOMPARE(CommonDialog::qtFilter("mdb Files (*.mdb)|*.mdb|All Files (*.*)|*.*"),
                 QString("mdb Files (*.mdb);;All Files (*.*)"));
        QCOMPARE(CommonDialog::qtFilter("Pictures|*.jpg;*.png"), QString("Pictures (*.jpg *.png)"));
        CommonDialogScript script;
        CommonDialog dialog;
        dialog.DefaultExt = "mdb";
        dialog.FileName = "/earlier.mdb";
        QVERIFY(!dialog.ShowOpen()); // nothing queued: cancelled
        QCOMPARE(dialog.FileName, QString("/earlier.mdb"));
        script.answer("/data/report 7.MDB");
        QVERIFY(dialog.ShowSave());
        QCOMPARE(dialog.FileName, QString("/data/report 7.MDB"));
    }

    void scriptsNest()
    {
        MessageBoxScript outer;
        {
            MessageBoxScript inner;
            messageBox("inner", "t");
            QCOMPARE(inner.shown().size(), 1);
        }
        messageBox("outer", "t");
        QCOMPARE(outer.shown().size(), 1);
        QCOMPARE(outer.shown().at(0).text, QString("outer"));
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
