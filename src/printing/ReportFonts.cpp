/*
 * Reads a font name and size from Fontsettings by policy code and puts them on a widget's font or
 * on the objects of a layout. On the layout's way, text objects also get their captions from
 * SpotFinalMaster, one query for each object. The layout is changed in place, so a kept instance
 * carries the new fonts and captions into later prints.
 */
#include "printing/ReportFonts.h"

#include "common/GuardedStep.h"
#include "platform/core/Log.h"
#include "platform/db/Recordset.h"
#include "platform/reportengine/Report.h"

#include <QWidget>

namespace vesk {

namespace {

// The document is const, but its objects are reached through pointers, so the changes do land in
// the layout.
void applyToDocument(const report::ReportDocument& document, const report::Report& report, const QString& name, int size)
{
    for (const auto& section : document.sections())
        for (const auto& object : section->objects()) {
            if (object->kind() == report::ObjectKind::Subreport) {
                // Subreports at any depth are looked up by name in the same top report.
                applyToDocument(report.subreport(object->subreportName()), report, name, size);
                continue;
            }
            if (object->kind() != report::ObjectKind::Field && object->kind() != report::ObjectKind::Text)
                continue;
            // Only the name is spared for this font; the size below still changes.
            if (object->font().name != QLatin1String("Rupee Foradian"))
                object->font().name = name;
            object->font().size = size;
            object->setCanGrow(true);
            if (object->kind() == report::ObjectKind::Text) {
                // The designed text is saved first because the caption overwrites it; an empty
                // caption puts it back.
                const QString designed = object->text();
                object->setText(GetLeftColumCaption(object->name()));
                if (object->text().isEmpty())
                    object->setText(designed);
            }
        }
}

} // namespace

void ApplyControlFont(QWidget& control, int policyCode)
{
    control.setFont(ControlFont(control.font(), policyCode));
}

QFont ControlFont(QFont font, int policyCode)
{
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT Fontsettings.Fontnm, Fontsettings.Fontsize FROM Fontsettings"
                                 " WHERE Fontsettings.PolicyCode = ?"),
              {policyCode});
    if (rs.eof()) // a heading without its font row keeps the font it has
        return font;
    font.setFamily(rs.value(QStringLiteral("fontnm")).toString());
    font.setPointSize(rs.value(QStringLiteral("FontSize")).toInt());
    return font;
}

void ApplyReportFonts(report::Report& report, int policyCode)
{
    // Without a font row the layout keeps its designed fonts; the error goes to the log.
    runLogged(lcReport(), QStringLiteral("Report fonts"), [&] {
        Recordset rs;
        Rssetopen(rs, QStringLiteral("SELECT Fontsettings.* FROM Fontsettings WHERE Fontsettings.PolicyCode = ?"),
                  {policyCode});
        const QString name = rs.value(QStringLiteral("Fontnm")).toString();
        // The stored size may have a fraction, which is rounded to whole points: 9.5 becomes 10.
        const int size = qRound(rs.value(QStringLiteral("Fontsize")).toDouble());
        // Name and size are both read before any object is touched, so a failed read changes
        // nothing. An error during the walk leaves the objects already visited changed.
        applyToDocument(report.document(), report, name, size);
    });
}

QString GetLeftColumCaption(const QString& fieldName)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT SpotFinalMaster.LeftColum FROM SpotFinalMaster"
                                         " WHERE SpotFinalMaster.FieldNameS = ?"),
                      {fieldName});
    QString caption;
    // No matching row gives empty text, which applyToDocument takes as a sign to keep the designed
    // text.
    if (!rs.eof())
        caption = rs.text(QStringLiteral("LeftColum"));
    rs.close();
    return caption;
}

} // namespace vesk
