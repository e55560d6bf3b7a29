#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vesk {

class ListTypeAhead;
class VeskGrid;

// The remarks of assessment rows, each with the flag that makes a row taking it a deleted
// item.
class Assessmentremarkmaster : public QDialog
{
    Q_OBJECT

public:
    explicit Assessmentremarkmaster(QWidget* parent = nullptr);

    VeskGrid* fgremark() const { return m_fgremark; }
    ListTypeAhead* searchTyping() const { return m_typeAhead; }
    QLineEdit* Remark() const { return m_remark; }
    QCheckBox* isdelete() const { return m_isdelete; }
    QPushButton* Command1() const { return m_save; }
    QPushButton* Command2() const { return m_new; }
    QPushButton* Command3() const { return m_delete; }
    QPushButton* Command4() const { return m_exit; }

    bool isNewMode() const { return m_idno == 0; }

    // The user's actions, as the controls run them.
    void remarkOpened(int row); // double-click, or Enter released in the list
    void save();
    void newRemark();
    void remove();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void bindRemarks();
    void fitRemarkColumn();
    void setCaption();

    VeskGrid* m_fgremark;
    ListTypeAhead* m_typeAhead;
    QLineEdit* m_remark;
    QCheckBox* m_isdelete;
    QPushButton* m_save;
    QPushButton* m_new;
    QPushButton* m_delete;
    QPushButton* m_exit;
    qint64 m_idno = 0; // the remark a save rewrites; 0 in new mode
};

} // namespace vesk
