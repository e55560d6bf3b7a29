#pragma once

#include "claimreport/ReportWrite.h"

#include <QString>

#include <functional>

class QWidget;

// src/claimreport, the frame of the claim-report windows (motor, re-inspection, theft opinion,
// investigation, miscellaneous): ReportHeadingLine with ReportHeading (number, text, date, a new
// report's proposals), ReportRecords (record tag to table, PolicyMaster "Pol" first),
// ReportWrite with GridRowValue and DateTexts, ReportSave (this file: one Transaction per save;
// refusedWithoutKey), SavedReportHeader and ParticularsLoad, the lookups and derived rows
// (ParticularsHooks, GridLookups, DependentList, DerivedFields, OfficeFromPolicyNo, PolicyPeriod,
// DisplayLookups over OfficeQuery), ReportFields, MdiActivation, BillPrintSections, HeadingChooser
// and PeriodNotices. A new kind derives from ReportWindow, declares its ReportRecords, saves
// through ReportSave::run with a ReportSaveJob, registers a maker in app's ReportWindowTable,
// and links this frame and its pages, never src/motor (tests' FrameTestWindow is the smallest).
// Uses: common, masters, particulars, printing.

namespace vesk {

class ParticularsGrid;
class ParticularsModel;
class ReportHeadingLine;
class ReportRecords;

// What one save of a report needs of its window. The window's key and new-report flag are
// the window's own, written by the save.
struct ReportSaveJob
{
    ReportRecords& records;
    ReportHeadingLine& heading;
    const ParticularsModel& rows;
    qint32& transactionno; // a proposal until the first save takes the number
    bool& isNewReport;
    int proposedReportNo = 0; // what a new report proposed, taken again while untouched
    QString proposedReportText;
    int headingCode = 0; // the PolicyHeading row of the number's prefix
    // The window's records opened on the transaction number (also after a failed save).
    std::function<void()> openRecords{};
    // The heading values; the save fills in the key, the numbers and the date.
    ReportHeaderValues header{};
    ReportWriteSteps write{};
    // The window's own steps inside the transaction, after its rows are written; each raises
    // on failure.
    std::function<void()> windowSteps{};
    // The kind of the photo folder made at the save ("Final" makes "\\Final_12"); empty for none.
    QString photoFolderKind{};
};

// The save every report window runs.
namespace ReportSave {

// Stores the report in one transaction: a first save takes the transaction number, and the
// proposed report number while it is untouched, again inside it, so two windows never store
// the same numbers; then the rows (ReportWrite), the window's steps and the photo folder,
// made after the rows are written. On failure the window's number and records are as they
// were, a new report stays new, and the error rises. Afterwards a new report's heading line
// shows the numbers taken. Returns the photo folder's stored form.
QString run(ReportSaveJob& job);

// True, with the save progress stopped and the message shown, when the row of the field
// holds no key (or 0): the save must store nothing.
bool refusedWithoutKey(const ParticularsGrid& fg, const QString& fieldName, const QString& message,
                       const QString& title, QWidget* parent);

} // namespace ReportSave

} // namespace vesk
