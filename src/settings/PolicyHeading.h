#pragma once

#include "settings/PolicyHeadingStore.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vesk {

class RichTextBox;
class VeskGrid;

// "Policy Heading": lists the report headings, adds new ones and edits any of them (no
// delete). Double-click a heading to load it; Save adds it in new mode, updates it in edit mode.
class PolicyHeading : public QDialog
{
    Q_OBJECT

public:
    explicit PolicyHeading(QWidget* parent = nullptr);
    ~PolicyHeading() override;

    // Does what the Save button does.
    void Save_data();
    void newHeading();
    // Loads the heading of a row of the list (the double-click).
    void loadRow(int row);

    PolicyHeadingStore& store() { return m_store; }
    VeskGrid* fg() const { return m_fg; }
    QLineEdit* policyType() const { return m_policyType; }
    QLineEdit* repNoText() const { return m_repNoText; }
    QComboBox* shiftto() const { return m_shiftto; }
    QLabel* label3() const { return m_label3; }
    QLineEdit* saveRs() const { return m_saveRs; }
    QLineEdit* billHeading() const { return m_billHeading; }
    RichTextBox* reportHed() const { return m_reportHed; }
    QPushButton* navigat1(int index) const { return m_navigat1[index]; }

protected:

private:
    void relabel();
    void bindList();

    PolicyHeadingStore m_store;
    VeskGrid* m_fg;
    QLineEdit* m_policyType;
    QLineEdit* m_repNoText;
    QComboBox* m_shiftto;
    QLabel* m_label3;
    QLineEdit* m_saveRs;
    QLineEdit* m_billHeading;
    RichTextBox* m_reportHed;
    QPushButton* m_navigat1[3];
};

} // namespace vesk
