#pragma once

#include "claimreport/ReportRecords.h"
#include "common/ReportWindow.h"

#include <optional>

class QLineEdit;
class QTabWidget;

namespace vesk::report {
class Report;
}

// src/theftopinion: Theft_Opinion (this file, kind "OPI") on the claimreport frame, with
// OpinionPage (the opinion, its amount rstxt, the remark and enclosures in TheftOpinion) and
// MarketValueParagraph (the opening paragraph from particulars rows 3, 4, 5, 23, 24 and 30,
// heading rows counted, where the shipped TheftOpinionMaster rows keep them). The save
// (TheftOpinionSave.cpp) is the frame's ReportSave with the fee bill's Save_Bill; the print
// (TheftOpinionPrint.cpp) shows TheftOpinReport, or Billreport from the fee-bill page.
// Uses: common, claimreport, particulars, feebill, photos, printing, printpreview, textservices,
// transfer.

namespace vesk {

class FeeBillPage;
class OpinionPage;
class ParticularsGrid;
class PhotoTab;
class ReportHeadingLine;
class RichTextBox;

// The theft-opinion report window (kind "OPI"): the surveyor's opinion on the market value
// of a stolen vehicle. Its pages: the opinion texts and amount, the heading line with the
// particulars grid and the description, the survey fee bill and the photographs. A report
// is its PolicyMaster row and its TheftOpinion row under one Transactionno.
class Theft_Opinion : public ReportWindow
{
    Q_OBJECT

public:
    static inline const QString Kind = QStringLiteral("OPI");
    static constexpr int StoredPolicyCode = 4;
    static constexpr int ReportTypeNumber = 3;
    enum Page { OpinionTab = 0, ContinueTab = 1, FeeBillTab = 2, PhotoPage = 3 };

    explicit Theft_Opinion(QWidget* parent = nullptr);

    // Refuses a report without insurer or office; else stores it in one transaction (a new
    // report takes its numbers here). A failure leaves the database and the window as they
    // were and rises to the caller.
    void Save_data() override;
    void Export_data() override;
    // The report on the first two pages, its fee bill on the third, nothing on the photos.
    void Print_report() override;
    // Points every table of the layout and of its subreports at the database; a failure
    // reaches the caller.
    void SetreporLoc(report::Report& report);

    // Runs each time the window becomes the active child of the main window.
    void Form_Activate();

    qint32 transactionno() const { return m_transactionno; }
    qint32 shownReport() const override { return m_transactionno; }
    bool isNewReport() const { return m_isNewReport; }

    QTabWidget* C1Tab1() const { return m_tabs; }
    ReportHeadingLine* headingLine() const { return m_heading; }
    ParticularsGrid* fg() const { return m_fg; }
    RichTextBox* Description() const { return m_description; }
    OpinionPage* opinion() const { return m_opinion; }
    FeeBillPage* feeBill() const { return m_feeBill; }
    PhotoTab* photoTab() const { return m_photoTab; }

    // The help topic of a page; none for the photo page, which keeps the one before.
    static std::optional<int> helpTopic(int page);
    // The default text a new report's description starts with.
    static QString defaultDescription();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildContinuePage();
    void Form_Load();
    void Init_Report();
    void Open_Report();
    void Load_Report();
    void Set_Caption();
    void C1Tab1_Click(int page);
    void setBusy(bool busy);
    QString gridRowText(int gridRow) const;
    // The save (TheftOpinionSave.cpp).
    void Save_Report();

    ReportHeadingLine* m_heading;
    QTabWidget* m_tabs;
    OpinionPage* m_opinion;
    ParticularsGrid* m_fg;
    RichTextBox* m_description;
    FeeBillPage* m_feeBill;
    PhotoTab* m_photoTab;

    ReportRecords m_records{{{QStringLiteral("Pol"), QStringLiteral("PolicyMaster")},
                             {QStringLiteral("Tho"), QStringLiteral("TheftOpinion")}}};
    qint32 m_transactionno = 0; // a proposal until a new report is first saved
    int m_headingCode = 0;      // the heading of the number's prefix
    bool m_isNewReport = true;
    bool m_busy = false;
    int m_proposedReportNo = 0;
    QString m_proposedReportText;
};

} // namespace vesk
