#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vesk {

class VeskGrid;

// "Group Master": the groups of the motor valuation letter. A group that the template or
// a written letter uses can be neither renamed nor deleted.
class GroupMaster : public QDialog
{
    Q_OBJECT

public:
    explicit GroupMaster(QWidget* parent = nullptr);

    QLineEdit* TxtGroupnm() const { return m_name; }
    QLineEdit* TxtGroupid() const { return m_id; }
    VeskGrid* fg() const { return m_fg; }
    QPushButton* CmdSave() const { return m_save; }
    QPushButton* CmdNew() const { return m_new; }
    QPushButton* CmdDel() const { return m_del; }
    QPushButton* CmdExit() const { return m_exit; }

    // The user's actions, as the controls run them.
    void groupPicked(int row);
    void Save_Group();
    void newGroup();
    void deleteGroup();

private:
    void showDeleteState();
    void bindGroups();
    qint64 openedGroup() const;

    QLineEdit* m_name;
    QLineEdit* m_id;
    VeskGrid* m_fg;
    QPushButton* m_save;
    QPushButton* m_new;
    QPushButton* m_del;
    QPushButton* m_exit;
};

} // namespace vesk
