#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace vesk {

// Which layout each entry of the preview windows' format lists opens, and the selections
// that restrict a layout to the report printed.
class LayoutChoice
{
public:
    // The motor preview's report list: final entries for a heading of kind "MOT", spot otherwise.
    static QStringList reportEntries(bool finalKind);
    static QStringList billCheckEntries();
    static QStringList feeBillEntries();

    // The layout of a report-list entry, compared exactly; empty when none matches.
    static QString reportLayout(bool finalKind, const QString& entry);
    // The bill-check and fee-bill layouts by list index; empty outside the list.
    static QString billCheckLayout(int index);
    static QString feeBillLayout(int index);
    static QString letterLayout() { return QStringLiteral("AttachLetter"); }

    // The shared preview's list: "Reinspection Format1".. and "Format 1"..; empty for any other.
    static QString sharedLayout(const QString& caption);

    // " {PolicyMaster.Transactionno} =" and the number; " {LetterAtch.LeterId} =" and the id.
    static QString reportSelection(qint32 transactionno);
    static QString letterSelection(qint32 letterId);

    // A stored default as a list index: Null gives 0, a text that is not a whole number -1.
    static int storedIndex(const QVariant& stored);
};

} // namespace vesk
