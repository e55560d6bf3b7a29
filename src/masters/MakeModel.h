#pragma once

#include "platform/db/Recordset.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vesk {

class VeskGrid;

// "Make Model": the vehicle makes on one tab and the models of the chosen make on the
// other. Opened with LookupKey above 0 it is a model pick of that make and shows the Model
// tab. A save hands the make name, or the model name with its key, back through LookupText
// and LookupValue; the user closes the window.
class MakeModel : public QDialog
{
    Q_OBJECT

public:
    enum Button { SaveButton = 0, NewButton = 1, ExitButton = 2 };
    enum Tab { MakeTab = 0, ModelTab = 1 };

    explicit MakeModel(QWidget* parent = nullptr);
    ~MakeModel() override;

    QTabWidget* C1Tab1() const { return m_tabs; }
    QLineEdit* MakeEr() const { return m_makeEr; }
    VeskGrid* DataGrid1() const { return m_dataGrid1; }
    QComboBox* Make2() const { return m_make2; }
    QLineEdit* Modeltxt() const { return m_modeltxt; }
    VeskGrid* DataGrid2() const { return m_dataGrid2; }
    QComboBox* Combo1() const { return m_combo1; }
    QLineEdit* SerchBy() const { return m_serchBy; }
    QPushButton* Command1(int index) const { return m_buttons[index]; }

    bool IsNewMake() const { return m_isNewMake; }
    bool IsNewModel() const { return m_isNewModel; }
    // The key of the chosen make of Make2; 0 when none is chosen.
    qint64 chosenMake() const;

    // The user's actions, as the controls run them.
    void makePicked(int row);  // DataGrid1
    void modelPicked(int row); // DataGrid2
    void save();
    void New_MakeModel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildMakeTab();
    QWidget* buildModelTab();
    void fillMakeList();
    void chooseMake(qint64 makeno);
    void Load_Models();
    void Load_MakeGrid();
    void Bind_ModelGrid(Recordset& rs);
    bool Save_Make();
    bool Save_Model();
    void Search_Models();
    void Set_MakeModelCaption();

    QTabWidget* m_tabs;
    QLineEdit* m_makeEr;
    VeskGrid* m_dataGrid1;
    QComboBox* m_make2;
    QLineEdit* m_modeltxt;
    VeskGrid* m_dataGrid2;
    QComboBox* m_combo1;
    QLineEdit* m_serchBy;
    QPushButton* m_buttons[3];

    bool m_isNewMake = true;
    bool m_isNewModel = true;
    qint64 m_makeKey = 0;  // the make a make save rewrites
    qint64 m_modelKey = 0; // the model a model save rewrites
    Recordset m_rsMakeGrid;
    Recordset m_rsModelGrid;
    Recordset m_rsModelSearch;
};

} // namespace vesk
