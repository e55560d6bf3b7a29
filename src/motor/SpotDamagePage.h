#pragma once

#include "motor/ReportLink.h"
#include "motor/SpotLines.h"

#include <QWidget>

class QPushButton;

namespace vesk {

class HeadingTextBox;
class RichTextBox;
class VeskGrid;

// The Spot Damages tab: the heading text of the damages, the numbered damage lines of a
// spot report in Spot3Grid and the rich-text editor Txt that is laid over a description
// cell while it is written.
class SpotDamagePage : public QWidget
{
    Q_OBJECT

public:
    // Columns of Spot3Grid.
    enum Col { SrNoCol = 0, HeadingCol, DescriptionCol, HeadingNumberCol, SpareCol, RtfCol, IdCol, ColCount };
    static constexpr int RowHeight = 1200; // twips

    explicit SpotDamagePage(QWidget* parent = nullptr);

    void setReport(const ReportLink& report);

    HeadingTextBox* FinalSpotHed2() const { return m_heading; }
    VeskGrid* Spot3Grid() const { return m_grid; }
    RichTextBox* Txt() const { return m_txt; }
    QPushButton* iNSSPNEWROW() const { return m_insert; }
    QPushButton* ImPort_prv() const { return m_import; }
    QPushButton* PushButton3() const { return m_delete; }

    // One row per heading of the master, nothing stored; the heading list of column 1.
    void Load_SpotHeadings();
    // The stored lines of the report in SRNO order, or the headings when none is stored;
    // with stored lines the heading text comes back too.
    void Load_SpotGrid();
    void Set_SpotHeadingList();

    SpotLines::Line lineAt(int row) const;
    // Stores one row; on a report not saved yet it says so and stores nothing.
    void Save_SpotLine(int row);
    // What the report's save stores: an open description first goes into its row, then
    // every row that has a rich description, and the heading text. Raises on failure.
    void Save_SpotLines();

    void insertRow();
    // Lines taken from another report: each into the row of its heading, else a new row at the
    // end (SpotLines::merge); a row taken keeps its record id. Nothing is stored.
    void mergeLines(const QList<SpotLines::Line>& lines);
    // The "Import Previous report" pick window, modal; its merge is this grid's.
    void importPrevious();
    // A heading cell's look (blue and bold), in this grid and wherever its lines are shown.
    static void showHeadingCell(VeskGrid& grid, int row);
    // Deletes the stored line of the current row, after asking.
    void Delete_SpotLine();

    // The editor over the description cell of the current row (as typing or a double click
    // there opens it); `typed` is the character that started it, 0 for none.
    void openEditor(int typed = 0);
    bool editorOpen() const;
    // Esc: the cell keeps what it held before the edit and nothing is stored.
    void cancelEditor();
    // The editor's text goes into the row, which is stored; `rowsDown` moves on after it.
    void closeEditor(int rowsDown = 1);
    // F3: the stock sentences of the row's heading into an empty editor.
    void Fill_SpotSentences();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpGrid();
    void fillRows(const QList<SpotLines::Line>& lines);
    void setRow(int row, const SpotLines::Line& line);
    void placeEditor();
    void storeRow(int row);
    bool windowClosing() const;
    void zoomDescriptions();
    void headingChosen(int row);
    void moveDown(int rows);
    void fitDescription();

    HeadingTextBox* m_heading;
    VeskGrid* m_grid;
    RichTextBox* m_txt;
    QPushButton* m_insert;
    QPushButton* m_import;
    QPushButton* m_delete;
    ReportLink m_report;
    QString m_headingList;
    int m_editrow = 0;
    int m_editcol = 0;
    int m_spotlastkey = 0;
    bool m_closing = false; // the editor is being closed or left for the zoom editor
};

} // namespace vesk
