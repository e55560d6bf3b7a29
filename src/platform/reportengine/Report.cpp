#include "platform/reportengine/Report.h"

#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/RecordSource.h"
#include "platform/reportengine/ReportErrors.h"

#include <QFileInfo>

namespace vesk::report {

Report::Report(std::unique_ptr<ReportDocument> document)
    : m_document(std::move(document))
{
}

Report::~Report() = default;

void Report::initialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    Report_Initialize();
}

ReportSection& Report::section(const QString& name) const
{
    if (ReportSection* s = m_document->findSection(name))
        return *s;
    for (const auto& sub : m_document->subreports()) {
        const QString prefix = sub->name() + u'_';
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            if (ReportSection* s = sub->findSection(name.mid(prefix.size())))
                return *s;
    }
    throw VeskError(ReportErrNo::NoSuchItem, QStringLiteral("Layout %1 has no section %2").arg(this->name(), name));
}

ReportObject& Report::object(const QString& name) const
{
    const auto search = [&](const ReportDocument& doc) -> ReportObject* {
        for (const auto& s : doc.sections())
            if (ReportObject* o = s->findObject(name))
                return o;
        return nullptr;
    };
    if (ReportObject* o = search(*m_document))
        return *o;
    for (const auto& sub : m_document->subreports())
        if (ReportObject* o = search(*sub))
            return *o;
    throw VeskError(ReportErrNo::NoSuchItem, QStringLiteral("Layout %1 has no object %2").arg(this->name(), name));
}

ReportDocument& Report::subreport(const QString& name) const
{
    if (ReportDocument* sub = m_document->findSubreport(name))
        return *sub;
    throw VeskError(ReportErrNo::NoSuchItem, QStringLiteral("Layout %1 has no subreport %2").arg(this->name(), name));
}

void Report::readRecords()
{
    RecordSource(*m_document, connectionFor(*m_document)).fetch();
}

void Report::onFormat(const QString& qualifiedSectionName, std::function<void()> handler)
{
    m_handlers.insert(qualifiedSectionName.toLower(), std::move(handler));
}

void Report::fireFormat(const QString& qualifiedSectionName)
{
    const auto it = m_handlers.constFind(qualifiedSectionName.toLower());
    if (it != m_handlers.constEnd())
        (*it)();
}

bool Report::hasFormatHandler(const QString& qualifiedSectionName) const
{
    return m_handlers.contains(qualifiedSectionName.toLower());
}

Connection& Report::connectionFor(const ReportDocument& document)
{
    QString location;
    for (const ReportTable& table : document.tables())
        if (!table.location.isEmpty()) {
            location = table.location;
            break;
        }
    if (location.isEmpty())
        return DbCon();
    const QString canonical = QFileInfo(location).absoluteFilePath();
    if (DbCon().isOpen() && QFileInfo(DbCon().path()).absoluteFilePath() == canonical)
        return DbCon();
    auto& slot = m_connections[canonical];
    if (!slot) {
        auto connection = std::make_unique<Connection>();
        connection->open(canonical);
        slot = std::move(connection);
    }
    return *slot;
}

} // namespace vesk::report
