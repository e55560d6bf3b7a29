#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace vesk {

// What the motor report's print sets on the shared layouts before the preview opens, and
// the questions it asks; apart from the window so that tests reach it. Layouts the catalog
// does not hold are skipped.
class PrintPreparation
{
public:
    // The final layouts that carry IsLossHide, and the spot layouts whose spot-damage lines
    // are Section14 (MotorSpotHUBSystem's are Section4), in the order they are set.
    static const QStringList& finalLayouts();
    static const QStringList& spotLayouts();

    static void setLossHide(bool hide);
    static void setSpotSections(bool hasSpotLines);

    // The policy-period confirmations, in the order asked: accident before the policy start,
    // then accident after the policy end. A date that is missing skips its check.
    static QStringList dateQuestions(const QDate& policyStart, const QDate& policyEnd, const QDate& accident);

    // The make/model notice is due for a model key of 0 (none for a missing one).
    static bool modelMissing(const std::optional<qint32>& modlno);

    // The letter label's caption as a letter id: 0 unless it is a whole number in range.
    static qint32 letterId(const QString& caption);

    static const QString UnsavedMessage; // "3704 - Please Save Report First ! "
    static const QString ModelMessage;
    static const QString ModelTitle;
    static const QString ErrorTitle; // "Error print "
};

} // namespace vesk
