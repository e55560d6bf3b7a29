#pragma once

#include <QFont>

#include <QString>

class QWidget;

namespace vesk::report {
class Report;
}

namespace vesk {

// The control takes the font name and size of the report kind's Fontsettings row.
// A missing row or a database error reaches the caller.
void ApplyControlFont(QWidget& control, int policyCode);
// The same font over base.
QFont ControlFont(QFont base, int policyCode);

// Every field and text object of the layout and of its subreports takes the report kind's
// font size (and name, unless set in "Rupee Foradian") and may grow; a text object named
// like a first-page field takes that field's label. Stops silently at the first error, so
// a kind without a Fontsettings row leaves the layout as it was.
void ApplyReportFonts(report::Report& report, int policyCode);

// LeftColum of the first-page definition row of the field, or empty text.
QString GetLeftColumCaption(const QString& fieldName);

} // namespace vesk
