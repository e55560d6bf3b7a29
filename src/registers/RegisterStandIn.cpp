/*
 * Blank fields of a report section are filled from the rows of the firm, the insurer and the
 * office. choose() records whose rows are wanted and marks the kept values as stale; fill() reads
 * them at the first blank field it meets and reuses them until the next choose(). Values are kept
 * under lower-case source names, which is how a field finds its own.
 */
#include "registers/RegisterStandIn.h"

#include "common/AppState.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace vesk {

namespace {

// Only the first row is kept, and no row adds nothing. Column City of Companysub becomes
// "companysub.city".
void keepRow(QSqlQuery& q, const QString& table, QHash<QString, QVariant>& values)
{
    if (!q.next())
        return;
    const QSqlRecord row = q.record();
    for (int i = 0; i < row.count(); ++i)
        values.insert((table + u'.' + row.fieldName(i)).toLower(), row.value(i));
}

QString trimmedText(const QHash<QString, QVariant>& values, const char* source)
{
    return values.value(QString::fromLatin1(source)).toString().trimmed();
}

} // namespace

void RegisterStandIn::choose(RegisterScope scope, qint32 companyCode, qint32 officeCode)
{
    m_scope = scope;
    // Codes the scope does not use become 0, which read() takes as "no such row wanted".
    m_companyCode = scope == RegisterScope::All ? 0 : companyCode;
    m_officeCode = scope == RegisterScope::Branch ? officeCode : 0;
    m_read = false;
}

void RegisterStandIn::read(Connection& connection)
{
    m_values.clear();
    QSqlQuery firm = connection.query(QStringLiteral("SELECT * FROM TitelMaster WHERE CompId = ?"), {CurCompid});
    keepRow(firm, QStringLiteral("TitelMaster"), m_values);
    qint32 company = m_companyCode;
    if (m_officeCode > 0) {
        QSqlQuery office =
            connection.query(QStringLiteral("SELECT * FROM Companysub WHERE Branchautocode = ?"), {m_officeCode});
        keepRow(office, QStringLiteral("Companysub"), m_values);
        // An office chosen without its insurer still leads to one, through the company code in the
        // office's row.
        if (company <= 0)
            company = m_values.value(QStringLiteral("companysub.companycode")).toInt();
    }
    if (company > 0) {
        QSqlQuery insurer =
            connection.query(QStringLiteral("SELECT * FROM Companymaster WHERE Companycode = ?"), {company});
        keepRow(insurer, QStringLiteral("Companymaster"), m_values);
    }
    // The layouts' formulas of the insurer and the office, as they read from these rows.
    const QString insurer = trimmedText(m_values, "companymaster.companyname");
    if (!insurer.isEmpty())
        m_values.insert(QStringLiteral("@insurertitle"), insurer);
    const QString office = trimmedText(m_values, "companysub.branchaddress1");
    if (!office.isEmpty())
        m_values.insert(QStringLiteral("@officetitle"), office);
    // With one part missing, the outer trim removes the joining space: "12" and "3401" give "12
    // 3401", "12" alone gives "12".
    const QString code =
        QString(trimmedText(m_values, "companysub.brdiv") + u' ' + trimmedText(m_values, "companysub.branchcode")).trimmed();
    if (!code.isEmpty())
        m_values.insert(QStringLiteral("@addresseeoffice"), code);
    QString address = QString(office + u' ' + trimmedText(m_values, "companysub.branchaddress2")).trimmed();
    const QString city = trimmedText(m_values, "companysub.city");
    if (!city.isEmpty())
        address += QStringLiteral(", ") + city;
    if (!address.isEmpty())
        m_values.insert(QStringLiteral("@addresseeaddress"), address);
    // Set last, so that a read broken off by an exception is tried again at the next fill.
    m_read = true;
}

void RegisterStandIn::fill(report::ReportSection& section, Connection& connection)
{
    for (const auto& object : section.objects()) {
        if (object->kind() != report::ObjectKind::Field || object->source().isEmpty())
            continue;
        const QVariant& value = object->value();
        // A value the records gave is never replaced.
        if (!value.isNull() && !value.toString().trimmed().isEmpty())
            continue;
        // Reading this late means that a section without blank fields costs no query.
        if (!m_read)
            read(connection);
        const auto found = m_values.constFind(object->source().toLower());
        if (found != m_values.cend())
            object->setValue(found.value());
    }
}

} // namespace vesk
