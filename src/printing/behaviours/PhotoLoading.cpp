#include "printing/behaviours/PhotoLoading.h"

#include "common/GuardedStep.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/ReportErrors.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/behaviours/PhotoFiles.h"

#include <QCoreApplication>

namespace vesk {

namespace {

struct Steps
{
    bool nameTest;
    bool fileTest;
    bool yield;
    bool strict;
};

Steps stepsOf(PhotoLoadVariant variant)
{
    switch (variant) {
    case PhotoLoadVariant::NameAndFile:
    case PhotoLoadVariant::FolderTestFirst:
        return {true, true, true, false};
    case PhotoLoadVariant::NameTestOnly:
        return {true, false, false, false};
    case PhotoLoadVariant::FileTestOnly:
        return {false, true, true, false};
    case PhotoLoadVariant::StrictNameAndFile:
        return {true, true, true, true};
    }
    return {true, true, true, false};
}

// Runs a step; in the forgiving variants a failing step is passed over. A photo that is not
// there is a normal case there: it goes to the log at info level, nothing is shown.
template <class Step> void step(bool strict, Step&& run)
{
    if (strict) {
        run();
        return;
    }
    runGuarded(ErrorSink::logged(lcReport(), QStringLiteral("Section photo"), QtInfoMsg),
               std::forward<Step>(run));
}

} // namespace

void LoadSectionPhoto(PhotoLoadVariant variant, report::ReportSection& section, const report::ReportObject& folderField,
                      const report::ReportObject& fileField, report::ReportObject& picture)
{
    const Steps steps = stepsOf(variant);
    section.setSuppress(false);
    picture.setSuppress(false);
    picture.clearPicture();

    const QString folderName = folderField.value().toString();
    const QString fileName = fileField.value().toString();
    const QString folder = findPhotoFolder(folderName);

    if (variant == PhotoLoadVariant::FolderTestFirst && !folderHoldsFiles(folder)) {
        picture.setSuppress(true);
        section.setSuppress(true);
    }
    if (steps.nameTest && (folderName.isEmpty() || fileName.isEmpty())) {
        picture.setSuppress(true);
        section.setSuppress(true);
        return;
    }
    // An empty file name tests the folder itself: it passes when the folder holds a file.
    const QString file = fileName.isEmpty() ? QString() : findFileInFolder(folder, fileName);
    if (steps.fileTest) {
        const bool found = fileName.isEmpty() ? folderHoldsFiles(folder) : !file.isEmpty();
        if (!found) {
            section.setSuppress(true);
            return;
        }
    }
    step(steps.strict, [&] {
        if (file.isEmpty())
            throw VeskError(report::ReportErrNo::FileNotFound,
                            QStringLiteral("File not found: Photo/%1/%2").arg(folderName, fileName));
        picture.setPictureFile(file);
    });
    if (steps.yield)
        QCoreApplication::processEvents();
}

} // namespace vesk
