#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vesk {

class VeskGrid;

// "Misc/ Eng/ Fire Heading": the narrative headings of one report kind at a time, in
// their order; adds headings and changes their text.
class ELEMACHed : public QDialog
{
    Q_OBJECT

public:
    enum Col { IdCol = 0, SrnoCol = 1, DescriptionCol = 2 };

    explicit ELEMACHed(QWidget* parent = nullptr);

    QComboBox* Combo1() const { return m_kind; }
    VeskGrid* VSFlexGrid1() const { return m_grid; }
    QLineEdit* TxtDesc() const { return m_desc; }
    QLineEdit* TxtHid() const { return m_hid; }
    QPushButton* CmdNew() const { return m_new; }
    QPushButton* Command1() const { return m_save; }
    QPushButton* Command2() const { return m_close; }

    // The user's actions, as the controls run them.
    void Load_KindHeadings();
    void headingPicked(int row);
    void save();
    void newHeading();

private:
    QComboBox* m_kind;
    VeskGrid* m_grid;
    QLineEdit* m_desc;
    QLineEdit* m_hid;
    QPushButton* m_new;
    QPushButton* m_save;
    QPushButton* m_close;
};

} // namespace vesk
