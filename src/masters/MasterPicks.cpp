/*
 * Opens each master window modally and returns what it left in the shared lookup texts. The
 * functions follow one order: set LookupKey where the pick needs it, build the window, run it,
 * then take the texts. Taking them empties them, so one pick's result cannot show up in the next.
 */
#include "masters/MasterPicks.h"

#include "common/AppState.h"
#include "masters/Combomaster.h"
#include "masters/Compbrch.h"
#include "masters/MakeModel.h"
#include "masters/MasterLookup.h"
#include "masters/PlaceofMaster.h"
#include "masters/Surveyour.h"

#include <QLineEdit>
#include <QTabWidget>

namespace vesk {

namespace {

MasterPick takePick()
{
    MasterPick pick;
    pick.text = takeLookupText();
    pick.value = takeLookupValue();
    return pick;
}

MasterPick showMakeModel(QWidget* parent, MakeModel::Tab tab)
{
    MakeModel window(parent);
    // Set after construction, so this tab replaces the one the constructor left showing.
    window.C1Tab1()->setCurrentIndex(tab);
    window.exec();
    return takePick();
}

} // namespace

MasterPick pickCompany(QWidget* parent)
{
    Compbrch window(parent);
    window.exec();
    return takePick();
}

MasterPick pickOffice(QWidget* parent, const QString& companyKey)
{
    // Set before the window is built, so that its constructor can already read it.
    LookupKey = companyKey;
    Compbrch window(parent);
    window.exec();
    return takePick();
}

MasterPick pickMake(QWidget* parent)
{
    return showMakeModel(parent, MakeModel::MakeTab);
}

MasterPick pickModel(QWidget* parent, const QString& makeKey)
{
    LookupKey = makeKey;
    return showMakeModel(parent, MakeModel::ModelTab);
}

MasterPick pickPlace(QWidget* parent)
{
    // The inner block destroys the window before LookupKey goes back to 0, so it sees 1 for its
    // whole life.
    LookupKey = QStringLiteral("1");
    {
        PlaceofMaster window(parent);
        window.exec();
    }
    LookupKey = QStringLiteral("0");
    return takePick();
}

MasterPick pickSurveyor(QWidget* parent)
{
    {
        Surveyour window(parent);
        window.exec();
    }
    return takePick();
}

MasterPick pickListValue(QWidget* parent, const QString& listName, const QString& caption,
                         const QString& currentValue)
{
    Combomaster window(parent);
    window.wherData(listName, caption);
    window.Combolist()->setText(currentValue);
    window.exec();
    return takePick();
}

} // namespace vesk
