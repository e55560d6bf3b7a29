#pragma once

#include "platform/reportengine/Report.h"

namespace vesk::report {
class ReportObject;
class ReportSection;
}

namespace vesk {

// The demonstration survey report: letterhead, particulars with the insured and address
// pair, the loss assessment with its amount in words, and the photographs on request.
class DemoReport : public report::Report
{
public:
    DemoReport();

    bool IsLossHide = false;

private:
    report::ReportObject& m_textPeriod;
    report::ReportObject& m_periodFrom;
    report::ReportObject& m_periodTo;
    report::ReportObject& m_insured;
    report::ReportObject& m_insuredAddress;
    report::ReportObject& m_recivedFrom;
    report::ReportSection& m_lossSection;
    report::ReportObject& m_netLoss;
    report::ReportObject& m_amountWords;
    report::ReportSection& m_photoAttachSection;
    report::ReportSection& m_photoSection;
    report::ReportObject& m_pathname;
    report::ReportObject& m_filename1;
    report::ReportObject& m_picture1;

    void Section3_Format();
    void Section20_Format();
    void Section21_Format();
    void Subreport4_Section10_Format();
};

} // namespace vesk
