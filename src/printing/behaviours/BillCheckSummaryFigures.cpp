/*
 * Turns a report's stored bill check into the values of its summary sections. Formatting the
 * Heading part does all the reading: it gathers buckets, rates, percentages and add/less sums into
 * one input, computes the totals, composes the tax sentence and hands the painting lines to the
 * split. The other parts and formatSplit() only write out what the heading left in the members, so
 * they show an earlier report's figures if they run without it. The helpers above the class decide
 * which columns a row fills and how the charged taxes are worded.
 */
#include "printing/behaviours/BillCheckSummaryFigures.h"

#include "assessment/TaxStore.h"
#include "billcheck/BillCheckAddLess.h"
#include "billcheck/BillCheckStore.h"
#include "common/AmountInWords.h"
#include "platform/core/NumberText.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/behaviours/FieldValues.h"
#include "totals/PaintRates.h"
#include "totals/PaintStore.h"
#include "totals/TotalsFigures.h"
#include "totals/TotalsRates.h"

#include <cmath>

namespace vesk {

namespace {

using Totals = BillCheckTotals;

// In Part order from PartsRow on. The constructor joins a row name and a class name into an object
// name, such as BcDep and Metal into BcDepMetal.
const char* const rowNames[] = {"BcParts", "BcLabour", "BcDep", "BcShare", "BcTotal"};
// The position is the column number that classAmount() and rowShowsColumn() work with, so a change
// of order here has to be made in both.
const char* const classNames[] = {"Estimate", "Glass", "Metal", "Rubber", "Fibre", "Labour"};

// Column numbers are positions in classNames; 5, the last, is labour and falls to the default.
double classAmount(const ClassAmounts& a, int column)
{
    switch (column) {
    case 0:
        return a.estimate;
    case 1:
        return a.glass;
    case 2:
        return a.metal;
    case 3:
        return a.rubber;
    case 4:
        return a.fibre;
    default:
        return a.labour;
    }
}

// Which columns a row shows, as the Summary page: depreciation only on metal, rubber and
// fibre, the insured's share on every class but the estimate.
bool rowShowsColumn(int row, int column)
{
    // Columns 2 to 4 are metal, rubber and fibre in classNames.
    if (row == Totals::DepreciationRow)
        return column >= 2 && column <= 4;
    // Only the insured's share drops column 0, the estimate; rows other than this and depreciation
    // fill all six.
    return row != Totals::InsuredShareRow || column != 0;
}

// A rate as the tax grid shows it.
double shownRate(double rate)
{
    // The rate is narrowed to float and read back from its text, so both the printed percentages
    // and the split's rates rest on the single-precision figure.
    return leadingNumber(singleText(float(rate)));
}

QString percentText(double rate)
{
    return QString::number(shownRate(rate), 'f', 2) + u'%';
}

// Gives an empty text when both rates are 0, which the caller takes as nothing charged. For a
// description "VAT", rates 12.5 and 0 give "VAT 12.50%", and 12 and 2 give "VAT 12.00% + 2.00%". A
// first rate of 0 is still written when the second is not 0.
QString chargedText(const QString& description, double first, double second)
{
    if (first == 0 && second == 0)
        return {};
    // Collapsing the spaces also lets descriptions that differ only in spacing yield equal texts,
    // which taxText() then lists once.
    QString text = description.simplified() + u' ' + percentText(first);
    if (second != 0)
        text += QStringLiteral(" + ") + percentText(second);
    return text;
}

// What the taxes were charged on: each line's tax kind with the rates taken on it (labour's
// first rate is the report's service tax on labour), and the painting tax on painting labour.
struct ChargedTaxes
{
    QList<TaxRow> set;          // the report's bill-check set
    // Borrowed from the caller. taxText() moves it to its end, so it can be walked only once.
    Recordset* lines = nullptr; // groupcode, TaxType, Tax1, Tax2, TaxDescription of the lines
    double serviceTaxLab = 0;
    double paintingTax = 0;
    bool paintingLabour = false;
    // With painting split the labour figure is the summary's net labour charges, taxed by the
    // split whether or not taxes are applied.
    bool split = false;
    PaintRates splitRates;
    // Borrowed too, and must be set whenever split is true, because splitTaxes() dereferences it
    // without a check.
    const PaintingSummary::Lines* summary = nullptr;
};

// True when at least one of the given lines has an assessed amount. The numbers are indexes from
// 0, one less than the line numbers in the split's fields.
bool anyCharged(const PaintingSummary::Lines& summary, std::initializer_list<int> lines)
{
    for (const int line : lines)
        if (summary[std::size_t(line)].assessed != 0)
            return true;
    return false;
}

// The split's taxes, in the order of its lines: service tax, VAT on material, painting tax.
QStringList splitTaxes(const ChargedTaxes& charged)
{
    const PaintingSummary::Lines& summary = *charged.summary;
    const PaintRates& rates = charged.splitRates;
    QStringList taxes;
    if (rates.serviceTax != 0 && anyCharged(summary, {0, 6, 14}))
        taxes << chargedText(QStringLiteral("Service tax on labour"), rates.serviceTax, 0);
    if (anyCharged(summary, {2, 10}))
        taxes << chargedText(QStringLiteral("VAT on painting material"), rates.vat, 0);
    if (anyCharged(summary, {7, 15}))
        taxes << chargedText(QStringLiteral("Painting tax on painting labour"), rates.paintingTax, 0);
    return taxes;
}

// The taxes some line or the painting rule charged, or that none are added.
QString taxText(bool applyTax, const ChargedTaxes& charged)
{
    QStringList taxes;
    // Keeps the first appearance of each text, so lines charged alike are named once and the order
    // of the query is kept.
    const auto add = [&taxes](const QString& text) {
        if (!text.isEmpty() && !taxes.contains(text))
            taxes << text;
    };
    // While taxes are not applied the lines are not walked at all, and only the split can still
    // name a tax.
    for (Recordset& lines = *charged.lines; applyTax && !lines.eof(); lines.moveNext()) {
        const qint32 type = qint32(recordNumber(lines, QStringLiteral("TaxType")));
        QString description = lines.text(QStringLiteral("TaxDescription"));
        // The report's own set overrides the description stored on the line; a type the set lacks
        // keeps the line's text.
        for (const TaxRow& tax : charged.set)
            if (tax.taxType == type)
                description = tax.description;
        const bool labour = recordNumber(lines, QStringLiteral("groupcode")) == 2;
        // With a split, labour's taxes come from splitTaxes() below, so naming the line's tax as
        // well would list labour twice.
        if (labour && charged.split)
            continue;
        if (description.trimmed().isEmpty())
            description = labour ? QStringLiteral("Tax on labour") : QStringLiteral("Tax on parts");
        // Labour takes its first rate from the report's service tax and not from its own Tax1, but
        // its second rate from Tax2 like any other line.
        add(chargedText(description, labour ? charged.serviceTaxLab : recordNumber(lines, QStringLiteral("Tax1")),
                        recordNumber(lines, QStringLiteral("Tax2"))));
    }
    // Stands outside the applyTax test on purpose of the rule on split: the split's taxes are
    // listed even when the lines' taxes are not applied.
    if (charged.split)
        for (const QString& text : splitTaxes(charged))
            add(text);
    else if (applyTax && charged.paintingLabour)
        add(chargedText(QStringLiteral("Painting tax on painting labour"), charged.paintingTax, 0));
    if (taxes.isEmpty())
        return QStringLiteral("No tax is added to the parts and labour.");
    return QStringLiteral("Taxes added: ") + taxes.join(QStringLiteral(", ")) + u'.';
}

// The Summary page's rates: rows 1, 3 and 4 of the bill-check tax grid, which holds the
// stored set in its order.
PaintRates paintRatesOf(const QList<TaxRow>& set)
{
    // Rows count from 1, and a row beyond the set gives 0. With three rows stored, rate(4) is 0
    // and the other two are read. The results fill PaintRates by position.
    const auto rate = [&set](int row) { return row <= set.size() ? shownRate(set.at(row - 1).tax1) : 0.0; };
    return {rate(1), rate(3), rate(4)};
}

} // namespace

BillCheckSummaryFigures::BillCheckSummaryFigures(const report::Report& layout, const QString& subreport,
                                                 const Sections& sections)
    : m_transactionno(layout.object(subreport, QStringLiteral("BcTransactionno"))),
      m_taxes(layout.object(subreport, QStringLiteral("BcTaxes"))),
      m_beforeAddLess(layout.object(subreport, QStringLiteral("BcBeforeAddLess"))),
      m_net(layout.object(subreport, QStringLiteral("BcNet"))),
      m_netInWords(layout.object(subreport, QStringLiteral("BcNetInWords"))),
      m_splitSection(PaintingSplitFigures::sectionName(subreport, QStringLiteral("BcPaintSplitSection"))),
      m_split(layout, subreport, QStringLiteral("BcPaintSplitSection"), PaintingSplitFigures::Columns::AssessedOnly)
{
    // Section names carry the subreport as a prefix, built the same way as in
    // PaintingSplitFigures::sectionName(), while objects are looked up with the subreport as an
    // argument.
    const QString prefix = subreport.isEmpty() ? QString() : subreport + u'_';
    for (int part = 0; part < PartCount; ++part)
        m_sections[std::size_t(part)] = &layout.section(prefix + sections[std::size_t(part)]);
    // Needs m_sections filled by the loop above. m_sections is indexed by Part itself and m_rows
    // from PartsRow, so LabourRow is at 2 in the first and at 1 in the second.
    for (int row = PartsRow; row <= TotalRow; ++row) {
        Row& r = m_rows[std::size_t(row - PartsRow)];
        r.section = m_sections[std::size_t(row)];
        const QString name = QString::fromLatin1(rowNames[row - PartsRow]);
        for (const char* column : classNames)
            r.amounts.push_back(&layout.object(subreport, name + QLatin1String(column)));
        // Only the parts and labour rows have a caption; the others keep a null pointer, which
        // format() tests.
        if (row <= LabourRow)
            r.caption = &layout.object(subreport, name + QStringLiteral("Caption"));
    }
}

void BillCheckSummaryFigures::formatSplit() const
{
    m_split.format();
}

void BillCheckSummaryFigures::format(Part part)
{
    if (part == Heading) {
        // Drops the previous report's totals before the early return below, since the members
        // outlive one report.
        m_totals = BillCheckTotals{};
        // Tested first because amountValue() raises on Null. Here a Null means there is nothing to
        // print, so the sections and the split are hidden instead.
        if (m_transactionno.value().isNull()) {
            for (report::ReportSection* section : m_sections)
                section->setSuppress(true);
            m_split.show({}, {});
            return;
        }
        const qint32 transactionno = qint32(amountValue(m_transactionno.value()));
        Recordset policy, finalSheet2;
        RssetopenReadOnly(policy, QStringLiteral("SELECT * FROM PolicyMaster WHERE Transactionno = ?"), {transactionno});
        RssetopenReadOnly(finalSheet2, QStringLiteral("SELECT * FROM FinalSheet2 WHERE Transactionno = ?"),
                          {transactionno});
        // Without a FinalSheet2 row taxes count as not applied, and AddtaxFbc is not looked at.
        const bool stored = finalSheet2.recordCount() > 0 && !finalSheet2.eof();
        const QList<TaxRow> taxes = TaxStore::billcheckSet(transactionno);
        BillCheckTotalsInput in;
        in.buckets = BillCheckStore::buckets(transactionno);
        in.serviceTaxLab = recordNumber(finalSheet2, QStringLiteral("ServiceTaxLab"));
        in.paintingTax = recordNumber(finalSheet2, QStringLiteral("VATonpainting"));
        in.applyTax = stored && boolFromStored(finalSheet2.value(QStringLiteral("AddtaxFbc")));
        in.intDep = int(recordNumber(finalSheet2, QStringLiteral("intdep")));
        // A report with no stored percentages goes on with default ones.
        in.percent = PaintStore::loadPercentages(PaintSheet::BillCheck, transactionno).value_or(PaintPercentages{});
        in.paintRates = paintRatesOf(taxes);
        const SignedSums::AddLess addLess = BillCheckAddLess::storedSums(policy, finalSheet2);
        in.less = addLess.less;
        in.add = addLess.add;
        in.takeEstimates(transactionno);
        m_totals = BillCheckTotals::compute(in);
        m_applyTax = in.applyTax;
        Recordset lines;
        // DISTINCT leaves one row for each combination of tax and rates, however many lines share
        // it. The ordering fixes the order of the taxes in the sentence.
        RssetopenReadOnly(lines,
                          QStringLiteral("SELECT DISTINCT groupcode, TaxType, Tax1, Tax2, TaxDescription FROM FinalBillcheck "
                                         "WHERE Transactionno = ? ORDER BY groupcode, TaxType"),
                          {transactionno});
        ChargedTaxes charged;
        charged.set = taxes;
        charged.lines = &lines;
        charged.serviceTaxLab = in.serviceTaxLab;
        charged.paintingTax = in.paintingTax;
        // One painting bucket with labour is enough for the painting tax to be named.
        for (const AmountBucket& b : in.buckets)
            charged.paintingLabour = charged.paintingLabour || (b.painting && b.amounts.labour != 0);
        charged.split = in.percent.paintingSplit();
        charged.splitRates = in.paintRates;
        // Points into m_totals, so it is set after compute() has filled it.
        charged.summary = &m_totals.painting;
        m_taxText = taxText(in.applyTax, charged);
        // Sets all sections alike. The row parts decide again for themselves when their turn
        // comes.
        for (report::ReportSection* section : m_sections)
            section->setSuppress(!m_totals.hasLines);
        // Without bill-check lines the split gets empty ones, whose zero net labour makes show()
        // hide its section.
        m_split.show(m_totals.hasLines ? m_totals.painting : PaintingSummary::Lines{}, in.percent);
        return;
    }
    if (part <= TotalRow) {
        // For DepreciationRow, which is 3, row is 3 for the totals and for rowShowsColumn(), while
        // the index into m_rows is 2.
        const int row = part - PartsRow + 1; // the totals' rows count from 1
        Row& r = m_rows[std::size_t(part - PartsRow)];
        // A row needs both bill-check lines in the report and its own rowShown mark.
        r.section->setSuppress(!m_totals.hasLines || !m_totals.rowShown[std::size_t(row)]);
        const ClassAmounts& amounts = m_totals.sum[std::size_t(row)];
        // A column the row does not show gets an empty value and not 0, which also clears what an
        // earlier report left there.
        for (int column = 0; column < int(r.amounts.size()); ++column)
            r.amounts[std::size_t(column)]->setValue(rowShowsColumn(row, column) ? QVariant(classAmount(amounts, column))
                                                                                 : QVariant());
        if (r.caption)
            r.caption->setValue(part == PartsRow ? (m_applyTax ? QStringLiteral("Spares with taxes") : QStringLiteral("Spares"))
                                                 : (m_applyTax ? QStringLiteral("Labour with taxes")
                                                               : QStringLiteral("Labour")));
        return;
    }
    if (part == Taxes) {
        m_taxes.setValue(m_taxText);
        return;
    }
    // Only Net reaches this point. Each line up to the insured's share goes in with the sign
    // lineAdds() gives it: with 1000 and 500 adding and 200 not, the result is 1300. Rounding
    // waits until the sum is complete.
    double beforeAddLess = 0;
    for (int line = Totals::PartsLine; line <= Totals::InsuredShareLine; ++line)
        beforeAddLess += Totals::lineAdds(line) ? m_totals.line[std::size_t(line)] : -m_totals.line[std::size_t(line)];
    m_beforeAddLess.setValue(roundHalfEven(beforeAddLess, 2));
    m_net.setValue(m_totals.grandTotal);
    // Made from the same amount as the figure above, so the words and the number cannot differ.
    m_netInWords.setValue(AmountInWords(m_totals.grandTotal));
}

} // namespace vesk
