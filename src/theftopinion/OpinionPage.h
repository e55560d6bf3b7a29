#pragma once

#include "theftopinion/MarketValueParagraph.h"

#include <QWidget>
#include <functional>

class QLineEdit;

namespace vesk {

class RichTextBox;

// The first page of the theft-opinion window: the opinion about the market value with the
// assessed amount, the remark and the enclosures. Entering an empty opinion composes its
// opening paragraph from the particulars; a click in the remark or the enclosures of a report
// not yet saved reminds the user to save it first.
class OpinionPage : public QWidget
{
    Q_OBJECT

public:
    struct Host
    {
        std::function<bool()> isNewReport;
        std::function<MarketValueParagraph::Values()> paragraphValues;
    };

    explicit OpinionPage(QWidget* parent = nullptr);

    void setHost(Host host) { m_host = std::move(host); }

    RichTextBox* AboutOpinion() const { return m_aboutOpinion; }
    QLineEdit* rstxt() const { return m_amount; }
    RichTextBox* Remark() const { return m_remark; }
    RichTextBox* Enclose() const { return m_enclose; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void composeParagraph();
    void remindToSave();

    Host m_host;
    RichTextBox* m_aboutOpinion;
    QLineEdit* m_amount;
    RichTextBox* m_remark;
    RichTextBox* m_enclose;
};

} // namespace vesk
