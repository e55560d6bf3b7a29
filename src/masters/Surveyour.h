#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vesk {

class VeskGrid;

// "Surveyour Master": adds and edits the surveyors a re-inspection report names. The list
// shows the surveyors as they stood when the window opened. Opened as a pick, it hands back
// the name of the surveyor saved last in LookupText.
class Surveyour : public QDialog
{
    Q_OBJECT

public:
    enum Button { SaveButton = 0, NewButton = 1, ExitButton = 2 };

    explicit Surveyour(QWidget* parent = nullptr);
    ~Surveyour() override;

    QLineEdit* Surname() const { return m_surname; }
    QLineEdit* address() const { return m_address; }
    QComboBox* City() const { return m_city; }
    QLineEdit* phone() const { return m_phone; }
    QLineEdit* phone2() const { return m_phone2; }
    QLineEdit* mobile() const { return m_mobile; }
    QLineEdit* email2() const { return m_email2; }
    VeskGrid* fg1() const { return m_fg1; }
    QPushButton* Command1(int index) const { return m_buttons[index]; }

    bool IsNewSurveyor() const { return m_surno == 0; }
    qint64 openedSurno() const { return m_surno; }

    // The user's actions, as the controls run them.
    void surveyorPicked(int row);
    void save();
    void newSurveyor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearBoxes();
    void Set_SurveyorCaption();

    QLineEdit* m_surname;
    QLineEdit* m_address;
    QComboBox* m_city;
    QLineEdit* m_phone;
    QLineEdit* m_phone2;
    QLineEdit* m_mobile;
    QLineEdit* m_email2;
    VeskGrid* m_fg1;
    QPushButton* m_buttons[3];
    qint64 m_surno = 0; // the surveyor a save rewrites; 0 in new mode
};

} // namespace vesk
