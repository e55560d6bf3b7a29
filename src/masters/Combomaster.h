#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class VeskGrid;

// "List Master": the entries of one user-kept drop-down list (ComboList rows of one field
// name). The caller prepares it with wherData, may put a text into the Combolist box and
// shows it modally. Every save hands the saved text back in LookupValue; when LookupKey is
// above 0 at that moment the window closes itself.
class Combomaster : public QDialog
{
    Q_OBJECT

public:
    explicit Combomaster(QWidget* parent = nullptr);

    // Opens the list named bywhere and shows Dispcap above the box; the window starts in
    // new mode.
    void wherData(const QString& bywhere, const QString& Dispcap);

    QLabel* FieldName() const { return m_fieldName; }
    QLineEdit* Combolist() const { return m_combolist; }
    VeskGrid* Fgs() const { return m_fgs; }
    QPushButton* Command1() const { return m_save; }
    QPushButton* Command2() const { return m_new; }
    QPushButton* Command3() const { return m_delete; }
    QPushButton* Command4() const { return m_exit; }

    bool isNewMode() const { return m_isNew; }
    const QString& CurFieldName() const { return m_curFieldName; }

    // The user's actions, as the controls run them.
    void entryPicked(int row);
    void save();
    void newEntry();
    void remove();

private:
    void showDeleteState();
    void Fill_ListGrid();

    QLabel* m_fieldName;
    QLineEdit* m_combolist;
    VeskGrid* m_fgs;
    QPushButton* m_save;
    QPushButton* m_new;
    QPushButton* m_delete;
    QPushButton* m_exit;

    bool m_isNew = true;
    qint64 m_entryKey = 0; // the entry a save rewrites
    QString m_curFieldName;
};

} // namespace vesk
