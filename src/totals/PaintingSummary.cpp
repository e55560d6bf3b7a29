/*
 * Turns labour buckets into the eighteen summary lines, once for the assessed and once for the
 * estimated amounts. compute gathers the buckets of group 2 into a Side per amount column, column
 * expands a Side to eighteen raw values through two calls of split, and compute then rounds them
 * into a copy of designed. Values are addressed by index, one below the line number, so the order
 * in designed, the offsets passed to split and the caption updates must change together.
 */
#include "totals/PaintingSummary.h"

#include "platform/core/NumberText.h"

namespace vesk::PaintingSummary {

namespace {

struct Side
{
    double other = 0;
    double painting = 0;
    double denting = 0;
};

// The eight lines of one labour split from index first on: material, its VAT, its
// depreciation and its net; labour, its service tax, its painting tax and its total.
void split(std::array<double, LineCount>& v, std::size_t first, double labour, double materialPercent,
           double labourPercent, const PaintRates& r, int intDep)
{
    // With labour 1000, materialPercent 40, labourPercent 60, VAT 10, service tax 10, painting tax
    // 5 and intDep 50 the eight values are 400, 40, 220, 220, 600, 60, 30 and 690. Depreciation is
    // taken on material including VAT; both taxes are reckoned on the bare labour share, not on
    // each other.
    const double material = labour / 100 * materialPercent;
    const double withVat = material + material / 100 * r.vat;
    v[first] = material;
    v[first + 1] = material / 100 * r.vat;
    v[first + 2] = withVat / 100 * intDep;
    v[first + 3] = withVat - withVat / 100 * intDep;
    const double work = labour / 100 * labourPercent;
    v[first + 4] = work;
    v[first + 5] = work / 100 * r.serviceTax;
    v[first + 6] = work / 100 * r.paintingTax;
    v[first + 7] = work / 100 * r.paintingTax + (work + work / 100 * r.serviceTax);
}

// The values of lines 1 to 18 of one column from its labour sums.
std::array<double, LineCount> column(const Side& s, const PaintPercentages& p, const PaintRates& r, int intDep)
{
    std::array<double, LineCount> v{};
    v[0] = s.other + s.other / 100 * r.serviceTax;
    if (!(p.paintMaterial + p.paintLabour > 0))
        v[0] += s.painting / 100 * r.paintingTax;
    split(v, 1, s.painting, p.paintMaterial, p.paintLabour, r, intDep);
    split(v, 9, s.denting, p.dentMaterial, p.dentLabour, r, intDep);
    v[17] = v[0] + v[4] + v[8] + v[12] + v[16];
    return v;
}

QString rateText(double rate)
{
    return singleText(float(rate));
}

} // namespace

const Lines& designed()
{
    static const Lines lines{{
        {QStringLiteral("Labour Amount With TAX"), QStringLiteral("onlylabWT")},
        {QStringLiteral("Painting Material"), QStringLiteral("paintmaterial")},
        {QStringLiteral("V.A.T. On Painting Material"), QStringLiteral("vatonpaintmaterial")},
        {QStringLiteral("Less Dep."), QStringLiteral("deponpaintmaterial")},
        {QStringLiteral("Total Painting Material"), QStringLiteral("totpaintmaterial")},
        {QStringLiteral("Painting Labour"), QStringLiteral("paintlabour")},
        {QStringLiteral("Service Tax On Painting Labour"), QStringLiteral("stonpaintlabour")},
        {QStringLiteral("Painting Tax On Painting Labour"), QStringLiteral("wctonpaintlabour")},
        {QStringLiteral("Total Painting Labour"), QStringLiteral("totpaintlabour")},
        {QStringLiteral("Denting Material"), QStringLiteral("dentmaterial")},
        {QStringLiteral("V.A.T. On Denting Material"), QStringLiteral("vatondentmaterial")},
        {QStringLiteral("Less Dep."), QStringLiteral("depondentmaterial")},
        {QStringLiteral("Total Denting Material"), QStringLiteral("totdentmaterial")},
        {QStringLiteral("Denting Labour"), QStringLiteral("dentlabour")},
        {QStringLiteral("Service Tax On Denting Labour"), QStringLiteral("stondentlabour")},
        {QStringLiteral("Painting Tax On Denting Labour"), QStringLiteral("wctondentlabour")},
        {QStringLiteral("Total Denting Labour"), QStringLiteral("totdentlabour")},
        {QStringLiteral("Net Labour Charges"), QStringLiteral("netlabcharges")},
    }};
    return lines;
}

Lines compute(const std::vector<AmountBucket>& buckets, const PaintPercentages& percent, const PaintRates& rates, int intDep)
{
    const bool split = percent.splitOn();
    const bool dentSplit = percent.dentMaterial + percent.dentLabour != 0;
    Side assessed, estimated;
    for (const AmountBucket& b : buckets) {
        if (b.groupcode != 2)
            continue;
        const int code = b.subgroupcode;
        const bool painting = code == PaintingCodeMetal || code == PaintingCodePlastic;
        const bool denting = code == DentingCode;
        if (painting) {
            assessed.painting += b.amounts.labour;
            estimated.painting += b.amounts.estimate;
        } else if (denting) {
            assessed.denting += b.amounts.labour;
            estimated.denting += b.amounts.estimate;
        }
        // Painting percentages 40 and 60, denting 0, with painting 1000, denting 500 and other
        // labour 200: denting stays in other because dentSplit is false, giving 700, while the
        // 1000 goes through the painting lines.
        if (!split || (!painting && !(denting && dentSplit))) {
            assessed.other += b.amounts.labour;
            estimated.other += b.amounts.estimate;
        }
    }
    const std::array<double, LineCount> a = column(assessed, percent, rates, intDep);
    const std::array<double, LineCount> e = column(estimated, percent, rates, intDep);
    Lines lines = designed();
    for (int i = 0; i < LineCount; ++i) {
        lines[std::size_t(i)].assessed = roundHalfEven(a[std::size_t(i)], 2);
        lines[std::size_t(i)].estimated = roundHalfEven(e[std::size_t(i)], 2);
    }
    const QString dep = QStringLiteral("Less Dep. ") + QString::number(intDep) + QStringLiteral(" %");
    const auto withRate = [](const char* caption, double rate) -> QString {
        return QLatin1String(caption) + QLatin1Char(' ') + rateText(rate) + QStringLiteral(" %");
    };
    // Captions take part in the comparison of summary lines, so a changed rate makes the result
    // differ even where the amounts stay equal.
    lines[2].caption = withRate("V.A.T. On Painting Material", rates.vat);
    lines[3].caption = dep;
    lines[6].caption = withRate("Service Tax On Painting Labour", rates.serviceTax);
    lines[7].caption = withRate("Painting Tax On Painting Labour", rates.paintingTax);
    lines[10].caption = withRate("V.A.T. On Denting Material", rates.vat);
    lines[11].caption = dep;
    lines[14].caption = withRate("Service Tax On Denting Labour", rates.serviceTax);
    lines[15].caption = withRate("Painting Tax On Denting Labour", rates.paintingTax);
    return lines;
}

} // namespace vesk::PaintingSummary
