#include "platform/grid/DatePicker.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace vesk;

namespace {

// A dialog with a date box and a box after it, as the windows have them; a default button
// when asked for.
struct DateDialog
{
    QDialog dialog;
    DatePicker* box = new DatePicker(&dialog);
    QLineEdit* next = new QLineEdit(&dialog);

    explicit DateDialog(const QDate& date, bool defaultButton = false)
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(box);
        layout->addWidget(next);
        if (defaultButton) {
            auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
            layout->addWidget(ok);
            ok->setDefault(true);
            QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        }
        box->setDate(date);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

    // A click into the box and the keys, as a person types a date.
    void type(const QString& keys)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QTest::keyClicks(box, keys);
    }
};

} // namespace

// The date box of every window: typed dates read as a whole, impossible ones refused.
class TestDatePicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A refused text is said once, the box keeping its date and the typed text back in it,
    // selected; a day that does not exist is named as such.
    void typedDates_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("leaveByTab");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("refusal");
        const QDate old(2026, 12, 24);
        const QString form = QStringLiteral("\"%1\" is not a date; type it as dd/mm/yyyy.");
        const struct
        {
            const char* name;
            const char* keys;
            QDate date;
            QString refusal;
        } cases[] = {
            {"with slashes", "30/12/2026", QDate(2026, 12, 30), {}},
            {"without slashes", "15122026", QDate(2026, 12, 15), {}},
            {"one-digit day and month", "1/2/2026", QDate(2026, 2, 1), {}},
            {"impossible day", "31/02/2026", old,
             QStringLiteral("\"31/02/2026\" is not a date: 31/02/2026 does not exist.")},
            {"impossible digits", "31022026", old,
             QStringLiteral("\"31022026\" is not a date: 31/02/2026 does not exist.")},
            {"impossible day alone", "32", old,
             QStringLiteral("\"32\" is not a date: 32/12/2026 does not exist.")},
            {"part of a date", "3012", old, form.arg(QLatin1String("3012"))},
            {"letters", "abc", old, form.arg(QLatin1String("abc"))},
            {"a place", "Vadodara DO II, Alkapuri", old, form.arg(QLatin1String("Vadodara DO II, Alkapuri"))},
        };
        for (const bool tab : {false, true})
            for (const auto& c : cases)
                QTest::addRow("%s (%s)", c.name, tab ? "Tab" : "Enter")
                    << QString::fromLatin1(c.keys) << tab << c.date << c.refusal;
    }
    void typedDates()
    {
        QFETCH(QString, keys);
        QFETCH(bool, leaveByTab);
        QFETCH(QDate, date);
        QFETCH(QString, refusal);
        MessageBoxScript script;
        DateDialog d(QDate(2026, 12, 24));
        QSignalSpy changed(d.box, &DatePicker::dateChanged);
        d.type(keys);
        QTest::keyClick(d.box, leaveByTab ? Qt::Key_Tab : Qt::Key_Return);
        QCoreApplication::processEvents(); // a refusal on leaving is said once the key is done
        QCOMPARE(d.box->date(), date);
        QCOMPARE(changed.size(), date == QDate(2026, 12, 24) ? 0 : 1);
        if (refusal.isEmpty()) {
            if (!leaveByTab) // Enter takes the date in the box; leaving it then finds nothing more to say
                QTest::keyClick(d.box, Qt::Key_Tab);
            QCOMPARE(d.box->text(), date.toString(QStringLiteral("dd/MM/yyyy")));
            QVERIFY(script.shown().isEmpty());
            QCOMPARE(QApplication::focusWidget(), d.next);
            return;
        }
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).text, refusal);
        QCOMPARE(d.box->text(), keys);
        QCOMPARE(d.box->selectedText(), keys);
        QCOMPARE(QApplication::focusWidget(), d.box);
    }

    // The refusal names the box by its label.
    void refusalNamesTheLabel()
    {
        MessageBoxScript script;
        DateDialog d(QDate(2026, 12, 24));
        auto* label = new QLabel(QStringLiteral("&Period To:"), &d.dialog);
        label->setBuddy(d.box);
        d.type(QStringLiteral("31022026"));
        QTest::keyClick(d.box, Qt::Key_Return);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).text,
                 QStringLiteral("\"Period To\" cannot hold \"31022026\": 31/02/2026 does not exist."));
    }

    // Wherever a click lands in a box showing its date, typing replaces the date; once typing
    // has begun, a click places the caret to mend what was typed.
    void aClickAnywhereSelectsTheDate_data()
    {
        QTest::addColumn<int>("at");
        QTest::newRow("on the day") << 0;
        QTest::newRow("on the year") << 1;
        QTest::newRow("after the date") << 2;
    }
    void aClickAnywhereSelectsTheDate()
    {
        QFETCH(int, at);
        MessageBoxScript script;
        DateDialog d(QDate(2026, 12, 24));
        d.box->resize(300, d.box->height());
        const int x[] = {6, d.box->fontMetrics().horizontalAdvance(QStringLiteral("24/12/20")), 250};
        const QPoint point(x[at], d.box->height() / 2);
        QTest::mouseClick(d.box, Qt::LeftButton, {}, point);
        QCOMPARE(d.box->selectedText(), QStringLiteral("24/12/2026"));
        QTest::keyClicks(d.box, QStringLiteral("15/12/2025"));
        QTest::mouseClick(d.box, Qt::LeftButton, {}, point);
        QVERIFY(!d.box->hasSelectedText());
        QTest::keyClick(d.box, Qt::Key_End);
        QTest::keyClick(d.box, Qt::Key_Backspace);
        QTest::keyClicks(d.box, QStringLiteral("6"));
        QTest::keyClick(d.box, Qt::Key_Tab);
        QCOMPARE(d.box->date(), QDate(2026, 12, 15));
        QVERIFY(script.shown().isEmpty());
    }

    // However the box gets the focus (the window opening on it, Tab, Shift+Tab, a click), its
    // date is selected, so that the date typed replaces it; a day alone is a day of its month.
    void aBoxEnteredAnyWayTakesTheDateTyped_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("date");
        for (const char* entry : {"opening", "Tab", "Shift+Tab", "click"}) {
            QTest::addRow("%s, a whole date", entry) << entry << "01042025" << QDate(2025, 4, 1);
            QTest::addRow("%s, a day", entry) << entry << "3" << QDate(2026, 12, 3);
        }
    }
    void aBoxEnteredAnyWayTakesTheDateTyped()
    {
        QFETCH(QString, entry);
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        MessageBoxScript script;
        DateDialog d(QDate(2026, 12, 24));
        auto* before = new QLineEdit(&d.dialog);
        before->show();
        QWidget::setTabOrder(before, d.box);
        QCOMPARE(QApplication::focusWidget(), d.box);
        if (entry == QLatin1String("Tab")) {
            before->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(before, Qt::Key_Tab);
        } else if (entry == QLatin1String("Shift+Tab")) {
            d.next->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(d.next, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (entry == QLatin1String("click")) {
            d.next->setFocus(Qt::MouseFocusReason);
            QTest::mouseClick(d.box, Qt::LeftButton, {}, QPoint(d.box->width() / 3, d.box->height() / 2));
        }
        QCOMPARE(QApplication::focusWidget(), d.box);
        QCOMPARE(d.box->selectedText(), QStringLiteral("24/12/2026"));
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(d.box->date(), date);
        QVERIFY(script.shown().isEmpty());
    }

    // Enter takes a good date and goes on to the window's default button; a refused one
    // stays in the box to be typed again.
    void enterReachesTheDefaultButtonOnlyWithADate_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a date") << "30122026" << true;
        QTest::newRow("no date") << "30022026" << false;
    }
    void enterReachesTheDefaultButtonOnlyWithADate()
    {
        QFETCH(QString, keys);
        QFETCH(bool, accepted);
        MessageBoxScript script;
        DateDialog d(QDate(2026, 12, 24), true);
        QSignalSpy done(&d.dialog, &QDialog::accepted);
        d.type(keys);
        QTest::keyClick(d.box, Qt::Key_Return);
        QCOMPARE(done.size(), accepted ? 1 : 0);
        QCOMPARE(d.box->date(), accepted ? QDate(2026, 12, 30) : QDate(2026, 12, 24));
    }

    // What a save reads while the box still has the focus: the date typed, else the box's own.
    void aDateTypedCountsBeforeTheBoxIsLeft()
    {
        MessageBoxScript script;
        DateDialog d(QDate(2026, 12, 24));
        d.type(QStringLiteral("15122026"));
        QCOMPARE(d.box->date(), QDate(2026, 12, 15));
        QTest::keyClick(d.box, Qt::Key_Backspace);
        QCOMPARE(d.box->date(), QDate(2026, 12, 24));
        QVERIFY(script.shown().isEmpty());
    }

    // A box that needs a date gets its own back when emptied; one that allows none takes none.
    void anEmptiedBox_data()
    {
        QTest::addColumn<bool>("allowsNone");
        QTest::newRow("needs a date") << false;
        QTest::newRow("allows none") << true;
    }
    void anEmptiedBox()
    {
        QFETCH(bool, allowsNone);
        MessageBoxScript script;
        DateDialog d(QDate(2026, 12, 24));
        d.box->setAllowsNone(allowsNone);
        QTest::mouseClick(d.box, Qt::LeftButton, {}, QPoint(8, d.box->height() / 2));
        QTest::keyClick(d.box, Qt::Key_Delete);
        QTest::keyClick(d.box, Qt::Key_Tab);
        QCOMPARE(d.box->date(), allowsNone ? QDate() : QDate(2026, 12, 24));
        QCOMPARE(d.box->text(), allowsNone ? QString() : QStringLiteral("24/12/2026"));
        QVERIFY(script.shown().isEmpty());
        d.box->setDate(QDate());
        QCOMPARE(d.box->date(), allowsNone ? QDate() : QDate(2026, 12, 24));
    }

    // The calendar drops down on Alt+Down and from the button, on the box's date; the day
    // picked is the box's date and the focus is back in the box.
    void theCalendar_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Alt+Down") << false;
        QTest::newRow("button") << true;
    }
    void theCalendar()
    {
        QFETCH(bool, byButton);
        DateDialog d(QDate(2026, 3, 5));
        QSignalSpy changed(d.box, &DatePicker::dateChanged);
        QTest::mouseClick(d.box, Qt::LeftButton, {}, QPoint(8, d.box->height() / 2));
        if (byButton) {
            auto* button = d.box->findChild<QToolButton*>();
            QVERIFY(button && button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QTest::keyClick(d.box, Qt::Key_Down, Qt::AltModifier);
        }
        auto* calendar = qobject_cast<QCalendarWidget*>(QApplication::activePopupWidget());
        QVERIFY(calendar);
        QCOMPARE(calendar->selectedDate(), QDate(2026, 3, 5));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!calendar->isVisible());
        QCOMPARE(d.box->date(), QDate(2026, 3, 6));
        QCOMPARE(d.box->text(), QStringLiteral("06/03/2026"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(QApplication::focusWidget(), d.box);
    }
};

QTEST_MAIN(TestDatePicker)
#include "tst_datepicker.moc"
