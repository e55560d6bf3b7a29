#pragma once

namespace vesk::report {
class ReportObject;
class ReportSection;
}

namespace vesk {

// The loss-basis section prints only while the layout's IsLossHide is False.
void formatLossSection(report::ReportSection& section, bool isLossHide);

// The section holding the photo subreport prints only while PhotoAttachOn is True.
void formatPhotoAttachSection(report::ReportSection& section);

// A section that always prints, whatever was set on it before.
void formatSectionToPrint(report::ReportSection& section);
// A heading or total of a subreport's rows prints only when the count field counts some.
void formatSectionWithRows(report::ReportSection& section, const report::ReportObject& rowCount);
// A section that prints only when the field holds some text (rich text by its plain text).
void formatSectionWithText(report::ReportSection& section, const report::ReportObject& field);
// Whether the field's value shows nothing: Null, or blank text (rich text by its plain text).
bool isBlankValue(const report::ReportObject& field);

} // namespace vesk
