#include "motor/MotorReport.h"

#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentPage.h"
#include "assessment/AssessmentTaxes.h"
#include "assessment/BillCheckTaxes.h"
#include "assessment/TaxStore.h"
#include "common/RowWrite.h"
#include "motor/MotorMode.h"

#include <QCheckBox>

// The taxes of a motor report at its load and its save.
namespace vesk {

void MotorReport::Init_Taxes()
{
    m_taxKinds = TaxStore::taxKinds();
    m_assessmentTaxRows = m_taxKinds;
    m_taxesInit = true;
    m_billCheckTaxes->Load_TaxMaster(m_taxKinds);
    if (m_assessment)
        initAssessmentTaxes();
}

void MotorReport::initAssessmentTaxes()
{
    m_assessment->taxes().Load_TaxMaster(m_taxKinds);
    m_assessment->taxes().Init_GridTax(m_taxKinds);
}

void MotorReport::Save_FinalTaxes(bool firstSave)
{
    if (!MotorMode::isFinal(m_policycode))
        return;
    Recordset& page2 = m_records.RsFinalPage2;
    // An assessment not made shows the stored box.
    updateRow(page2, [&] {
        if (m_assessment)
            page2.setValue(QStringLiteral("Addtax"), m_assessment->Addtax()->isChecked());
        page2.setValue(QStringLiteral("AddtaxFbc"), m_billCheckTaxes->AddtaxFbc()->isChecked());
    });
    if (!firstSave)
        return;
    // Typed while the report was new: stored now, under the number just taken.
    m_assessment->addLess().Save_AddLessSet();
    m_assessment->taxes().Save_AssTax();
    m_billCheckTaxes->Store_FbcTax();
}

} // namespace vesk
