#pragma once

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <functional>

class QWidget;

// src/common, the program's shared state and procedures, under the names every window knows
// them by: AppState (this file, the one place of the program-wide state) with PrintState;
// GuardedStep (runGuarded / runLogged, the guarded step of every window: an error shown with
// its number, or logged where showing would be wrong; nothing swallowed) and ErrorReport
// (showError); the row helpers RowWrite, RowRewrite, RollbackUndo (setRowKey), RowChecks,
// TextMatch, FieldSize, NumberCells and NumberBox; FirstPageDefinitions; ReportForm and
// ReportWindow; Connect (ConnectDatabase, LoadSettings; ReconnectDatabase opens the new file
// before it replaces DbCon); Numbering (GetNextId refuses to pass the 32-bit range);
// PaintTables (TableExists, CreateMissingTables with the schema steps' DDL); amounts in words
// and money, key filters, grid procedures, default texts, the confirmation Dialog, photo
// folders, information messages, picture stretching.
// Uses: db, ui, commandbars, grid, richtext (and core).
namespace vesk {

class RichTextBox;
class ReportWindow;

inline int CurPolicyCode = 0;      // PolicyHeading.PolicyCode of the report about to be opened
inline QString CurShiftto;         // "MIS", "ENG" or "FIR" for the miscellaneous window
inline int ReportTypeNo = 0;       // kind of the active or chosen report (MOT 0, SPO 1, ...)
inline int CurTransactionno = 0;   // report just saved or chosen, for the recent list
inline bool IsOldDatabase = false; // the shared connection is on another database file
inline QString OldDatabasePath;    // the other database file while IsOldDatabase is set, else empty
inline QString DatabasePath;       // full path of the connected database file
inline int CurCompid = 1;          // TitelMaster.CompId of the letterhead
inline bool ConfirmOk = true;      // result of the confirmation dialog
inline bool IsAutoSave = false;    // Settings.isautosave
inline QString ZoomSql;            // history query of the zoom editor
inline QVariantList ZoomSqlParams; // values bound to the `?` of ZoomSql, set and cleared with it
inline QString CurDefaID;          // DefaultText id the default-text window edits
inline QString LookupKey;          // value handed back by a master lookup
inline QString LookupValue;
inline QString LookupText;
inline bool PhotoAttachOn = false; // attached photographs print (the preview's "Photo Attach" box)
inline QString SaveTooltipText;    // Save tooltip of the report window activated last
inline int PrintStartTab = 0;      // motor print preview's first page: report, bill check, fee bill, letter
inline qint32 PrintLetterId = 0;   // LetterAtch.LeterId of the covering letter to print

// The rich-text box that last took the focus: a guarded reference that becomes none when
// the box goes away. The formatting commands, Spell Check and the zoom editor act on it.
inline QPointer<RichTextBox> CurRichText;

// Opens the default-text window for CurDefaID (F5 in a field that keeps a default text).
// Filled once by the window that edits default texts; while it is unset F5 does nothing.
// Not part of resetAppState: it is wiring, not state.
inline std::function<void()> OpenDefaultTextWindow;

// Shows a text as the tooltip of the ribbon's Save command (the main window's
// Set_SaveTooltip), for the report window being activated. Wiring, like the one above.
inline std::function<void(const QString&)> SetSaveTooltip;

// Stops the save progress in the main window's status bar (before a save shows a refusal).
// Wiring, like the one above.
inline std::function<void()> StopSaveProgress;

// Opens a new window of the report kind for the id (0 for a new report) in the area of the
// window asking, as the main window's opener does; nullptr when the kind cannot be opened.
// Filled by the report-window table; wiring, like the ones above.
inline std::function<ReportWindow*(QWidget* asking, const QString& kind, qint32 id)> OpenReportWindow;

// Puts every value back as the program starts with it (for a fresh start in tests).
void resetAppState();

} // namespace vesk
