#pragma once

#include <QComboBox>

namespace vesk {

// The heading a report is saved under (fgheadinglist): one entry per PolicyHeading row of
// the window's kind, showing one of its names, with its PolicyCode as the entry's key. The
// number prefix of a new report does not follow the choice.
class HeadingChooser : public QComboBox
{
    Q_OBJECT

public:
    // The heading's name an entry shows.
    enum class Shown { SaveRs, PolicyType };

    explicit HeadingChooser(Shown shown, QWidget* parent = nullptr);

    // The headings of the kind (PolicyHeading.Shiftto), in table order.
    void Fill_HeadingList(const QString& kind);
    // The kind's first heading; a kind without headings raises 3021.
    void Set_DefaultHeading();
    // A saved report's heading; one missing from the list (another kind's, or gone) is
    // added with its name, or an empty name, so that the report keeps it.
    void Show_ReportHeading(int policyCode);

    // The chosen heading's PolicyCode; 0 for none.
    int policyCode() const;

private:
    QString m_shownField;
};

} // namespace vesk
