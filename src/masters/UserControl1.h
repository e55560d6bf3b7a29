#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vesk {

class VeskGrid;

// The editor of the assessment sub-groups: a list, the name, the main group and the kind of
// work. Sub-groups 1 and 2 cannot be opened; of 3 to 13 only the name can change.
class UserControl1 : public QWidget
{
    Q_OBJECT

public:
    explicit UserControl1(QWidget* parent = nullptr);

    VeskGrid* fggrp() const { return m_fggrp; }
    QLineEdit* SubgroupName() const { return m_name; }
    QComboBox* Combo1() const { return m_mainGroup; }
    QComboBox* Combo2() const { return m_kind; }
    QPushButton* Command1() const { return m_save; }
    QPushButton* Command2() const { return m_new; }
    QPushButton* Command3() const { return m_close; }

    bool isNewMode() const { return m_openedCode == 0; }
    qint64 openedCode() const { return m_openedCode; }

    // Sets the main group to "(SPARE PART)", reads every sub-group into the list, new mode.
    void load_Data();
    // The user's actions, as the controls run them.
    void groupPicked(int row);
    void save();
    void newGroup();

Q_SIGNALS:
    void Click(); // Close pressed

private:
    void bindGroups();
    void kindChosen();

    VeskGrid* m_fggrp;
    QLineEdit* m_name;
    QComboBox* m_mainGroup;
    QComboBox* m_kind;
    QPushButton* m_save;
    QPushButton* m_new;
    QPushButton* m_close;
    qint64 m_openedCode = 0;
};

} // namespace vesk
