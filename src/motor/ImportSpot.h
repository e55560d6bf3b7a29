#pragma once

#include "motor/SpotLines.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace vesk {

class SpotDamagePage;
class VeskGrid;

// "Import Previous Report Data": finds an earlier spot report, shows its damage lines with
// a tick box each, and merges the ticked ones into the damages grid of the report that
// opened it. Nothing is stored here; the report's next save stores the merged rows.
class ImportSpot : public QDialog
{
    Q_OBJECT

public:
    // Columns of the pick grid ImpoGrd; 0 to 5 as in the damages grid.
    enum PickCol { SrNoCol = 0, HeadingCol, DescriptionCol, HeadingNumberCol, SpareCol, RtfCol, SelectionCol, PickCols };

    explicit ImportSpot(SpotDamagePage& target, QWidget* parent = nullptr);

    QComboBox* Combo1() const { return m_criterion; }
    QLineEdit* SerchBy() const { return m_word; }
    VeskGrid* SerchFg() const { return m_found; }
    VeskGrid* ImpoGrd() const { return m_lines; }
    QCheckBox* Check1() const { return m_selectAll; }
    QPushButton* Command2() const { return m_top; }
    QPushButton* Command3() const { return m_last; }
    QPushButton* Cmdimpo() const { return m_import; }
    QPushButton* cancelButton() const { return m_cancel; }

    // The ticked lines, from the first to the last.
    QList<SpotLines::Line> tickedLines() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void search();
    void loadLines();
    void selectAll(bool ticked);
    void importData();
    void layOut();

    SpotDamagePage& m_target;
    QFrame* m_upper;
    QFrame* m_lower;
    QWidget* m_searchBar;
    QComboBox* m_criterion;
    QLineEdit* m_word;
    QPushButton* m_top;
    QPushButton* m_last;
    QPushButton* m_cancel;
    VeskGrid* m_found;
    QPushButton* m_import;
    QCheckBox* m_selectAll;
    VeskGrid* m_lines;
};

} // namespace vesk
