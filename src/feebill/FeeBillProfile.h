#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace vesk {

// Where the professional fee of bill line 1 comes from.
enum class FeeScale {
    Typed,          // typed by the user
    MotorEstimate,  // the motor scale from the Estimate box (final report), 500 for a spot report
    AssessedSlabs,  // the slab scale from the Assessed box, always written
};

// What differs between the five windows that carry the fee bill, as data.
struct FeeBillProfile
{
    QString host;       // the window's name
    QString tabCaption; // the caption of the bill's tab
    QString photoRate;  // what a new report's rate per photograph shows
    FeeScale feeScale = FeeScale::Typed;
    // The payer mark's caption: fixed, or following its tick (ticked, clear).
    QString payerCaption;
    QString payerTicked;
    QString payerClear;
    // Before the first save: the message of the grids, and whether the travelling grid
    // refuses its edits with it (the motor window) or every grid gives it before an edit.
    QString notSavedMessage;
    bool travelRefusesUnsaved = false;
    // After an edit of a new report's halting, other-charges and bill-line grids (none when
    // empty).
    QString haltingNotSavedMessage;
    QString otherNotSavedMessage;
    QString lineNotSavedMessage;
    // Enter on a bill line stores it at once.
    bool enterStoresBillLine = false;
    // The bill save also writes the sub-totals Trivaling, PhotoAmount, Heltage and Other.
    bool storesSubTotals = false;
    // The bill is saved at every opening of a saved report.
    bool savesAtOpen = false;
    // Travelling-grid columns whose width differs from the table's: column and twips.
    QList<std::pair<int, int>> travelWidths;
    // Row heights in twips: the totals row, and the bill lines laid out from the template.
    int totalsRowHeight = 350;
    int templateRowHeight = 450;
    // The title of the message of an error while the stored bill loads (none: the load's own).
    QString loadErrorTitle;

    bool payerFollowsTick() const { return payerCaption.isEmpty(); }
    QString payerCaptionFor(bool ticked) const;

    static FeeBillProfile motor();
    static FeeBillProfile reinspection();
    static FeeBillProfile theftOpinion();
    static FeeBillProfile investigation();
    static FeeBillProfile miscellaneous();
};

} // namespace vesk
