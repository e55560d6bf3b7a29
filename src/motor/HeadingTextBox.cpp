/*
 * Keeps the heading text of one report in a box and decides when the stored text may replace it or
 * be replaced. The document's modified flag marks typing not stored yet, and m_loaded tells
 * whether the stored text was ever read. fill loads, applies defaults and then placeholders; store
 * writes the box back and clears the flag.
 */
#include "motor/HeadingTextBox.h"

#include "common/RollbackUndo.h"
#include "motor/FinalSpotHeading.h"
#include "textservices/RichField.h"
#include "platform/richtext/RichTextBox.h"
#include "textservices/RtfTextProcedures.h"

#include <QLabel>
#include <QTextDocument>
#include <QVBoxLayout>

namespace vesk {

HeadingTextBox::HeadingTextBox(const QString& name, const QString& caption, const QString& defaId,
                               const RtfFieldOptions& options, QWidget* parent)
    : QWidget(parent), m_defaId(defaId)
{
    RtfFieldOptions withDefault = options;
    withDefault.defaId = defaId;
    m_box = makeRichField(this, name, withDefault);
    auto* label = new QLabel(caption, this);
    label->setBuddy(m_box);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(label);
    layout->addWidget(m_box);
    m_box->setFixedHeight(m_box->fontMetrics().lineSpacing() * 3 + 2 * m_box->frameWidth() + 8);
}

void HeadingTextBox::load()
{
    m_box->setTextRtf(FinalSpotHeading::read(m_report.transactionno()));
    m_loaded = true;
}

void HeadingTextBox::fill(const ParticularsGrid& fg)
{
    if (m_report.isNewReport())
        return;
    if (!m_box->document()->isModified())
        load();
    if (m_box->text().isEmpty()) {
        LoadDefaultIfEmpty(m_box, m_defaId);
        // The general heading default is the second choice; it changes nothing when the box's own
        // default has already filled it.
        if (m_defaId != FinalSpotHeading::DefaultId)
            LoadDefaultIfEmpty(m_box, FinalSpotHeading::DefaultId);
    }
    FinalSpotHeading::fillPlaceholders(m_box, FinalSpotHeading::Values::of(m_report.transactionno(), fg));
}

void HeadingTextBox::store(Recordset* spotFinal)
{
    // A box neither loaded nor typed in says nothing about the stored heading, and writing it
    // would replace that heading with an empty text.
    if (m_report.isNewReport() || (!m_loaded && !m_box->document()->isModified()))
        return;
    FinalSpotHeading::store(m_report.transactionno(), m_box->textRtf(), spotFinal);
    // An unmodified box leaves here, so a rollback does not mark it as typed in and keep fill from
    // loading the stored text.
    if (!m_box->document()->isModified())
        return;
    m_box->document()->setModified(false);
    // Not stored after all: the box keeps the text typed, not the stored one.
    undoOnRollback(m_box, [box = m_box] { box->document()->setModified(true); });
}

} // namespace vesk
