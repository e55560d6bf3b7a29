#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vesk {

// A Windows font that layouts, letterheads and memos name, and the installed family of the
// same widths that prints in its place.
struct DesignFont
{
    QString designName;
    QString family;
};

// The design fonts, in a fixed order.
const std::vector<DesignFont>& designFonts();

// The family that supplies what a mapped family lacks (the rupee sign among others).
QString designFallbackFamily();

// The families of the scripts the others lack (Gujarati, Devanagari), after the fallback.
QStringList designScriptFamilies();

// The family that prints a font name: a design font's mapped family, any other name itself.
QString designFamily(const QString& name);

// The families that print text asking for the font names: their families, then the fallback
// and the script families.
QStringList designFamilies(const QStringList& names);

// Registers the font files fontconfig does not list and maps every design name to its family.
// Needs a QGuiApplication; the first call that has one does the work, later calls nothing.
void installDesignFonts();

} // namespace vesk
