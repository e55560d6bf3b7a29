#pragma once

namespace vesk::report {
class ReportSection;
}

namespace vesk {

// The loss-basis section prints only while the layout's IsLossHide is False.
void formatLossSection(report::ReportSection& section, bool isLossHide);

// The section holding the photo subreport prints only while PhotoAttachOn is True.
void formatPhotoAttachSection(report::ReportSection& section);

// A section that always prints, whatever was set on it before.
void formatSectionToPrint(report::ReportSection& section);

} // namespace vesk
