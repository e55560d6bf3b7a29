#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace vesk {

class VeskGrid;

// "Spot Heading Master": the spot-damage headings on one tab and the stock sentences
// under a heading on the other. A heading with sentences cannot be deleted.
class Spot3Master : public QDialog
{
    Q_OBJECT

public:
    enum Tab { HeadingTab = 0, SentenceTab = 1 };
    enum Button { SaveButton = 0, NewButton = 1, DeleteButton = 2, ExitButton = 3 };

    explicit Spot3Master(QWidget* parent = nullptr);

    QTabWidget* C1Tab1() const { return m_tabs; }
    QLineEdit* Heading() const { return m_heading; }
    VeskGrid* Vs1() const { return m_vs1; }
    QComboBox* MainHeading() const { return m_mainHeading; }
    QPlainTextEdit* particuler() const { return m_particuler; }
    VeskGrid* Vs2() const { return m_vs2; }
    QPushButton* Command1(int index) const { return m_buttons[index]; }

    bool IsNewHeading() const { return m_headingNumber == 0; }
    bool IsNewSentence() const { return m_subHedNo == 0; }
    // The key of the heading chosen in the drop-down; 0 when none is chosen.
    qint64 chosenHeading() const;

    // The user's actions, as the controls run them.
    void headingPicked(int row);
    void sentencePicked(int row);
    void save();
    void newRecord();
    void Delete_SpotRow();
    void chooseHeading(qint64 headingNumber);

private:
    void showDeleteState();
    QWidget* buildHeadingTab();
    QWidget* buildSentenceTab();
    void Save_Heading();
    void Save_Sentence();
    void Bind_HeadingCombo();
    void Load_SentenceList();
    void bindHeadingGrid();
    void bindSentenceGrid();
    void Set_SpotCaption();

    QTabWidget* m_tabs;
    QLineEdit* m_heading;
    VeskGrid* m_vs1;
    QComboBox* m_mainHeading;
    QPlainTextEdit* m_particuler;
    VeskGrid* m_vs2;
    QPushButton* m_buttons[4];
    qint64 m_headingNumber = 0; // the opened heading; 0 while a new one is entered
    qint64 m_subHedNo = 0;   // the opened sentence; 0 while a new one is entered
};

} // namespace vesk
