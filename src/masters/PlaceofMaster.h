#pragma once

#include "platform/db/Recordset.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vesk {

class VeskGrid;

// "Repairer [Place of Survey] Master": the garages and repairers at which vehicles are
// surveyed. Every save hands the name back in LookupValue; when LookupKey is above 0 at
// that moment (a place pick) the window closes itself.
class PlaceofMaster : public QDialog
{
    Q_OBJECT

public:
    explicit PlaceofMaster(QWidget* parent = nullptr);

    QLineEdit* Placeofsurvey() const { return m_name; }
    QComboBox* Isauthoris() const { return m_isauthoris; }
    VeskGrid* Fgs() const { return m_fgs; }
    QPushButton* Command1() const { return m_save; }
    QPushButton* Command2() const { return m_new; }
    QPushButton* Command3() const { return m_delete; }
    QPushButton* Command4() const { return m_exit; }

    bool IsNewPlace() const { return m_isNewPlace; }
    qint64 SelPlaceofsucode() const { return m_selPlaceofsucode; }

    // The user's actions, as the controls run them.
    void placePicked(int row);
    void Save_Place();
    void newPlace();
    void Remove_Place();

private:
    void showDeleteState();
    void bindPlaces();
    void Set_PlaceCaption();

    QLineEdit* m_name;
    QComboBox* m_isauthoris;
    VeskGrid* m_fgs;
    QPushButton* m_save;
    QPushButton* m_new;
    QPushButton* m_delete;
    QPushButton* m_exit;

    bool m_isNewPlace = true;
    qint64 m_selPlaceofsucode = 0;
    qint64 m_placeKey = 0; // the place a save rewrites
    Recordset m_rsPlace;
};

} // namespace vesk
