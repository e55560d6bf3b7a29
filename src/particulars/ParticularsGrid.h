#pragma once

#include "particulars/ParticularsPolicy.h"

#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include <functional>

class QCheckBox;

// src/particulars, the particulars grid of the five report windows, built once: ParticularsModel
// (the definition rows through FirstPageDefinitions into typed ParticularsRows), ParticularsGrid
// (this file, on a VeskGrid with outline headings), ParticularsDateEditor (also the fee bill's
// travel date) and ParticularsMemoEditor over value cells, ParticularsList (drop-downs with bound
// keys), ParticularsPolicy (every difference between the windows, as data) and ParticularsBusy.
// Rules and saves read the model, never cell text; a window hooks its lookups and derived fields
// on lookupRequested, editEnded, comboPicked and dateEdited.
// Uses: common, grid, richtext, textservices, masters.

namespace vesk {

class VeskGrid;
class ParticularsModel;
class ParticularsDateEditor;
class ParticularsMemoEditor;
struct ParticularsRow;
enum class GridEditEnd;

// The data-entry grid of a report window's first tab, built from the rows of a definition
// table: one labelled row per field under collapsible category headings, each with the
// editor of its row type. Rows are found by field name, never by index.
class ParticularsGrid : public QWidget
{
    Q_OBJECT

public:
    explicit ParticularsGrid(const ParticularsPolicy& policy, QWidget* parent = nullptr);
    ~ParticularsGrid() override;

    // Builds every row of the pages (ignored where the policy reads all rows), then the
    // category headings.
    void build(const QStringList& pages);
    // The same rows without the category headings.
    void Build_FlatParticularsGrid(const QStringList& pages);

    // The grid row whose field name is the name, -1 when there is none.
    int rowOf(const QString& fieldName) const;
    // The value text (column 3) of a field's row; empty when there is none.
    QString valueOf(const QString& fieldName) const;

    // Set while the window itself fills or recalculates its grids: the grid's own cell
    // handling does nothing then.
    void setBusy(bool busy);
    bool isBusy() const;

    // The focus into the value cell of the first field, once: as the window opens. A window
    // that comes back keeps the cell the typist was on.
    void focusFirstValue();
    // Writes an open date or rich-text editor back into its cell.
    void commitOpenEditor();

    VeskGrid* grid() const;

    // The table a row's recordset tag stores into, for the check of numbers typed into
    // "Int" rows against their columns (checkNumberCells); an empty name: one number, of
    // any size.
    void setTableOfTag(std::function<QString(const QString& tag)> tableOf);

    // ---- the rows -------------------------------------------------------------------------
    const ParticularsPolicy& policy() const;
    ParticularsModel& model() const;
    // The data row shown in a grid row; nullptr for the heading rows and outside the grid.
    ParticularsRow* rowAt(int gridRow) const;
    // The first data row of the field name; nullptr when there is none.
    ParticularsRow* field(const QString& fieldName) const;

    // A field's value, key, rich text and list: each written into the row and its cells
    // together. An unknown field name changes nothing.
    void setValue(const QString& fieldName, const QString& text);
    QString keyOf(const QString& fieldName) const;
    void setKey(const QString& fieldName, const QString& key); // the shown text follows the row's list
    QString rtfOf(const QString& fieldName) const;
    void setRtf(const QString& fieldName, const QString& rtf); // the value cell gets its plain text
    void setRowList(const QString& fieldName, const QString& list);
    // Runs the row's list query again with the values bound (a dependent row's parent key).
    void rebuildList(const QString& fieldName, const QVariantList& params = {});

    // Category heading rows above every run of rows of one category (OutlineFirstPage).
    void outline();

    // ---- editing state --------------------------------------------------------------------
    int editRow() const;   // row of the last edit start or F2 in the cell editor
    int markedRow() const; // row whose label is marked as current; 0 before the first mark
    // The "To be verified" box beside the registration date.
    bool plVerify() const;
    void setPlVerify(bool checked);
    QCheckBox* plverifyBox() const;
    ParticularsDateEditor* dateEditor() const;
    ParticularsMemoEditor* memoEditor() const;

Q_SIGNALS:
    void clicked(); // the window's help topic follows
    void lookupRequested(int row);                 // F2 in the cell editor
    void editEnded(int row);                       // the cell editor closed on a data row, before the Enter move
    void comboPicked(int row, const QString& key); // an entry of a "Combo" row was taken
    void dateEdited(int row);                      // the date editor wrote its cell (After_DateEdit)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes one value of a field's row and the cell that mirrors it; the row, or nullptr.
    ParticularsRow* writeField(const QString& fieldName, QString ParticularsRow::*member, int col, const QString& value);
    void writeCells(int gridRow);
    void layoutColumns();
    int nextDataRow(int gridRow, bool skipHeading) const;
    // The next (previous) shown row that holds a value, or -1.
    int valueRowFrom(int gridRow, bool forward) const;
    bool isShown(int gridRow) const; // neither hidden nor under a collapsed heading
    // Entered by the keyboard: the current cell is a row's value, the first row's at entry.
    void enteredByKeys();
    void markRow(int gridRow);
    void prepareEditor(int gridRow);
    void hideOverlays();
    void cellEntered(int row, int col);
    void beforeEdit(int row, int col, bool* cancel);
    void startEdit(int row, int col, bool* cancel);
    void keyUpEdit(int row, int col, int keyCode);
    void afterEdit(int row, int col, GridEditEnd how);
    void mouseMoved(int row, int col);
    void openDate(int gridRow);
    bool commitDate(); // false when no date was written
    void dateEntered(bool forward); // Enter or Tab; Shift+Tab goes back
    void openMemo(int gridRow);
    void commitMemo();

    struct Impl;
    Impl* d;
};

} // namespace vesk
