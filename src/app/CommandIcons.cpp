/*
 * Supplies the command bars with their pictures and layout, and makes single icons from image
 * files in the program folder. Two constant tables pair file names with command ids; they are
 * flattened in order into one list for the image manager, which is then told to read ahead. The
 * layout is loaded from the program folder but saved to the settings folder, so the two operations
 * work on different files. A failed save raises an error, while an absent layout file or an
 * unreadable single icon is passed over quietly.
 */
#include "app/CommandIcons.h"

#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/ImageHeader.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <span>

namespace vesk {

namespace {

struct Registration
{
    const char* file;
    // The list only refers to its numbers; they stay alive because the rows below are constants
    // that last as long as the program.
    std::initializer_list<int> ids;
};

// Some ids stand in more than one row, for example 57643 in group.PNG and again in undo1.png, so
// moving a row can change which picture a command gets.
const Registration registrations[] = {
    {"shiny-gear.png", {1200}},
    {"GroupClipboard.bmp", {57637, 57635, 57634}},
    {"group.PNG", {57600, 57601, 57603, 57635, 57634, 57637, 1104, 57643, 57607, 57664}},
    {"close1.png", {57602}},
    {"spell.png", {1049}},
    {"GroupFind.bmp", {1061, 1062, 1063, 1064}},
    {"GroupFont.bmp", {2792, 2793, 2794, 1046, 1047, 1048, 7620, 7621, 7622, 2795, 7623, 2806}},
    {"insurance companymaster.png", {1069}},
    {"PLACEOFSURVEY.png", {1070}},
    {"POLICYHEADING.png", {1072}},
    {"SPOTDAMAGE.png", {1073}},
    {"MACLEL.png", {1074}},
    {"fontoption.png", {1075}},
    {"setting.png", {1523}},
    {"dataconversion.png", {1524}},
    {"REMARK.png", {1670}},
    {"assessment.png", {1672}},
    {"assessmentremar.png", {1093}},
    {"makemodel.png", {1071}},
    {"About.png", {1791}},
    {"helpcontents.png", {1792}},
    {"onlinehelp.png", {1793}},
    {"importestimate.png", {1111}},
    {"importestimate.png", {1112}},
    {"allign1.png", {1055, 1057, 1056}},
    {"undo1.png", {57643}},
    {"redu.png", {1104}},
    {"motorsurveywithlens.png", {1034}},
    {"indent.png", {1105, 1106}},
    {"cargo.png", {1043}},
    {"MarineHull.png", {1044}},
    {"letterpad.png", {1091}},
    {"spot.png", {1034}},
    {"final.png", {1035}},
    {"reinspection.png", {1036}},
    {"investigation.png", {1038}},
    {"theftopinion.png", {1037}},
    {"valuation motor.png", {1039}},
    {"engineering.png", {1040}},
    {"fire.png", {1042}},
    {"miscellaneous.png", {1041}},
    {"Machivalu.png", {1128}},
    {"report header.png", {1082}},
    {"reminder.png", {1083}},
    {"datesetting1.png", {1695}},
    {"report header.png", {1691}},
    {"databasebackup.png", {1690}},
    {"outstandingbill.png", {1076}},
    {"survey register.png", {1077}},
};

// Commands that the table above leaves without an image of their own: registered after it,
// so Export Report, Report Submission and Receipt Form no longer share a picture.
const Registration ownImages[] = {
    {"exportreport.png", {1112}},
    {"reportsubmission.png", {1691}},
    {"receiptform.png", {1695}},
    {"saveas.png", {1028}},
    {"printsetup.png", {1029}},
    {"printsetup.png", {1067}},
    {"printpreview.png", {1030}},
    {"exit.png", {57665}},
    {"tilehorizontally.png", {1085}},
    {"tilevertically.png", {1086}},
    {"cascade.png", {57650}},
    {"recentreports.png", {3}},
    {"contexthelp.png", {1794}},
};

} // namespace

void Load_CommandIcons(CommandBars& bars)
{
    const QString res = programPath(QStringLiteral("res/"));
    QList<ImageManager::IconFile> files;
    // The two tables differ in length and therefore in type; as spans they fit one loop, which
    // takes ownImages last.
    for (std::span<const Registration> table : {std::span<const Registration>(registrations), std::span<const Registration>(ownImages)})
        for (const Registration& r : table)
            files.append({res + QString::fromUtf8(r.file), QList<int>(r.ids)});
    // readAhead is given no list of its own, so the files are handed over before it is called.
    bars.images().setIcons(files);
    // Decoded on other threads while the window is being built.
    bars.images().readAhead();
}

void Load_BarLayout(CommandBars& bars)
{
    const QString file = programPath(QStringLiteral("res/Layout.xml"));
    if (QFileInfo(file).isFile())
        bars.loadStateFromFile(file);
}

QString savedBarLayoutPath()
{
    return settingsPath(QStringLiteral("Layout.xml"));
}

void Save_BarLayout(const CommandBars& bars)
{
    const QString path = savedBarLayoutPath();
    // mkpath also succeeds when the folder already exists. Its result is not looked at, since a
    // folder that cannot be made shows up as a failed write below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!bars.saveStateToFile(path))
        throw VeskError(75, QStringLiteral("Path/File access error: the bar layout cannot be written to '%1'.").arg(path));
}

QIcon LoadIcon(const QString& relativePath, int width, int height)
{
    const QImage image = readImageFile(programPath(relativePath));
    if (image.isNull())
        return {};
    // The size is a box to fit into, not the exact result: a 64 x 32 image asked for at 32 x 32
    // becomes 32 x 16.
    return QIcon(QPixmap::fromImage(image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace vesk
