#pragma once

#include <QString>

#include <optional>

namespace vesk {

// What differs between the three kinds of the miscellaneous, engineering and fire report
// window ("MIS", "ENG", "FIR"). An unknown code has no texts or numbers of its own.
namespace MiscKind {

// The tabs of the window, in order.
enum Tab { Particulars, Narrative, Assessment, Remark, FeeBill, Photos, TabCount };

bool isKnown(const QString& kind);
// "Miscellaneous", "Engineering" or "Fire".
QString name(const QString& kind);
// The first tab's caption: the name, its first letter the access key ("&Fire").
QString firstTabCaption(const QString& kind);
// "Fire Report", or "Fire Report in Edit Mode" for a saved report.
QString caption(const QString& kind, bool savedReport);
// ReportTypeNo while the window is active: 7, 8, 9.
std::optional<int> reportTypeNo(const QString& kind);
// The window's help topic when it loads and when it is activated.
std::optional<int> loadHelpContext(const QString& kind);
std::optional<int> activationHelpContext(const QString& kind);
// The help topic of a tab; none where the tab leaves it as it is.
std::optional<int> tabHelpContext(const QString& kind, int tab);
// The ribbon Save command's tooltip: "Save Fire Report " and the report text.
QString saveTooltip(const QString& kind, const QString& reportText);
// The layout the report prints in: "FireReport", "MachiNaryReport", or "EleMach" for the
// miscellaneous (and any other) kind.
QString layoutName(const QString& kind);
// The tab strip's captions other than the first.
QString tabCaption(int tab);

} // namespace MiscKind

} // namespace vesk
