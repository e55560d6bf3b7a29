/*
 * Drives an open motor report through its saves and reads back what its grids and the database
 * then hold. A test fills a tab, saves with saved or saveFails, and compares tabState, count or
 * stored with what it had before. Tabs are picked by plain strings shared by tabState,
 * typeBeforeFirstSave and addRow; tabState takes a name it doesn't know for the assessment, while
 * the other two then do nothing. breakPhotoFolder makes a save fail late, so that a test can see
 * what remains of the steps before.
 */
#pragma once

// What the motor save's tests do to a report window and read back from it and the database.
#include "TestProgramFolder.h"
#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentPage.h"
#include "assessment/BillCheckTaxes.h"
#include "assessment/TaxGrid.h"
#include "claimreport/DateTexts.h"
#include "ConfirmAnswers.h"
#include "feebill/BillTable.h"
#include "feebill/FeeBillPage.h"
#include "lossbasis/LossBasisPage.h"
#include "lossbasis/LossSheet.h"
#include "motor/AttachLetterPage.h"
#include "motor/LetterStore.h"
#include "motor/MotorReport.h"
#include "motor/SpotDamagePage.h"
#include "particulars/ParticularsGrid.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

namespace vesk::test {

inline int count(const QString& table, qint32 transactionno)
{
    // Table names from the fixed list of the tests.
    return DbCon()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Transactionno = ?").arg(table), {transactionno})
        .toInt();
}

// Both names are pasted into the SQL and only the number is bound, so pass fixed names. There is
// no ORDER BY, so use it where the report has a single row in the table.
inline QVariant stored(const QString& table, const QString& field, qint32 transactionno)
{
    return DbCon().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Transactionno = ?").arg(field, table), {transactionno});
}

inline std::optional<DateTexts::StoredDate> factDate(const QString& iso)
{
    // An empty text means no date and is never handed to the parser.
    return iso.isEmpty() ? std::nullopt : DateTexts::fromStored(iso);
}

inline qint32 saved(MotorReport* w)
{
    // The number is read after the save, so one given during the save is the one returned. A
    // VeskError passes through to the test.
    w->Save_data();
    return w->m_transactionno;
}

inline std::optional<VeskError> saveFails(MotorReport* w)
{
    try {
        w->Save_data();
    } catch (const VeskError& e) {
        // Returned as a copy, so it outlives the handler; exceptions of other types pass through.
        return e;
    }
    return std::nullopt;
}

// The cells of a grid's column, rows 1 on.
inline QStringList column(const VeskGrid& grid, int col)
{
    QStringList cells;
    for (int row = 1; row < grid.rows(); ++row)
        cells << grid.textMatrix(row, col);
    return cells;
}

// What a tab keeps of the rows it stored: their keys (the assessment keys nothing: its
// add/less values and the sheet's tax list).
inline QStringList tabState(MotorReport* w, const QString& tab)
{
    // Lines come before travelling rows in one list, so two states compare equal only with the
    // same order and row counts.
    if (tab == "fee bill")
        return column(*w->feeBill()->fg4(), BillTable::lines().keyCol()) +
               column(*w->feeBill()->fg1(), BillTable::travelling().keyCol());
    if (tab == "spot lines")
        return column(*w->spotDamages()->Spot3Grid(), SpotDamagePage::IdCol);
    if (tab == "letter")
        return QStringList{w->attachLetter()->LeterId()->text()} +
               column(*w->attachLetter()->FgLet(), LetterStore::HistoryIdCol);
    if (tab == "loss basis")
        return column(*w->lossBasis()->LossAssessGrid(), LossSheet::IdNo);
    if (tab == "bill check taxes")
        return column(*w->billCheckTaxes()->grid(), TaxGrid::LastCol);
    // The tax list goes in as one last text, after the add/less cells.
    return column(*w->assessment()->addLess().Fgaddless(), 2) +
           QStringList{w->assessment()->AssessmentGrid()->colComboList(AssessmentCol::TaxType)};
}

// The tab's rows before the report's first save.
inline void typeBeforeFirstSave(MotorReport* w, const QString& tab)
{
    if (tab == "spot lines") {
        VeskGrid* grid = w->spotDamages()->Spot3Grid();
        // Rows 1 and 2 are filled here and addRow writes row 3, so both can be used in one test
        // without overwriting each other.
        for (int row = 1; row <= 2; ++row) {
            grid->setTextMatrix(row, SpotDamagePage::DescriptionCol, QStringLiteral("dented %1").arg(row));
            grid->setTextMatrix(row, SpotDamagePage::RtfCol, QStringLiteral("dented %1").arg(row));
        }
    } else if (tab == "letter") {
        // Nothing is typed for the letter; its tab only becomes the current one.
        w->C1Tab1()->setCurrentIndex(MotorTabs::AttachLetter);
    } else if (tab == "assessment") {
        w->assessment()->addLess().Fgaddless()->setTextMatrix(1, 2, QStringLiteral("250"));
    }
}

// A row the tab stores first in the next save.
inline void addRow(MotorReport* w, const QString& tab)
{
    if (tab == "fee bill") {
        VeskGrid* fg1 = w->feeBill()->fg1();
        fg1->setTextMatrix(1, 1, QStringLiteral("Pune"));
        fg1->setTextMatrix(1, 2, QStringLiteral("05/03/2026"));
        fg1->setTextMatrix(1, 8, QStringLiteral("100"));
    } else if (tab == "spot lines") {
        VeskGrid* grid = w->spotDamages()->Spot3Grid();
        grid->setTextMatrix(3, SpotDamagePage::DescriptionCol, QStringLiteral("cracked"));
        grid->setTextMatrix(3, SpotDamagePage::RtfCol, QStringLiteral("cracked"));
    } else if (tab == "letter") {
        QTest::mouseClick(w->attachLetter()->PushButton1(), Qt::LeftButton);
    }
}

// Any word other than "key" and "rtf" means the plain value. particular reads by the same words,
// so use the same one for writing and reading.
inline void setParticular(ParticularsGrid* fg, const QString& how, const QString& field, const QString& value)
{
    if (how == "key")
        fg->setKey(field, value);
    else if (how == "rtf")
        fg->setRtf(field, value);
    else
        fg->setValue(field, value);
}

inline QString particular(ParticularsGrid* fg, const QString& how, const QString& field)
{
    if (how == "key")
        return fg->keyOf(field);
    if (how == "rtf")
        return fg->rtfOf(field);
    return fg->valueOf(field);
}

// The report's photo folder made impossible (a file of its name), or possible again: the
// last step of a save before its commit.
inline void breakPhotoFolder(const TestProgramFolder& programFolder, MotorReport* w, bool broken)
{
    // Report 900 with policy code 2 gives Photo/SPOT_900. The number is read at the call, so break
    // and mend under the same one.
    const QString folder = programFolder.file(
        QStringLiteral("Photo/%1_%2").arg(w->policyCode() == 1 ? "FINAL" : "SPOT").arg(w->m_transactionno));
    if (broken) {
        // A file cannot be opened where a folder stands, so the folder goes first, with the photos
        // in it.
        QDir(folder).removeRecursively();
        // Opening a file does not create its parent folder.
        QDir().mkpath(programFolder.file(QStringLiteral("Photo")));
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        // Fails if no file is there, so mend only after breaking. The folder itself is not made
        // again.
        QVERIFY(QFile::remove(folder));
    }
}

} // namespace vesk::test
