#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace vesk {

// How a click on a photo row of the list treats the row's file.
enum class PhotoClickRule {
    LabelsFirst, // path label and Delete set first, the viewer only when the file is there
    FoundOnly,   // nothing at all unless the file is there
    LoadFirst,   // the file is loaded first; a missing file is a failure shown to the user
};

// What differs between the photo tabs of the claim-report windows, as data.
struct PhotoTabVariant
{
    QString tabCaption;
    QString addCaption = QStringLiteral("Add Photo");
    QString listCaption = QStringLiteral("Photo List"); // the static label beside the viewer
    bool refillOnlyWhenAdded = false; // the list is refilled after the browser only when it added photos
    bool keepsLoadedList = false;     // PhotosLoaded: a list once filled is not read again
    bool hidesMissingFiles = true;    // a row whose file is gone is hidden (else kept without thumbnail)
    int thumbnailRowHeight = 2000;    // twips
    PhotoClickRule clickRule = PhotoClickRule::LoadFirst;
    bool deleteKey = false;           // the Delete key on the list deletes the current photo
    bool selectPhotoBox = false;      // the "Select Photo" box
    bool toolTips = false;            // the buttons' tool tips
    QList<int> columnWidths = {960, 960, 960, 2265, 960}; // twips, columns 0-4

    static PhotoTabVariant motor();
    static PhotoTabVariant reinspection();
    static PhotoTabVariant theftOpinion();
    static PhotoTabVariant investigation();
    static PhotoTabVariant miscellaneous();
};

// The photo folder's prefix by report kind: "FINAL_" for a final motor report, "SPOT_"
// for a spot one; "REIN_", "THEFT_", "INV_"; "ENG_", "MIS_" (also for "ELE") and "FIR_" by
// the miscellaneous window's kind; empty for a kind that has none.
namespace PhotoFolderPrefixes {
QString motor(bool finalReport);
QString reinspection();
QString theftOpinion();
QString investigation();
QString miscellaneous(const QString& shiftto);
} // namespace PhotoFolderPrefixes

// The report's folder name: the prefix and the number in plain digits ("FINAL_12").
QString PhotoFolderName(const QString& prefix, qint32 transactionno);

} // namespace vesk
