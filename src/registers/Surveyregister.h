#pragma once

#include "registers/RegisterSelection.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace vesk {

class DatePicker;
class OfficeChoice;
class RegisterSelection;

// "Survey Register": the registers of bills issued and received, for every insurer, one
// insurer or one office, and the register in the IRDA format, over a range of report dates.
class Surveyregister : public QDialog
{
    Q_OBJECT

public:
    explicit Surveyregister(QWidget* parent = nullptr, const QDate& today = QDate::currentDate());
    ~Surveyregister() override;

    DatePicker* fromdate() const { return m_from; }
    DatePicker* todate() const { return m_to; }
    QRadioButton* report(int index) const { return m_reports[index]; }
    QRadioButton* selectoption(int index) const { return m_scopes[index]; }
    QComboBox* CompanyNmcombo() const { return m_company; }
    QComboBox* BranchCombo() const { return m_office; }
    QPushButton* cmdbutton() const { return m_print; }

    // The register the choices make; none when no register is chosen.
    std::optional<RegisterSelection> selection() const;
    QString scopeLine() const;
    void PrintRegister();

private:
    void build();
    void choicesChanged();
    int chosen(QRadioButton* const (&options)[3]) const;

    DatePicker* m_from;
    DatePicker* m_to;
    QRadioButton* m_reports[3];
    QRadioButton* m_scopes[3];
    QComboBox* m_company;
    QComboBox* m_office;
    OfficeChoice* m_choice;
    QPushButton* m_print;
};

} // namespace vesk
