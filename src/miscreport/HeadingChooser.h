#pragma once

#include <QComboBox>

namespace vesk {

// The report heading a miscellaneous, engineering or fire report is stored under
// (fgheadinglist): the kind's PolicyHeading rows, each shown by its PolicyType and keyed by
// its PolicyCode.
class HeadingChooser : public QComboBox
{
    Q_OBJECT

public:
    explicit HeadingChooser(QWidget* parent = nullptr);

    // The headings of the kind, in the order of their keys; the first is chosen.
    void load(const QString& kind);
    // The chosen heading's PolicyCode; 0 for none.
    int policyCode() const;
    // Chooses the heading of the code; a code the list lacks chooses nothing.
    void choose(int policyCode);
};

} // namespace vesk
