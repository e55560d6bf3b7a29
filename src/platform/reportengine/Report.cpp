/*
 * Ties a layout document to its format handlers, its database connections and the records read
 * ahead for a pass. Handlers are registered with onFormat before initialize, so that its checks
 * cover them; the layout's own set-up runs after the checks. Names are found in any letter case,
 * in the main document and its subreports, and a missing one raises an error naming the layout.
 * readRecords keeps rows with the query and data stamp they were read under, and takeRecords hands
 * them out once, if both still match.
 */
#include "platform/reportengine/Report.h"

#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/DataStamp.h"
#include "platform/reportengine/LayoutCheck.h"
#include "platform/reportengine/RecordSource.h"
#include "platform/reportengine/ReportErrors.h"

#include <QFileInfo>
#include <utility>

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
    checkLayout(*m_document);
    checkHandlers();
    // Set after the checks, so that a failed check runs again on the next call, and before
    // Report_Initialize, so that a call to initialize from within it returns at once.
    m_initialized = true;
    Report_Initialize();
}

void Report::checkHandlers() const
{
    for (const Handler& handler : m_handlers)
        try {
            // Called only for the error it raises on a missing name, which is replaced by one that
            // mentions the format handler.
            section(handler.sectionName);
        } catch (const VeskError&) {
            throw VeskError(ReportErrNo::NoSuchItem, QStringLiteral("Layout %1 has no section %2 for its format handler")
                                                         .arg(name(), handler.sectionName));
        }
    // A Prepared field prints what its section's handler gives it.
    const auto check = [this](const ReportDocument& doc, const QString& prefix) {
        // A subreport's sections are checked under their prefix: a Prepared field in Section10 of
        // Subreport4 needs a handler for Subreport4_Section10.
        for (const auto& s : doc.sections())
            for (const auto& o : s->objects())
                if (o->kind() == ObjectKind::Field && o->source() == QLatin1String("Prepared")
                    && !hasFormatHandler(prefix + s->name()))
                    throw VeskError(ReportErrNo::InvalidArgument,
                                    QStringLiteral("Layout %1: the Prepared field %2 of section %3 has no format handler")
                                        .arg(name(), o->name(), prefix + s->name()));
    };
    check(*m_document, QString());
    for (const auto& sub : m_document->subreports())
        check(*sub, sub->name() + u'_');
}

ReportSection& Report::section(const QString& name) const
{
    if (ReportSection* s = m_document->findSection(name))
        return *s;
    // When the rest of the name is not found the search goes on, since one subreport's name may
    // begin another's: with Sub and Sub_A, the name Sub_A_Section1 fits the prefix of both.
    for (const auto& sub : m_document->subreports()) {
        const QString prefix = sub->name() + u'_';
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            if (ReportSection* s = sub->findSection(name.mid(prefix.size())))
                return *s;
    }
    throw VeskError(ReportErrNo::NoSuchItem, QStringLiteral("Layout %1 has no section %2").arg(this->name(), name));
}

namespace {

void collectObjects(const ReportDocument& doc, const QString& name, std::vector<ReportObject*>& found)
{
    for (const auto& s : doc.sections())
        for (const auto& o : s->objects())
            if (o->name().compare(name, Qt::CaseInsensitive) == 0)
                found.push_back(o.get());
}

} // namespace

ReportObject& Report::object(const QString& name) const
{
    // All matches are gathered before one is chosen, so a name used twice is reported instead of
    // being settled by the order of the subreports.
    std::vector<ReportObject*> found;
    collectObjects(*m_document, name, found);
    for (const auto& sub : m_document->subreports())
        collectObjects(*sub, name, found);
    if (found.size() > 1)
        throw VeskError(ReportErrNo::InvalidArgument,
                        QStringLiteral("Layout %1 has %2 objects named %3: name the subreport").arg(this->name()).arg(found.size()).arg(name));
    if (found.empty())
        throw VeskError(ReportErrNo::NoSuchItem, QStringLiteral("Layout %1 has no object %2").arg(this->name(), name));
    return *found.front();
}

