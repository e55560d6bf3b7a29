/*
 * Builds small layouts from layout text and lends them to the catalog. makeTestLayout writes the
 * text, reads it into a report and initializes it; the set keeps the report and registers only a
 * plain pointer to it.
 */
#include "TestLayouts.h"

#include "platform/reportengine/LayoutReader.h"
#include "printing/LayoutCatalog.h"
#include "printing/layouts/MotorFinalLayout.h"

namespace vesk::test {

std::unique_ptr<report::Report> makeTestLayout(const QString& name, const QStringList& sections)
{
    QString text = QStringLiteral(
                       "report %1\n"
                       "page width=11906 height=16838 margins=1080,720,1080,720\n"
                       "font name=\"Arial\" size=10\n"
                       "table PolicyMaster\n"
                       "section details Section3 height=600\n"
                       "  text Title left=0 top=0 width=4000 height=300 \"%1\"\n"
                       "  field Reporttext left=4200 top=0 width=3000 height=300 source=PolicyMaster.Reporttext\n")
                       .arg(name);
    // For "Section14" this adds a section of that name holding one text, TSection14, that prints
    // the name.
    for (const QString& section : sections)
        text += QStringLiteral("section details %1 height=300\n  text T%1 left=0 top=0 width=3000 height=250 \"%1\"\n").arg(section);
    std::unique_ptr<report::Report> made;
    if (name.startsWith(QLatin1String("MotorFinal")) || name.startsWith(QLatin1String("PaintingFinal")))
        made = std::make_unique<MotorFinalLayout>(report::readLayout(text));
    else
        made = std::make_unique<report::Report>(report::readLayout(text));
    made->initialize();
    return made;
}

// Runs before m_layouts is destroyed, so the catalog drops its pointers while the reports still
// exist.
TestLayoutSet::~TestLayoutSet()
{
    LayoutCatalog::clearTestLayouts();
}

// The reference stays valid as further layouts are added, since a growing vector moves the owning
// pointers and not the reports.
report::Report& TestLayoutSet::add(const QString& name, const QStringList& sections)
{
    m_layouts.push_back(makeTestLayout(name, sections));
    LayoutCatalog::registerForTest(name, m_layouts.back().get());
    return *m_layouts.back();
}

} // namespace vesk::test
