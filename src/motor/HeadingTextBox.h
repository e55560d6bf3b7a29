#pragma once

#include "motor/ReportLink.h"

#include <QWidget>

namespace vesk {

class ParticularsGrid;
class Recordset;
class RichTextBox;
struct RtfFieldOptions;

// The heading text of a report's damages or assessment (SpotFinalRegister.FinalSpotHed)
// in a box of its own, with its caption above it. Each mode shows it on its own tab.
class HeadingTextBox : public QWidget
{
    Q_OBJECT

public:
    // F5 in the box edits the default `defaId`, which the fill reads first.
    HeadingTextBox(const QString& name, const QString& caption, const QString& defaId,
                   const RtfFieldOptions& options, QWidget* parent = nullptr);

    void setReport(const ReportLink& report) { m_report = report; }
    RichTextBox* box() const { return m_box; }

    // Puts the stored text into the box.
    void load();
    // What showing the tab does on a saved report: the stored text (unless the box holds
    // typing not stored yet), the default when it is empty, then the placeholders.
    void fill(const ParticularsGrid& fg);
    // Stores the box on a saved report (through the report's open SpotFinalRegister record
    // when given); a new report stores nothing.
    void store(Recordset* spotFinal = nullptr);

private:
    RichTextBox* m_box;
    QString m_defaId;
    bool m_loaded = false; // the box shows the stored heading; before, a save keeps that
    ReportLink m_report;
};

} // namespace vesk
