#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

namespace vesk {

class RichTextBox;
class VeskGrid;

// The "Change Format" page of the motor valuation window: the template rows under their
// groups, stored as each edit ends, and the default opening and closing paragraphs.
class ValuationFormatPage : public QWidget
{
    Q_OBJECT

public:
    explicit ValuationFormatPage(QWidget* parent = nullptr);

    VeskGrid* changeformatgrid() const { return m_grid; }
    QPushButton* CmdAdrow() const { return m_add; }
    QPushButton* CmdDelRow() const { return m_delete; }
    RichTextBox* RichTextBox1() const { return m_header; }
    RichTextBox* RichTextBox2() const { return m_footer; }

    void Load_FormatGrid();
    void Load_GroupList();
    // The stored default paragraphs into the two boxes; a missing one leaves its box.
    void Load_DefaultTexts();
    void Save_DefaultTexts();

    static constexpr int GroupCol = 0;
    static constexpr int SrnoCol = 1;
    static constexpr int HeadingCol = 2;
    static constexpr int Value1Col = 3;
    static constexpr int Value2Col = 4;
    static constexpr int IdHedCol = 5;

Q_SIGNALS:
    // A template row was stored or deleted.
    void templateChanged();

private:
    void formatEdited(int row, int col);
    void Add_FormatRow();
    void deleteCurrentRow();
    void openGroups();
    template <class F>
    bool guarded(F&& step);

    VeskGrid* m_grid;
    QPushButton* m_add;
    QPushButton* m_delete;
    RichTextBox* m_header;
    RichTextBox* m_footer;
    QString m_groupBefore; // the group cell of the row being edited, as the edit started
};

} // namespace vesk
