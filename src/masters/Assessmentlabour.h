#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vesk {

class ListTypeAhead;
class VeskGrid;

// "Part Labour Shedule": the part and labour items the assessment offers (master tab) and
// their standard rates per vehicle model (schedule tab, stored cell by cell).
class Assessmentlabour : public QDialog
{
    Q_OBJECT

public:
    enum Tab { ScheduleTab = 0, MasterTab = 1 };
    // Rate grid columns.
    enum RateCol { SrnoCol = 0, ModelCol = 1, EstimateCol = 2, AssessedCol = 3, TypeCol = 4, RateidCol = 5 };

    explicit Assessmentlabour(QWidget* parent = nullptr);
    ~Assessmentlabour() override;

    QTabWidget* C1Tab1() const { return m_tabs; }
    QLineEdit* partlabour() const { return m_partlabour; }
    QLineEdit* Description() const { return m_description; }
    QLineEdit* partlabourid() const { return m_partlabourid; }
    QComboBox* fg() const { return m_type; }
    VeskGrid* fgsearch() const { return m_fgsearch; }
    ListTypeAhead* searchTyping() const { return m_typeAhead; }
    QComboBox* fg1() const { return m_part; }
    QComboBox* fg2() const { return m_make; }
    VeskGrid* fg3() const { return m_fg3; }

    // The key of the entry the drop-down's text names (letter case ignored); 0 for none.
    static qint64 chosenEntry(const QComboBox& combo);

    // The user's actions, as the controls run them.
    void newItem();
    void saveItem();
    // Delete: the item in the boxes; the Delete key in the list: the item of its current row.
    void deleteItem();
    void deleteListedItem();
    void itemOpened(int row); // fgsearch double-click or Enter
    void choiceChanged(QComboBox* changed);
    // Without both a part and a make no rate is edited: says so, focus on the missing one.
    void refuseWithoutChoices();
    // Enter in Make: the rate row to fill current, in its model cell.
    void enterRates();
    void rateEditStarting(int row, int col);
    void rateEdited(int row, int col);
    void deleteRate();
    // The character code of the last key typed into a cell editor of the rate grid.
    void rememberEditKey(int keyAscii) { m_lastEditKey = keyAscii; }
    int lastEditKey() const { return m_lastEditKey; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tab in the rate grid: the next (previous) model or amount cell, false past the last (first).
    bool rateTabStep(bool forward);

private:
    void showDeleteState();
    QWidget* buildScheduleTab();
    QWidget* buildMasterTab();
    void fillDropDowns();
    void loadItems();
    void emptyRates();
    void buildModelList();
    void appendRateRow();
    void moveOn(int row, int col);
    void Delete_Item(qint64 key, const QString& name);

    QTabWidget* m_tabs;
    QLineEdit* m_partlabour;
    QLineEdit* m_description;
    QLineEdit* m_partlabourid;
    QComboBox* m_type;
    VeskGrid* m_fgsearch;
    ListTypeAhead* m_typeAhead;
    QPushButton* m_new;
    QPushButton* m_save;
    QPushButton* m_delete;
    QComboBox* m_part;
    QComboBox* m_make;
    VeskGrid* m_fg3;
    QPushButton* m_deleteRate;

    int m_lastEditKey = 0;
    qint64 m_partKey = 0; // the choices the grid shows
    qint64 m_makeKey = 0;
};

} // namespace vesk