ReportObject& Report::object(const QString& subreportName, const QString& name) const
{
    const ReportDocument& doc = subreportName.isEmpty() ? *m_document : subreport(subreportName);
    std::vector<ReportObject*> found;
    collectObjects(doc, name, found);
    const QString where = subreportName.isEmpty() ? this->name() : this->name() + QStringLiteral(", subreport ") + subreportName;
    if (found.size() > 1)
        throw VeskError(ReportErrNo::InvalidArgument,
                        QStringLiteral("Layout %1 has %2 objects named %3").arg(where).arg(found.size()).arg(name));
    if (found.empty())
        throw VeskError(ReportErrNo::NoSuchItem, QStringLiteral("Layout %1 has no object %2").arg(where, name));
    return *found.front();
}

ReportDocument& Report::subreport(const QString& name) const
{
    if (ReportDocument* sub = m_document->findSubreport(name))
        return *sub;
    throw VeskError(ReportErrNo::NoSuchItem, QStringLiteral("Layout %1 has no subreport %2").arg(this->name(), name));
}

void Report::readRecords()
{
    // The old records go first, so a read that fails leaves none behind.
    m_saved = {};
    Connection& connection = connectionFor(*m_document);
    const RecordSource source(*m_document, connection);
    SavedRecords saved;
    saved.query = source.query();
    // The stamp is taken before the rows are fetched: a change in between leaves an older stamp,
    // and takeRecords then reads again.
    saved.stamp = dataStamp(connection);
    saved.rows = std::make_shared<const RecordStore>(source.fetch());
    m_saved = std::move(saved);
}

std::shared_ptr<const RecordStore> Report::takeRecords()
{
    // Emptied whether or not the rows are used, so they serve one pass at most.
    SavedRecords saved = std::exchange(m_saved, {});
    Connection& connection = connectionFor(*m_document);
    const RecordSource source(*m_document, connection);
    if (saved.rows) {
        // The query is built again from the document as it is now, so a selection changed since
        // readRecords leads to a fresh read.
        const SqlCondition query = source.query();
        if (query.sql == saved.query.sql && query.params == saved.query.params && dataStamp(connection) == saved.stamp)
            return saved.rows;
    }
    return std::make_shared<const RecordStore>(source.fetch());
}

void Report::onFormat(const QString& qualifiedSectionName, std::function<void()> handler)
{
    // The lower-case key makes the look-up ignore letter case, and a second handler for the same
    // section replaces the first. The name as registered is kept for error messages.
    m_handlers.insert(qualifiedSectionName.toLower(), Handler{qualifiedSectionName, std::move(handler)});
}

void Report::fireFormat(const QString& qualifiedSectionName)
{
    const auto it = m_handlers.constFind(qualifiedSectionName.toLower());
    if (it != m_handlers.constEnd())
        it->run();
}

bool Report::hasFormatHandler(const QString& qualifiedSectionName) const
{
    return m_handlers.contains(qualifiedSectionName.toLower());
}

Connection& Report::connectionFor(const ReportDocument& document)
{
    QString location;
    // The first table with a location decides for the whole document.
    for (const ReportTable& table : document.tables())
        if (!table.location.isEmpty()) {
            location = table.location;
            break;
        }
    if (location.isEmpty())
        return DbCon();
    const QString canonical = QFileInfo(location).absoluteFilePath();
    // The shared connection is used when it already has this very file open; both paths are made
    // absolute to compare them.
    if (DbCon().isOpen() && QFileInfo(DbCon().path()).absoluteFilePath() == canonical)
        return DbCon();
    auto& slot = m_connections[canonical];
    if (!slot) {
        // The slot is filled only after open has returned, so a failed open leaves it empty and
        // the next call tries again.
        auto connection = std::make_unique<Connection>();
        connection->open(canonical);
        slot = std::move(connection);
    }
    return *slot;
}

} // namespace vesk::report
