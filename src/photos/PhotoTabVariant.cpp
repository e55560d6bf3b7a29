/*
 * Builds the settings that tell one report window's photo tab from another's, and the names of the
 * folders holding the photos. Each factory starts from the header's defaults and overrides only
 * what differs, so changing a default reaches every variant that does not set that field.
 * PhotoFolderName joins a prefix from PhotoFolderPrefixes to the report's number.
 */
#include "photos/PhotoTabVariant.h"

namespace vesk {

PhotoTabVariant PhotoTabVariant::motor()
{
    PhotoTabVariant v;
    v.tabCaption = QStringLiteral("Attach &Photos");
    v.addCaption = QStringLiteral("Add Photos");
    v.listCaption = QStringLiteral("Survey Photo");
    v.refillOnlyWhenAdded = true;
    v.keepsLoadedList = true;
    v.hidesMissingFiles = false;
    v.thumbnailRowHeight = 1200;
    v.clickRule = PhotoClickRule::LabelsFirst;
    v.deleteKey = true;
    v.selectPhotoBox = true;
    v.toolTips = true;
    // Replaces the default list as a whole, so all five widths, columns 0 to 4, must be given.
    v.columnWidths = {960, 675, 405, 1500, 450};
    return v;
}

PhotoTabVariant PhotoTabVariant::reinspection()
{
    PhotoTabVariant v;
    v.tabCaption = QStringLiteral("Attach &Photo");
    v.thumbnailRowHeight = 1200;
    v.clickRule = PhotoClickRule::FoundOnly;
    v.columnWidths = {960, 960, 495, 2265, 960};
    return v;
}

PhotoTabVariant PhotoTabVariant::theftOpinion()
{
    PhotoTabVariant v;
    v.tabCaption = QStringLiteral(" Attach &Photo");
    return v;
}

PhotoTabVariant PhotoTabVariant::investigation()
{
    PhotoTabVariant v;
    v.tabCaption = QStringLiteral("Attach &Photo");
    return v;
}

PhotoTabVariant PhotoTabVariant::miscellaneous()
{
    // Any change to investigation() changes this tab too.
    return investigation();
}

namespace PhotoFolderPrefixes {

QString motor(bool finalReport)
{
    return finalReport ? QStringLiteral("FINAL_") : QStringLiteral("SPOT_");
}

QString reinspection()
{
    return QStringLiteral("REIN_");
}

QString theftOpinion()
{
    return QStringLiteral("THEFT_");
}

QString investigation()
{
    return QStringLiteral("INV_");
}

QString miscellaneous(const QString& shiftto)
{
    // Blanks and case do not matter: " ele " becomes "ELE" and gives "MIS_".
    const QString kind = shiftto.trimmed().toUpper();
    if (kind == QLatin1String("ENG"))
        return QStringLiteral("ENG_");
    if (kind == QLatin1String("MIS") || kind == QLatin1String("ELE"))
        return QStringLiteral("MIS_");
    if (kind == QLatin1String("FIR"))
        return QStringLiteral("FIR_");
    // With an empty prefix PhotoFolderName gives the bare number, such as "12".
    return QString();
}

} // namespace PhotoFolderPrefixes

QString PhotoFolderName(const QString& prefix, qint32 transactionno)
{
    return prefix + QString::number(transactionno);
}

} // namespace vesk
