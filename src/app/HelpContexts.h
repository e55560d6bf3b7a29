#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QWidget;

namespace vesk {

class RibbonBar;

// The help context number of every window, by its class. The help pages in data/help are
// named by these numbers ("<number>.html"). A window's own HelpContextID property, where it
// sets one (a tab strip that changes it per tab), comes before its class's number.
struct HelpContext
{
    const char* windowClass; // with its namespace, as the meta-object names it
    int context;
};

namespace HelpContexts {

inline constexpr int MainWindow = 139;
inline constexpr int CompanyTab = 133;
inline constexpr int OfficeTab = 13;
// F1 over a ribbon control opens its command id plus this; a ribbon tab's page is named so too.
inline constexpr int RibbonOffset = 65536;

const QList<HelpContext>& windows();

// The number of this window: its HelpContextID, else its class's entry, else 0.
int of(const QWidget* window);
// The nearest number from a widget up to its window (0 when none has one).
int at(const QWidget* widget);

// Ribbon commands without a page of their own: the page of their tab with an anchor per
// command ("66557.html#c57603"); controls outside the tabs (system menu, quick access,
// Options) point to the main window's page.
QHash<int, QString> ribbonTopics(const RibbonBar& ribbon);

} // namespace HelpContexts

} // namespace vesk
