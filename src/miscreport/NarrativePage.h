#pragma once

#include <QWidget>

namespace vesk {

class ParticularsMemoEditor;
class VeskGrid;
struct NarrativeLine;

// The "Continue Sheet 2" tab (Fgd): one rich text under each heading of the report's kind,
// the headings as outline rows, each text edited in a rich-text box laid over its cell. F2
// in the box offers the texts written under the same heading before.
class NarrativePage : public QWidget
{
    Q_OBJECT

public:
    // The grid's columns.
    enum Col { Outline, Heading, Srno, Description, Rtf, Lineno, HedId, ColCount };

    explicit NarrativePage(QWidget* parent = nullptr);

    VeskGrid* Fgd() const { return m_grid; }
    ParticularsMemoEditor* RichTextBox2() const { return m_editor; }

    // The kind's headings with empty texts.
    void Build_NarrativeGrid(const QString& kind);
    // The kind's headings with the report's stored texts; a line of a heading the kind no
    // longer lists is left out.
    void Load_Narrative(const QString& kind, qint32 transactionno);
    // Takes an open editor's text into its row.
    void commitOpenEditor();
    // Inside the report's save: every line with a text or a stored line. The keys of new
    // lines go again when the transaction rolls back.
    void Save_Narrative(qint32 transactionno, int policyCode);

    // The texts in grid order, for the save and the tests.
    QList<NarrativeLine> lines() const;

Q_SIGNALS:
    void changed();

private:
    NarrativeLine lineAt(int row) const;
    void startEdit(int row, int col, bool* cancel);
    void editorLeft();
    void tint(int row);
    void setCollapsedByText();

    VeskGrid* m_grid;
    ParticularsMemoEditor* m_editor;
    int m_editRow = -1;
};

} // namespace vesk
