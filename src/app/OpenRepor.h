#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vesk {

class OpenReportGrid;
class OpenReportModel;

// The Open Report window: finds a saved report, valuation or letter by kind and search
// word, and hands the chosen id back in OpenId (the kind in ReportTypeNo) for the caller to
// open; deletes a report that holds little more than its header. Shown modally.
class OpenRepor : public QDialog
{
    Q_OBJECT
public:
    explicit OpenRepor(QWidget* parent = nullptr);
    ~OpenRepor() override;

    // Shows a new window modally and returns its OpenId (less than 1: nothing chosen).
    static qint32 choose(QWidget* parent);

    qint32 OpenId = 0;

    // The kind button with the index (the report type number).
    void ComNavi_Click(int index);
    void Cmdopen_Click();
    void deleteCurrent();
    int chosenRow() const { return m_chosenRow; }

    OpenReportGrid* SerchFg() const { return m_grid; }
    QComboBox* Combo1() const { return m_combo; }
    QLineEdit* SerchBy() const { return m_search; }
    QLabel* Serechinr() const { return m_searchIn; }
    QRadioButton* Option1() const { return m_pending; }
    QRadioButton* Issubmit() const { return m_all; }
    QPushButton* Cmdopen() const { return m_open; }
    QPushButton* kindButton(int index) const { return m_kinds.value(index); }

private:
    void rebuildSearchFields(bool withVehicle);
    // Reads the kind's list anew and shows the rows of the search word: the last rows at
    // once, the rest of the list right after.
    void buildList(int kind);
    // A changed word narrows or widens the list read last, as long as it is the list of the
    // same kind, field and option.
    void searchWordChanged();
    void showWord();
    void rerun();
    void fitColumns();
    void scrollToEnd();
    void gridKeyDown(int* keyCode);
    void completeList();
    // The rest of the list, read once a shown list has been painted with its first rows.
    void completeAfterPaint();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QList<QPushButton*> m_kinds;
    QComboBox* m_combo;
    QLineEdit* m_search;
    QLabel* m_searchIn;
    QRadioButton* m_pending;
    QRadioButton* m_all;
    OpenReportModel* m_model;
    OpenReportGrid* m_grid;
    QPushButton* m_open;
    QPushButton* m_cancel;
    int m_chosenRow = 0;
    int m_fieldPosition = 0;
    int m_listKind = -1; // the list m_model holds: kind, search field, pending option
    QString m_listField;
    bool m_listPending = false;
    bool m_listPainted = false; // since the first rows of the list were read
    bool m_completeOnPaint = false;
};

} // namespace vesk
