/*
 * Turns layout names into report objects. A request is answered from the layouts registered by
 * tests, then from the instances already made, and last from a table that pairs each name with a
 * factory. Both layout() and makeFresh() build through the same path, find the row, make,
 * initialise, but only layout() keeps the result and hands out the same object again. The catalog
 * owns the kept instances, so callers get plain pointers they must not delete.
 */
#include "LayoutCatalog.h"
#include "LayoutOverrides.h"

#include "platform/reportengine/Report.h"
#include "printing/layouts/AttachLetter.h"
#include "printing/layouts/BillCheckShapeA.h"
#include "printing/layouts/BillCheckShapeB.h"
#include "printing/layouts/BillCheckShapeC.h"
#include "printing/layouts/BillCheckShapeD.h"
#include "printing/layouts/BillReport2.h"
#include "printing/layouts/Billreport.h"
#include "printing/layouts/Billreport3.h"
#include "printing/layouts/FeeBillSingleSubreport.h"
#include "printing/layouts/Investigationreport.h"
#include "printing/layouts/IrdaFinalFamily.h"
#include "printing/layouts/MiscReportFamily.h"
#include "printing/layouts/MotorSpotFamily.h"
#include "printing/layouts/MotorFinalReportGujrat1.h"
#include "printing/layouts/PaintingSummaryReport.h"
#include "printing/layouts/ReceiptReport.h"
#include "printing/layouts/ReinspectionFamily.h"
#include "printing/layouts/ValuationMachnERY.h"
#include "printing/layouts/MotorValu.h"
#include "printing/layouts/PhotoPrint.h"
#include "printing/layouts/TheftOpinReport.h"

#include <map>
#include <vector>

