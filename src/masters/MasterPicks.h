#pragma once

#include <QString>

class QWidget;

// The opener's side of the lookup protocol, for a report's particulars grid: each function
// shows the master modally over the parent, returns when the user (or the master itself)
// closes it, and takes what the master handed back out of LookupText and LookupValue,
// which are empty afterwards. A master closed without a save hands back nothing.
namespace vesk {

struct MasterPick
{
    QString text;  // LookupText: company name, office line, make or model name
    QString value; // LookupValue: office key, model key, place name or list entry
};

// Compbrch on its company tab; text is the saved company's name.
MasterPick pickCompany(QWidget* parent);
// Compbrch for the offices of the company (its key as the grid holds it; empty or 0 opens
// the company tab); text is the office line, value the office's Branchautocode.
MasterPick pickOffice(QWidget* parent, const QString& companyKey);
// MakeModel on its make tab; text is the saved make's name.
MasterPick pickMake(QWidget* parent);
// MakeModel on its model tab for the models of the make (its key as the grid holds it);
// text is the model name, value its Modlno.
MasterPick pickModel(QWidget* parent, const QString& makeKey);
// PlaceofMaster as a pick: it closes after the first save; value is the place name.
MasterPick pickPlace(QWidget* parent);
// Surveyour; text is the name of the surveyor saved last.
MasterPick pickSurveyor(QWidget* parent);
// Combomaster on the list listName under the caption, its box holding the current value;
// the user closes it (LookupKey is left alone); value is the entry saved last.
MasterPick pickListValue(QWidget* parent, const QString& listName, const QString& caption,
                         const QString& currentValue);

} // namespace vesk
