#include "assessment/AssessmentPage.h"

#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentController.h"
#include "assessment/AssessmentHost.h"
#include "assessment/AssessmentSettings.h"
#include "assessment/AssessmentTaxes.h"
#include "assessment/FullScreenCommand.h"
#include "common/GuardedStep.h"
#include "masters/AssMntgrp.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/HintLabel.h"
#include "textservices/RtfFieldConvention.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

QWidget* emptyPage(QWidget* parent, const QString& name)
{
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    return page;
}

} // namespace

AssessmentPage::AssessmentPage(AssessmentHost& host, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
    , m_grid(new VeskGrid(this))
    , m_mesg(new HintLabel(this))
    , m_cellValue(new QLineEdit(this))
    , m_descrip(new RichTextBox(m_grid))
    , m_find(new QComboBox(this))
    , m_progress(new QProgressBar(this))
    , m_rowDel(new QPushButton(QStringLiteral("&Delete Row"), this))
    , m_groups(new QPushButton(QStringLiteral("Assessment Group"), this))
    , m_fullScreen(new QPushButton(QStringLiteral("&View Full Screen"), this))
    , m_option2(new QRadioButton(QStringLiteral("Assessment"), this))
    , m_addandumrs(new QRadioButton(QStringLiteral("Addendum"), this))
    , m_textsLayout(nullptr)
    , m_addedumNote(new RichTextBox(this))
    , m_subTabs(new QTabWidget(this))
    , m_settings(new AssessmentSettings(this))
    , m_addLess(new AddLessGrid(host, this))
    , m_sheet(nullptr)
    , m_taxes(nullptr)
{
    setObjectName(QStringLiteral("AssessmentPage"));
    m_grid->setObjectName(QStringLiteral("AssessmentGrid"));
    m_mesg->setObjectName(QStringLiteral("Mesg"));
    m_cellValue->setObjectName(QStringLiteral("Cellvalue1"));
    m_cellValue->setReadOnly(true);
    m_descrip->setObjectName(QStringLiteral("Descrip"));
    m_find->setObjectName(QStringLiteral("AssFind"));
    m_find->setEditable(true);
    m_find->setInsertPolicy(QComboBox::NoInsert);
    m_find->setMinimumWidth(220);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_rowDel->setObjectName(QStringLiteral("CmdRowDel"));
    m_groups->setObjectName(QStringLiteral("Command1"));
    m_fullScreen->setObjectName(QStringLiteral("CmdFullScreen"));
    m_option2->setObjectName(QStringLiteral("Option2"));
    m_addandumrs->setObjectName(QStringLiteral("Addandumrs"));
    m_option2->setChecked(true);
    auto* sheets = new QButtonGroup(this);
    sheets->addButton(m_option2);
    sheets->addButton(m_addandumrs);
    m_addedumNote->setObjectName(QStringLiteral("AddedumNote"));
    m_addedumNote->hide();
    RtfFieldConvention::attach(m_addedumNote);
    m_subTabs->setObjectName(QStringLiteral("C1Tab2"));
    auto* addLessTax = new QWidget(m_subTabs);
    addLessTax->setObjectName(QStringLiteral("AddLessTaxPage"));
    m_subTabs->addTab(addLessTax, QStringLiteral("Add/Less /Tax"));
    m_subTabs->addTab(m_settings, QStringLiteral("Settings"));
    m_subTabs->addTab(emptyPage(m_subTabs, QStringLiteral("SummaryPage")), QStringLiteral("Summary"));
    m_subTabs->addTab(emptyPage(m_subTabs, QStringLiteral("PaintingPage")), QStringLiteral("Painting Calc."));

    AssessmentControls controls;
    controls.grid = m_grid;
    controls.mesg = m_mesg;
    controls.cellValue = m_cellValue;
    controls.descrip = m_descrip;
    controls.find = m_find;
    controls.progress = m_progress;
    controls.deleteRow = m_rowDel;
    m_sheet = new AssessmentController(controls, host, *m_settings, this);
    m_taxes = new AssessmentTaxes(host, *m_sheet, addLessTax);
    auto* addLessTaxLayout = new QHBoxLayout(addLessTax);
    addLessTaxLayout->setContentsMargins(4, 4, 4, 4);
    addLessTaxLayout->addWidget(m_addLess, 1);
    addLessTaxLayout->addWidget(m_taxes, 1);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(m_option2);
    top->addWidget(m_addandumrs);
    top->addSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(m_find);
    top->addWidget(m_progress, 1);
    top->addStretch();
    top->addWidget(m_rowDel);
    top->addWidget(m_groups);
    top->addWidget(m_fullScreen);

    auto* hint = new QHBoxLayout;
    hint->addWidget(m_mesg, 1);
    hint->addWidget(m_cellValue, 2);

    auto* texts = new QWidget(this);
    m_textsLayout = new QVBoxLayout(texts);
    m_textsLayout->setContentsMargins(0, 0, 0, 0);
    m_textsLayout->addWidget(m_addedumNote);

    auto* bottom = new QSplitter(Qt::Horizontal, this);
    m_bottom = bottom;
    bottom->addWidget(texts);
    bottom->addWidget(m_subTabs);
    bottom->setStretchFactor(0, 1);
    bottom->setStretchFactor(1, 1);

    auto* split = new QSplitter(Qt::Vertical, this);
    m_split = split;
    split->addWidget(m_grid);
    split->addWidget(bottom);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addLayout(hint);
    layout->addWidget(split, 1);

    connect(m_addandumrs, &QRadioButton::clicked, this, [this] {
        runGuarded(QStringLiteral("VESK ERROR"), this, [this] { m_sheet->setAddendum(true); });
    });
    connect(m_option2, &QRadioButton::clicked, this, [this] {
        runGuarded(QStringLiteral("VESK ERROR"), this, [this] { m_sheet->setAddendum(false); });
    });
    connect(m_sheet, &AssessmentController::addendumChanged, this, [this](bool addendum) { showSheetTexts(addendum); });
    connect(m_groups, &QPushButton::clicked, this, [this] {
        AssMntgrp groups(this);
        groups.exec();
    });
    connect(m_fullScreen, &QPushButton::clicked, this, [this] {
        runGuarded(QStringLiteral("VESK ERROR"), this, [this] { CmdFullScreen_Click(m_host, *m_sheet, taxApplied(), this); });
    });
    connect(m_subTabs, &QTabWidget::currentChanged, this, &AssessmentPage::fitSubTab);
    connect(m_subTabs, &QTabWidget::tabBarClicked, this, [this](int index) {
        runGuarded(QStringLiteral("VESK ERROR"), this, [&] { C1Tab2_Click(index); });
    });
}

VeskGrid* AssessmentPage::Fgtax() const
{
    return m_taxes->Fgtax();
}

QCheckBox* AssessmentPage::Addtax() const
{
    return m_taxes->Addtax();
}

void AssessmentPage::setHeadingBox(QWidget* box)
{
    m_headingBox = box;
    m_textsLayout->insertWidget(0, box);
    showSheetTexts(m_sheet->isAddendum());
}

void AssessmentPage::setSubTabPage(SubTab tab, QWidget* page)
{
    QWidget* old = m_subTabs->widget(tab);
    if (old == page)
        return;
    const int current = m_subTabs->currentIndex();
    const QString caption = m_subTabs->tabText(tab);
    m_subTabs->removeTab(tab);
    m_subTabs->insertTab(tab, page, caption);
    m_subTabs->setCurrentIndex(current);
    delete old;
}

void AssessmentPage::showSheetTexts(bool addendum)
{
    if (m_headingBox)
        m_headingBox->setVisible(!addendum);
    m_addedumNote->setVisible(addendum);
}

bool AssessmentPage::taxApplied() const
{
    return Addtax()->isChecked();
}

// The summary and painting grids need room to be read at a glance: their sub-tab takes at least
// half the height and three quarters of the width; the user's own larger split stays.
void AssessmentPage::fitSubTab(int index)
{
    if (index != Summary && index != PaintingCalc)
        return;
    QList<int> heights = m_split->sizes();
    const int height = heights.value(0) + heights.value(1);
    if (heights.size() == 2 && heights[1] < height / 2) {
        heights = {height - height / 2, height / 2};
        m_split->setSizes(heights);
    }
    QList<int> widths = m_bottom->sizes();
    const int width = widths.value(0) + widths.value(1);
    if (widths.size() == 2 && widths[1] < width * 3 / 4) {
        widths = {width - width * 3 / 4, width * 3 / 4};
        m_bottom->setSizes(widths);
    }
}

void AssessmentPage::C1Tab2_Click(int index)
{
    if (index == Summary)
        m_host.fillTotals();
}

} // namespace vesk
