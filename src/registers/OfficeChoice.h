#pragma once

#include <QObject>

class QComboBox;

namespace vesk {

// An insurer and one of its offices picked in two combo boxes: the insurers by name, the
// offices of the chosen insurer by their first address line. Choosing an insurer lists its
// offices and chooses the first; an insurer without offices leaves no office chosen.
class OfficeChoice : public QObject
{
    Q_OBJECT

public:
    OfficeChoice(QComboBox* company, QComboBox* office, QObject* parent = nullptr);

    // Lists the insurers and chooses the first.
    void loadCompanies();
    // Lists the chosen insurer's offices (LoadBranchList).
    void loadBranchList();

    qint32 companyCode() const;
    qint32 officeCode() const;
    // Chooses the insurer (its offices listed, the first chosen) and then the office.
    void choose(qint32 companyCode, qint32 officeCode);

    QComboBox* company() const { return m_company; }
    QComboBox* office() const { return m_office; }

private:
    QComboBox* m_company;
    QComboBox* m_office;
};

} // namespace vesk
