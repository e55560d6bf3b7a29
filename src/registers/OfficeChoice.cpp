/*
 * Keeps an office box in step with an insurer box. Each item shows a name and carries its code as
 * item data, which is what callers read back. A change of insurer reads that insurer's offices
 * from the database, while refills themselves run with signals blocked.
 */
#include "registers/OfficeChoice.h"

#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace vesk {

namespace {

void fillCodes(QComboBox& box, const QString& sql, const QVariantList& params)
{
    // Adding the first item to an empty combo box moves its index from -1 to 0, which would
    // otherwise signal a change halfway through the fill.
    const QSignalBlocker blocker(&box);
    box.clear();
    FastQuery query(DbCon(), sql, params);
    while (query.next())
        box.addItem(query.text(0), query.value(1).toInt());
}

qint32 chosenCode(const QComboBox& box)
{
    return box.currentIndex() < 0 ? 0 : box.currentData().toInt();
}

} // namespace

OfficeChoice::OfficeChoice(QComboBox* company, QComboBox* office, QObject* parent)
    : QObject(parent), m_company(company), m_office(office)
{
    connect(m_company, &QComboBox::currentIndexChanged, this, [this] { loadBranchList(); });
}

void OfficeChoice::loadCompanies()
{
    fillCodes(*m_company,
              QStringLiteral("SELECT CompanyName, Companycode FROM Companymaster ORDER BY CompanyName COLLATE VESK_NOCASE"),
              {});
    {
        // The first insurer is chosen silently and its offices are listed by the call below, so
        // they are read exactly once.
        const QSignalBlocker blocker(m_company);
        m_company->setCurrentIndex(m_company->count() > 0 ? 0 : -1);
    }
    loadBranchList();
}

void OfficeChoice::loadBranchList()
{
    // Another insurer's offices never stay on offer: an insurer without offices lists none.
    fillCodes(*m_office,
              QStringLiteral("SELECT BranchAddress1, Branchautocode FROM Companysub WHERE CompanyCode = ? "
                             "ORDER BY Branchautocode"),
              {companyCode()});
    const QSignalBlocker blocker(m_office);
    m_office->setCurrentIndex(m_office->count() > 0 ? 0 : -1);
}

qint32 OfficeChoice::companyCode() const
{
    return chosenCode(*m_company);
}

qint32 OfficeChoice::officeCode() const
{
    return chosenCode(*m_office);
}

void OfficeChoice::choose(qint32 companyCode, qint32 officeCode)
{
    // The order matters: changing the insurer refills the office box at once, and only then can
    // the office code be found in it. A code that is not listed leaves that box's choice as it
    // stands.
    const int c = m_company->findData(companyCode);
    if (c >= 0 && c != m_company->currentIndex())
        m_company->setCurrentIndex(c); // lists its offices
    const int o = m_office->findData(officeCode);
    if (o >= 0)
        m_office->setCurrentIndex(o);
}

} // namespace vesk
