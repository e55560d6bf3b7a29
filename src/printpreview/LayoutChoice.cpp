/*
 * Translates what a user picks in a preview's format lists into a layout name, and builds the
 * selection text for a report or letter. Each list is a fixed table of caption and layout name.
 * Report and shared lists are searched by caption, bill-check and fee-bill lists by position, so
 * for the latter the order of the rows counts as much as their content. Anything that does not
 * match gives an empty name.
 */
#include "printpreview/LayoutChoice.h"

#include <utility>
#include <vector>

namespace vesk {

namespace {

using Entries = std::vector<std::pair<const char*, const char*>>;

// Captions are search keys as well as display text, so their spelling matters: "IRDA Standerd
// Format1" is found here, while the spot list has "IRDA Standard Format1".
const Entries& finalEntries()
{
    // Built on the first call and kept for the program's life, so the reference returned stays
    // valid.
    static const Entries entries = {
        {"Gujrat Format", "MotorFinalReportGujrat1"},
        {"IRDA Standerd Format1", "MotorFinalReportIRDA1"},
        {"IRDA Standerd Format2", "MotorFinalReportIRDA2"},
        {"IRDA Standerd Format3", "MotorFinalReportIRDA3"},
        {"HUB System Report", "MotorFinalHUBSystem"},
        {"TATA AIG", "TATAAIG"},
        {"Classic 5 Legal", "MotorFinalReportClassic5_L"},
        {"Classic 5 A4", "MotorFinalReportClassic5_A4"},
        {"Classic 6", "MotorFinalReportClassic6"},
        {"Standard Report1", "PaintingFinalReportIRDA1"},
        {"Standard Report2", "PaintingFinalReportIRDA2"},
    };
    return entries;
}

const Entries& spotEntries()
{
    static const Entries entries = {
        {"Gujrat Format1", "MotorSpotReportGujrat1"},
        {"Gujrat Format2", "MotorSpotReportGujrat2"},
        {"IRDA Standard Format1", "MotorSpotReportIRDA1"},
        {"IRDA Standard Format2", "MotorSpotReportIRDA2"},
        {"HUB System Report", "MotorSpotHUBSystem"},
        {"Classic 5", "MotorSpotReportClassic5"},
        {"Classic 6", "MotorSpotReportClassic6"},
        {"Classic 7", "MotorSpotReportClassic7"},
    };
    return entries;
}

// The position in this table is the index billCheckLayout takes. "Banglore Maruti Claim" holds
// index 2, so "Classic 3" is index 3 and opens BillCheckForma3. A row put in the middle would
// shift every index after it, including defaults stored as numbers.
const Entries& billCheckList()
{
    static const Entries entries = {
        {"Classic 1", "BillCheckFormat1"},
        {"Classic 2", "BillCheckFormat2"},
        {"Banglore Maruti Claim", "BillcheckNewMaruti"},
        {"Classic 3", "BillCheckForma3"},
        {"Classic 4", "BillCheckFormat4"},
        {"Classic 5", "BillCheckFormat5"},
        {"Classic 6", "BillCheckFormat6"},
        {"Classic 7", "BillCheckFormat7"},
        {"Classic 8", "BillCheckFormat8"},
        {"Standard 1", "PaintBillCheckFormat1"},
        {"Standard 2", "PaintBillCheckFormat2"},
    };
    return entries;
}

// Chosen by position too: index 0 is Billreport and index 4 is BillReport5.
const Entries& feeBillList()
{
    static const Entries entries = {
        {"Classic 1", "Billreport"}, {"Classic 2", "BillReport2"}, {"Classic 3", "Billreport3"},
        {"Classic 4", "BillReport4"}, {"Classic 5", "BillReport5"},
    };
    return entries;
}

// The fee-bill layouts appear here again as "Format 1" to "Format 5", since this list is searched
// by caption. A fee-bill layout that is renamed has to change in both tables.
const Entries& sharedList()
{
    static const Entries entries = {
        {"Reinspection Format1", "reinspection"}, {"Reinspection Format2", "Reinspection2"},
        {"Reinspection Format3", "Reinspection3"}, {"Reinspection Format4", "Reinspection4"},
        {"Format 1", "Billreport"}, {"Format 2", "BillReport2"}, {"Format 3", "Billreport3"},
        {"Format 4", "BillReport4"}, {"Format 5", "BillReport5"},
    };
    return entries;
}

QStringList captions(const Entries& entries)
{
    QStringList list;
    for (const auto& entry : entries)
        list << QString::fromLatin1(entry.first);
    return list;
}

// The comparison respects case and spaces, and the first match wins.
QString byCaption(const Entries& entries, const QString& caption)
{
    for (const auto& entry : entries)
        if (caption == QLatin1String(entry.first))
            return QString::fromLatin1(entry.second);
    return {};
}

QString byIndex(const Entries& entries, int index)
{
    // The size is cast to int so that a negative index is compared as negative. The -1 that
    // storedIndex gives for unreadable text therefore ends in an empty name.
    if (index < 0 || index >= int(entries.size()))
        return {};
    return QString::fromLatin1(entries[size_t(index)].second);
}

} // namespace

QStringList LayoutChoice::reportEntries(bool finalKind)
{
    return captions(finalKind ? finalEntries() : spotEntries());
}

QStringList LayoutChoice::billCheckEntries()
{
    return captions(billCheckList());
}

QStringList LayoutChoice::feeBillEntries()
{
    return captions(feeBillList());
}

QString LayoutChoice::reportLayout(bool finalKind, const QString& entry)
{
    return byCaption(finalKind ? finalEntries() : spotEntries(), entry);
}

QString LayoutChoice::billCheckLayout(int index)
{
    return byIndex(billCheckList(), index);
}

QString LayoutChoice::feeBillLayout(int index)
{
    return byIndex(feeBillList(), index);
}

QString LayoutChoice::sharedLayout(const QString& caption)
{
    return byCaption(sharedList(), caption);
}

QString LayoutChoice::reportSelection(qint32 transactionno)
{
    // Transaction 42 gives " {PolicyMaster.Transactionno} =42", with the leading space and none
    // after the equals sign.
    return QStringLiteral(" {PolicyMaster.Transactionno} =") + QString::number(transactionno);
}

QString LayoutChoice::letterSelection(qint32 letterId)
{
    return QStringLiteral(" {LetterAtch.LeterId} =") + QString::number(letterId);
}

int LayoutChoice::storedIndex(const QVariant& stored)
{
    if (stored.isNull())
        return 0;
    bool ok = false;
    // Spaces around the number are dropped, so " 3 " gives 3. Empty text, "2.5" or a number too
    // large for int fails to convert and gives -1. The index is not checked against a list here;
    // byIndex does that.
    const int index = stored.toString().trimmed().toInt(&ok);
    return ok ? index : -1;
}

} // namespace vesk