namespace vesk {

namespace {

// One table row: the lookup key and the factory that builds the layout. The name is a bare
// pointer, so it must point at text that lives as long as the table, as a string literal does.
struct Entry
{
    const char* name;
    LayoutCatalog::Maker make;
};

// Factory for a class that is one layout and needs no arguments. T must derive from
// report::Report, because the returned unique_ptr<T> is converted to the Maker's
// unique_ptr<report::Report>.
template <class T> LayoutCatalog::Maker plain()
{
    return [] { return std::make_unique<T>(); };
}

// A family's variant by its layout name.
template <class T> LayoutCatalog::Maker variant(const char* name)
{
    // The lambda captures the pointer and not the characters, and runs long after this call
    // returns. The name must therefore be a literal or otherwise outlive the Maker.
    return [name] { return std::make_unique<T>(QString::fromLatin1(name)); };
}

// One row per built layout; a family adds one row per variant.
const std::vector<Entry>& entries()
{
    // Built at the first call and unchanged afterwards. A variant row carries its name twice, as
    // lookup key and as constructor argument, so a renamed row needs both changed. The odd
    // spellings are the keys callers must use: "BillCheckForma3" has no final t, and
    // "reinspection" starts small while "Reinspection2" does not.
    static const std::vector<Entry> table = {
        {"BillCheckFormat1", variant<BillCheckShapeA>("BillCheckFormat1")},
        {"BillCheckFormat2", variant<BillCheckShapeB>("BillCheckFormat2")},
        {"BillcheckNewMaruti", plain<BillCheckShapeC>()},
        {"BillCheckForma3", variant<BillCheckShapeA>("BillCheckForma3")},
        {"BillCheckFormat4", variant<BillCheckShapeA>("BillCheckFormat4")},
        {"BillCheckFormat5", variant<BillCheckShapeA>("BillCheckFormat5")},
        {"BillCheckFormat6", variant<BillCheckShapeA>("BillCheckFormat6")},
        {"BillCheckFormat7", plain<BillCheckShapeD>()},
        {"BillCheckFormat8", variant<BillCheckShapeB>("BillCheckFormat8")},
        {"PaintBillCheckFormat1", variant<BillCheckShapeA>("PaintBillCheckFormat1")},
        {"PaintBillCheckFormat2", variant<BillCheckShapeA>("PaintBillCheckFormat2")},
        {"Billreport", plain<Billreport>()},
        {"BillReport2", plain<BillReport2>()},
        {"Billreport3", plain<Billreport3>()},
        {"BillReport4", variant<FeeBillSingleSubreport>("BillReport4")},
        {"BillReport5", variant<FeeBillSingleSubreport>("BillReport5")},
        {"AttachLetter", plain<AttachLetter>()},
        {"MotorFinalReportIRDA1", variant<IrdaFinalFamily>("MotorFinalReportIRDA1")},
        {"MotorFinalReportIRDA2", variant<IrdaFinalFamily>("MotorFinalReportIRDA2")},
        {"MotorFinalReportIRDA3", variant<IrdaFinalFamily>("MotorFinalReportIRDA3")},
        {"TATAAIG", variant<IrdaFinalFamily>("TATAAIG")},
        {"PaintingFinalReportIRDA1", variant<IrdaFinalFamily>("PaintingFinalReportIRDA1")},
        {"PaintingFinalReportIRDA2", variant<IrdaFinalFamily>("PaintingFinalReportIRDA2")},
        {"MotorFinalHUBSystem", variant<IrdaFinalFamily>("MotorFinalHUBSystem")},
        {"MotorFinalReportClassic5_L", variant<IrdaFinalFamily>("MotorFinalReportClassic5_L")},
        {"MotorFinalReportClassic5_A4", variant<IrdaFinalFamily>("MotorFinalReportClassic5_A4")},
        {"MotorFinalReportClassic6", variant<IrdaFinalFamily>("MotorFinalReportClassic6")},
        {"MotorFinalReportGujrat1", plain<MotorFinalReportGujrat1>()},
        {"PhotoPrint", plain<PhotoPrint>()},
        {"PaintingSummaryReport", plain<PaintingSummaryReport>()},
        {"ReceiptReport", plain<ReceiptReport>()},
        {"TheftOpinReport", plain<TheftOpinReport>()},
        {"ValuationMachnERY", plain<ValuationMachnERY>()},
        {"MotorValu", plain<MotorValu>()},
        {"Investigationreport", plain<Investigationreport>()},
        {"MotorSpotReportGujrat1", variant<MotorSpotFamily>("MotorSpotReportGujrat1")},
        {"MotorSpotReportGujrat2", variant<MotorSpotFamily>("MotorSpotReportGujrat2")},
        {"MotorSpotReportIRDA1", variant<MotorSpotFamily>("MotorSpotReportIRDA1")},
        {"MotorSpotReportIRDA2", variant<MotorSpotFamily>("MotorSpotReportIRDA2")},
        {"MotorSpotHUBSystem", variant<MotorSpotFamily>("MotorSpotHUBSystem")},
        {"MotorSpotReportClassic5", variant<MotorSpotFamily>("MotorSpotReportClassic5")},
        {"MotorSpotReportClassic6", variant<MotorSpotFamily>("MotorSpotReportClassic6")},
        {"MotorSpotReportClassic7", variant<MotorSpotFamily>("MotorSpotReportClassic7")},
        {"reinspection", variant<ReinspectionFamily>("reinspection")},
        {"Reinspection2", variant<ReinspectionFamily>("Reinspection2")},
        {"Reinspection3", variant<ReinspectionFamily>("Reinspection3")},
        {"Reinspection4", variant<ReinspectionFamily>("Reinspection4")},
        {"FireReport", variant<MiscReportFamily>("FireReport")},
        {"MachiNaryReport", variant<MiscReportFamily>("MachiNaryReport")},
        {"EleMach", variant<MiscReportFamily>("EleMach")},
    };
    return table;
}

// Compares with exact letter case, so "Reinspection" finds no row though "reinspection" does. The
// pointer returned stays valid because the table is static and constant.
const Entry* find(const QString& name)
{
    for (const Entry& entry : entries())
        if (name == QLatin1String(entry.name))
            return &entry;
    return nullptr;
}

} // namespace

report::Report* LayoutCatalog::layout(const QString& name)
{
    // Asked before the kept instances, so a test's layout wins even when the real one was made
    // earlier; the real one is returned again once the tests' layouts are cleared.
    if (report::Report* standIn = testLayout(name))
        return standIn;
    // Entries are added but not erased, and each report lives on the heap behind its unique_ptr,
    // so a pointer handed out earlier stays good while others are added.
    static std::map<QString, std::unique_ptr<report::Report>> instances;
    auto kept = instances.find(name);
    if (kept != instances.end())
        return kept->second.get();
    // An unknown name is not stored: null goes back to the caller and the next request searches
    // the table again.
    std::unique_ptr<report::Report> made = makeFresh(name);
    if (!made)
        return nullptr;
    return instances.emplace(name, std::move(made)).first->second.get();
}

bool LayoutCatalog::has(const QString& name)
{
    // Answers without building anything. A name known only through a test registration counts
    // here, though names() does not list it.
    return testLayout(name) != nullptr || find(name) != nullptr;
}

QStringList LayoutCatalog::names()
{
    QStringList all;
    // The names come in table order, not sorted.
    for (const Entry& entry : entries())
        all << QString::fromLatin1(entry.name);
    return all;
}

// Passes by the test layouts and the kept instances, so two calls with one name give two separate
// objects, each owned by its caller.
std::unique_ptr<report::Report> LayoutCatalog::makeFresh(const QString& name)
{
    const Entry* entry = find(name);
    if (!entry)
        return nullptr;
    std::unique_ptr<report::Report> made = entry->make();
    // Initialising here, before the object is handed over, covers kept and fresh instances alike;
    // a kept one is initialised once and not at each request.
    made->initialize();
    return made;
}

} // namespace vesk
