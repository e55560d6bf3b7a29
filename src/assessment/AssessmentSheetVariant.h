#pragma once

namespace vesk {

// Where the sheet of one window works differently from the Assessment tab's. The defaults
// are the tab's; fullScreen() gives the full-screen window's.
struct AssessmentSheetVariant
{
    // A commit on a row without its sub-group shows the group message and goes to Under.
    bool groupCheckedFirst = true;
    // A committed quantity is written into Qty Ass. as well.
    bool qtyCopiedToAssessed = false;
    // A committed tax type brings its rates and description from the report's tax set.
    bool pickedTaxTypeTakesRates = false;
    // The columns show their tooltips under the mouse.
    bool columnTips = true;

    static constexpr AssessmentSheetVariant fullScreen()
    {
        AssessmentSheetVariant v;
        v.groupCheckedFirst = false;
        v.qtyCopiedToAssessed = true;
        v.pickedTaxTypeTakesRates = true;
        v.columnTips = false;
        return v;
    }
};

} // namespace vesk
