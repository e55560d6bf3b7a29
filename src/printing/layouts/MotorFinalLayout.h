#pragma once

#include "platform/reportengine/Report.h"
#include "printing/layouts/FinalLayoutRules.h"

#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace vesk {

// What every final motor layout shares with the print preparation: whether the loss-basis
// section prints. A final layout's class states its section rules with the add functions
// and then installs them: one format handler per section, running its rules' steps in the
// order they were added.
class MotorFinalLayout : public report::Report
{
public:
    using Report::Report;

    bool IsLossHide = false;

protected:
    void addSectionsToPrint(const QStringList& sections);
    void addPair(const SideBySideRule& rule);
    void addLossAndPhotos(const LossAndPhotoRule& rule);
    void addPaintingSplit(const PaintingSplitRule& rule);
    // The summary's figures from the report's totals, then its net liability in words.
    void addSummary(const AmountWordsRule& rule);
    void installRules();

private:
    std::map<QString, std::vector<std::function<void()>>> m_steps;
};

} // namespace vesk
