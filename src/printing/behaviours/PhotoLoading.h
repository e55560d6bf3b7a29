#pragma once

namespace vesk::report {
class ReportObject;
class ReportSection;
}

namespace vesk {

// The five ways the layouts' photo subreports load a row's photograph.
enum class PhotoLoadVariant {
    NameAndFile,       // name test, file test, yield; failures passed over
    FolderTestFirst,   // the folder must hold a file, then as NameAndFile
    NameTestOnly,      // name test only, no yield; failures passed over
    FileTestOnly,      // file test, yield; failures passed over
    StrictNameAndFile, // as NameAndFile, but a failure goes back to the report engine
};

// Runs in the detail section of a photo subreport, once per photo row: finds the file
// Photo/<folder field>/<file field> under the program folder (without regard to letter
// case) and shows it in the picture object, or suppresses the row as the variant says.
// Every row starts with the section and the picture set to print and no picture, so a row
// whose photograph is missing, unreadable or unnamed never shows the previous row's.
void LoadSectionPhoto(PhotoLoadVariant variant, report::ReportSection& section, const report::ReportObject& folderField,
                      const report::ReportObject& fileField, report::ReportObject& picture);

} // namespace vesk
