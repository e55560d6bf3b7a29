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
#include "platform/ui/FirstFieldFocus.h"
#include "platform/ui/HintLabel.h"
#include "textservices/RtfFieldConvention.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vesk {

namespace {

QWidget* emptyPage(QWidget* parent, const QString& name)
{
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    return page;
}

// A sub-tab page that scrolls where the sub-tabs are low, so that it does not take the sheet's room.
QWidget* scrolling(QWidget* page, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(page->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes past the frame to the page's fields
    scroll->setWidget(page);
    return scroll;
}

// The item search, its box made with it, so that the box stands in the Tab order where the
// search does.
QComboBox* searchBox(QWidget* parent)
{
    auto* find = new QComboBox(parent);
    find->setEditable(true);
    return find;
}

// The widgets under a container that Tab stops at, in their order in the window's chain.
QList<QWidget*> tabStops(QWidget* container)
{
    QList<QWidget*> stops;
    QWidget* window = container->window();
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (container->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            stops << w;
    return stops;
}

} // namespace

AssessmentPage::AssessmentPage(AssessmentHost& host, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
    , m_grid(new VeskGrid(this))
    , m_mesg(new HintLabel(this))
    , m_cellValue(new QLineEdit(this))
    , m_descrip(new RichTextBox(m_grid))
    , m_find(searchBox(this))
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
    , m_addLess(nullptr)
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
    m_find->setInsertPolicy(QComboBox::NoInsert);
    m_find->setMinimumWidth(150);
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
    RtfFieldOptions noteOptions;
    noteOptions.tabMovesOn = true;
    RtfFieldConvention::attach(m_addedumNote, noteOptions);
    m_subTabs->setObjectName(QStringLiteral("C1Tab2"));
    auto* addLessTax = new QWidget(m_subTabs);
    addLessTax->setObjectName(QStringLiteral("AddLessTaxPage"));
    m_subTabs->addTab(addLessTax, QStringLiteral("Add/Less /Tax"));
    m_subTabs->addTab(scrolling(m_settings, m_subTabs), QStringLiteral("Settings"));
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
    // Made on their page in the order Tab takes them, so that the page's first field is the
    // add/less grid.
    m_addLess = new AddLessGrid(host, addLessTax);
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
    top->addWidget(m_find, 1);
    top->addWidget(m_progress, 1);
    top->addStretch();
    top->addWidget(m_rowDel);
    top->addWidget(m_groups);
    top->addWidget(m_fullScreen);

    auto* hint = new QHBoxLayout;
    hint->addWidget(m_mesg, 1);
    hint->addWidget(m_cellValue, 2);
    m_top = top;
    m_hintRow = hint;

    auto* texts = new QWidget(this);
    m_textsLayout = new QVBoxLayout(texts);
    m_textsLayout->setContentsMargins(0, 0, 0, 0);
    m_textsLayout->addWidget(m_addedumNote);

    // The sub-tabs stand at the left, so that their strip stays in place as the split follows
    // the sub-tab shown.
    auto* bottom = new QSplitter(Qt::Horizontal, this);
    m_bottom = bottom;
    bottom->addWidget(m_subTabs);
    bottom->addWidget(texts);
    bottom->setStretchFactor(0, 1);
    bottom->setStretchFactor(1, 1);

    auto* split = new QSplitter(Qt::Vertical, this);
    m_split = split;
    split->addWidget(m_grid);
    split->addWidget(bottom);
    // The sheet takes every line of height the texts and sub-tabs below it can spare.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setChildrenCollapsible(false);
    split->setSizes({1 << 20, 1});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addLayout(hint);
    layout->addWidget(split, 1);

    orderBottomTabs();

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
        subTabClicked(index);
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
    orderBottomTabs();
}

void AssessmentPage::setSubTabPage(SubTab tab, QWidget* page)
{
    QWidget* old = m_subTabs->widget(tab);
    if (old == page || (qobject_cast<QScrollArea*>(old) && qobject_cast<QScrollArea*>(old)->widget() == page))
        return;
    const int current = m_subTabs->currentIndex();
    const QString caption = m_subTabs->tabText(tab);
    m_subTabs->removeTab(tab);
    m_subTabs->insertTab(tab, tab == PaintingCalc ? scrolling(page, m_subTabs) : page, caption);
    // A summary whose figures need more room asks for it again.
    if (tab == Summary)
        page->installEventFilter(this);
    m_subTabs->setCurrentIndex(current);
    delete old;
    orderBottomTabs();
}

// Tab goes from the sub-tabs' strip through the page shown, then on to the heading box (or the
// addendum's note) beside it, pages and box set in later as well.
void AssessmentPage::orderBottomTabs()
{
    QList<QWidget*> order;
    for (int i = 0; i < m_subTabs->count(); ++i)
        order << tabStops(m_subTabs->widget(i));
    order << tabStops(m_bottom->widget(1));
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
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

// The summary and painting grids need room to be read at a glance: their sub-tab takes the height
// that shows their page (at most half) and the width that shows their columns whole (all of it
// where that is less); the user's own larger split stays.
void AssessmentPage::fitSubTab(int index)
{
    QList<int> widths = m_bottom->sizes();
    const int width = widths.value(0) + widths.value(1);
    if (index != Summary && index != PaintingCalc) {
        // The heading box beside the other sub-tabs comes back when a summary took its width.
        const int texts = m_bottom->widget(1)->minimumSizeHint().width();
        if (widths.size() == 2 && widths[1] < texts && width > 2 * texts)
            m_bottom->setSizes({width - width / 4, width / 4});
        return;
    }
    QWidget* page = m_subTabs->widget(index);
    const QSize around(std::max(0, m_subTabs->width() - page->width()), std::max(0, m_subTabs->height() - page->height()));
    const QSize wanted = page->sizeHint() + around;
    QList<int> heights = m_split->sizes();
    const int height = heights.value(0) + heights.value(1);
    const int low = std::min(height / 2, wanted.height());
    if (heights.size() == 2 && heights[1] < low) {
        heights = {height - low, low};
        m_split->setSizes(heights);
    }
    // Room for the grids' upright scroll bars besides.
    const int wide =
        std::min(width, std::max(width * 3 / 4, wanted.width() + 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    if (widths.size() == 2 && widths[0] < wide) {
        // The heading box gives way entirely where what is left of it would be too narrow.
        const int texts = width - wide < m_bottom->widget(1)->minimumSizeHint().width() ? 0 : width - wide;
        widths = {width - texts, texts};
        m_bottom->setSizes(widths);
    }
}

bool AssessmentPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && watched == m_subTabs->currentWidget())
        fitSubTab(m_subTabs->currentIndex());
    return QWidget::eventFilter(watched, event);
}

void AssessmentPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeHints();
}

// The key hint and the echo of the current cell join the row above where it has room for them,
// so that the sheet gains their line.
void AssessmentPage::placeHints()
{
    constexpr int HintsRoom = 320;
    const int above = m_hintsAbove ? m_top->sizeHint().width() - m_mesg->sizeHint().width() - m_cellValue->sizeHint().width()
                                   : m_top->sizeHint().width();
    const bool fits = width() >= above + HintsRoom;
    if (fits == m_hintsAbove)
        return;
    m_hintsAbove = fits;
    m_top->removeWidget(m_mesg);
    m_top->removeWidget(m_cellValue);
    m_hintRow->removeWidget(m_mesg);
    m_hintRow->removeWidget(m_cellValue);
    QHBoxLayout* into = fits ? m_top : m_hintRow;
    const int at = fits ? m_top->indexOf(m_progress) + 1 : 0;
    into->insertWidget(at, m_mesg, 1);
    into->insertWidget(at + 1, m_cellValue, 2);
}

// A sub-tab clicked shows its page with the keyboard in it: where it was on the page (given back
// as the page is shown), else in its first typing field. A page without one leaves the keyboard.
void AssessmentPage::subTabClicked(int index)
{
    if (index < 0 || index >= m_subTabs->count() || index == m_subTabs->currentIndex() ||
        !m_subTabs->isTabEnabled(index))
        return;
    m_subTabs->setCurrentIndex(index);
    QWidget* page = m_subTabs->widget(index);
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus->window() != window() || (page->isAncestorOf(focus) && FirstFieldFocus::isField(*focus))))
        return;
    if (QWidget* first = FirstFieldFocus::firstTypingField(*page))
        first->setFocus(Qt::TabFocusReason);
}

void AssessmentPage::C1Tab2_Click(int index)
{
    if (index == Summary)
        m_host.fillTotals();
}

} // namespace vesk
