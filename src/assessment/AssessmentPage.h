#pragma once

#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QVBoxLayout;

namespace vesk {

class AddLessGrid;
class AssessmentController;
class AssessmentTaxes;
class AssessmentHost;
class HintLabel;
class AssessmentSettings;
class RichTextBox;
class VeskGrid;

// The Assessment tab of a final report: the choice of the main rows or the addendum, the
// item search and the sheet's buttons above the grid, the key hint and the echo of the
// current cell, and below the grid the heading (or the addendum note) beside the sub-tabs
// of add/less values, settings, summary and painting.
class AssessmentPage : public QWidget
{
    Q_OBJECT

public:
    enum SubTab { AddLessTax = 0, Settings, Summary, PaintingCalc };

    explicit AssessmentPage(AssessmentHost& host, QWidget* parent = nullptr);

    // The heading box of the sheet, shown while the main rows are; the page lays it out.
    void setHeadingBox(QWidget* box);
    // Replaces the page of a sub-tab; the page takes its place and caption.
    void setSubTabPage(SubTab tab, QWidget* page);

    AssessmentController& sheet() const { return *m_sheet; }
    AddLessGrid& addLess() const { return *m_addLess; }
    AssessmentTaxes& taxes() const { return *m_taxes; }
    VeskGrid* Fgtax() const;
    QCheckBox* Addtax() const;
    AssessmentSettings& settings() const { return *m_settings; }
    VeskGrid* AssessmentGrid() const { return m_grid; }
    RichTextBox* AddedumNote() const { return m_addedumNote; }
    QRadioButton* Option2() const { return m_option2; }
    QRadioButton* Addandumrs() const { return m_addandumrs; }
    QComboBox* AssFind() const { return m_find; }
    QTabWidget* C1Tab2() const { return m_subTabs; }
    QPushButton* CmdRowDel() const { return m_rowDel; }
    QPushButton* CmdFullScreen() const { return m_fullScreen; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void C1Tab2_Click(int index);
    void subTabClicked(int index);
    void fitSubTab(int index);
    void orderBottomTabs();
    void placeHints();
    void showSheetTexts(bool addendum);
    // Whether the "Apply tax" box is ticked.
    bool taxApplied() const;

    AssessmentHost& m_host;
    VeskGrid* m_grid;
    HintLabel* m_mesg;
    QLineEdit* m_cellValue;
    RichTextBox* m_descrip;
    QComboBox* m_find;
    QProgressBar* m_progress;
    QPushButton* m_rowDel;
    QPushButton* m_groups;
    QPushButton* m_fullScreen;
    QRadioButton* m_option2;
    QRadioButton* m_addandumrs;
    QVBoxLayout* m_textsLayout;
    QWidget* m_headingBox = nullptr;
    RichTextBox* m_addedumNote;
    QTabWidget* m_subTabs;
    QSplitter* m_split = nullptr;
    QSplitter* m_bottom = nullptr;
    QHBoxLayout* m_top = nullptr;
    QHBoxLayout* m_hintRow = nullptr;
    bool m_hintsAbove = false;
    AssessmentSettings* m_settings;
    AddLessGrid* m_addLess;
    AssessmentController* m_sheet;
    AssessmentTaxes* m_taxes;
};

} // namespace vesk
