/*
 * Builds the letterhead window, loads the stored texts into it and writes them back on request.
 * Ribbon controls, key bindings, the mini toolbar and the clipboard keys caught in the event
 * filter pass through the command bars, whose signal ends in execute(); there a command changes
 * the look of the bars, acts on the window, or goes to the shared rich-text code. The target of a
 * formatting command is the global CurRichText, accepted only when it lies in this window. The
 * seven boxes keep one index order through building, loading, saving and tabbing, so those parts
 * must change together.
 */
#include "settings/ReportHed.h"
#include "platform/core/NumberText.h"

#include "common/FieldSize.h"
#include "common/GuardedStep.h"
#include "platform/commandbars/BarLook.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/CommandBarsGlobalSettings.h"
#include "platform/commandbars/MenuBuilder.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/commandbars/StatusBar.h"
#include "platform/core/Log.h"
#include "platform/core/ProgramFolder.h"
#include "platform/richtext/RichTextBox.h"
#include "settings/EditorClipboard.h"
#include "settings/EditorCommandIds.h"
#include "settings/EditorRibbon.h"
#include "textservices/CurRichText.h"
#include "textservices/MiniToolBar.h"
#include "textservices/RichTextCommandIds.h"
#include "textservices/RichTextCommands.h"
#include "textservices/RtfContextMenus.h"
#include "textservices/RtfFieldConvention.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vesk {

using namespace EditorCmd;

namespace {

// The editor's formatting ids and the shared rich-text command of the same meaning.
const QHash<int, int>& sharedCommandOf()
{
    // Only the ids listed here reach the rich-text code. A new formatting command needs an entry,
    // otherwise execute() drops it and the mini toolbar handler ignores it.
    static const QHash<int, int> map{
        {Bold, RichTextCommand::Bold},
        {Italic, RichTextCommand::Italic},
        {Underline, RichTextCommand::Underline},
        {FontName, RichTextCommand::FontName},
        {FontSize, RichTextCommand::FontSize},
        {AlignLeft, RichTextCommand::AlignLeft},
        {AlignCenter, RichTextCommand::AlignCenter},
        {AlignRight, RichTextCommand::AlignRight},
        {FontColor, RichTextCommand::FontColor},
    };
    return map;
}

int editorCommandOf(int sharedId)
{
    // Searches the table by value, which costs little with so few entries; 0 means the editor has
    // no command for this shared id.
    return sharedCommandOf().key(sharedId, 0);
}

QString sizeText(double points)
{
    // Four significant digits keep half sizes: 10.5 gives "10.5" and 12 gives "12". Zero or less
    // gives an empty text.
    return points > 0 ? QString::number(points, 'g', 4) : QString();
}

RichTextBox* newBox(const QString& name, QWidget* parent)
{
    auto* box = new RichTextBox(parent);
    box->setObjectName(name);
    box->setMinimumHeight(90);
    return box;
}

QWidget* labelled(const QString& label, QWidget* field, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(new QLabel(label, w));
    // Adding the field to this layout also makes w its parent, so a box created under the tab
    // widget moves onto its page here.
    v->addWidget(field, 1);
    return w;
}

} // namespace

ReportHed::ReportHed(QWidget* parent)
    : QDialog(parent), m_bars(new CommandBars(this)), m_statusBar(new StatusBar(this))
{
    setObjectName(QStringLiteral("ReportHed"));
    setWindowTitle(QStringLiteral("Report Header Footer"));
    setModal(true);
    resize(980, 660);
    // The client area comes first: the next line needs the tabs, and loadLetterhead at the end
    // needs the boxes and fields.
    buildClient();
    m_tabs->setCurrentIndex(0);

    // The control travels with its id because execute() reads the combo text or the colour from
    // it.
    connect(m_bars, &CommandBars::executed, this, [this](CommandControl* c) { execute(c->id(), c); });
    connect(m_bars, &CommandBars::updateRequested, this, &ReportHed::updateControl);
    Load_EditorIcons(*m_bars);
    Create_EditorRibbon(*m_bars);
    m_ribbon = new RibbonWidget(m_bars, this);
    m_ribbon->setStyleName(CommandBarsGlobalSettings::instance().styleName());
    Show_EditorStatusBar(*m_bars, m_statusBar);
    m_fontHeights = {0, 11, 13, 16, 0};
    m_bars->addKeyBinding(QKeySequence(Qt::CTRL | Qt::Key_S), Save);
    m_bars->addKeyBinding(QKeySequence(Qt::CTRL | Qt::Key_X), Cut);
    m_bars->addKeyBinding(QKeySequence(Qt::CTRL | Qt::Key_C), Copy);
    m_bars->addKeyBinding(QKeySequence(Qt::CTRL | Qt::Key_V), Paste);
    Create_EditorContextMenus(*m_bars);
    m_miniBar = new MiniToolBar(this);
    m_miniBar->setHandler([this](int id, const QVariant& value) {
        // The mini toolbar speaks in shared ids; they are turned into the editor's own so that its
        // commands take the same path as the ribbon's.
        const int own = editorCommandOf(id);
        if (!own)
            return;
        // A temporary control that only carries the value. It lives on the stack, so whoever
        // handles the command must not keep the pointer after the call.
        CommandControl carrier(ControlKind::Button, own, QString(), m_bars);
        // A plain string also counts as convertible to QColor, so the id test is what keeps a font
        // name or size from being read as a colour.
        if (value.canConvert<QColor>() && own == FontColor)
            carrier.setColor(value.value<QColor>());
        else
            carrier.setText(value.toString());
        m_bars->execute(&carrier);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_ribbon);
    layout->addWidget(m_picClient, 1);
    layout->addWidget(m_statusBar);

    loadLetterhead();
}

ReportHed::~ReportHed()
{
    // The bar layout goes to the program's own settings; nothing reads it back.
    const QString path = barLayoutPath();
    // mkpath also succeeds when the folder is already there. If it cannot be made, the layout is
    // simply not written and the window closes as usual.
    if (QDir().mkpath(QFileInfo(path).absolutePath()))
        m_bars->saveStateToFile(path);
}

QString ReportHed::barLayoutPath()
{
    return settingsPath(QStringLiteral("ReportHedLayout.xml"));
}

void ReportHed::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_bars->updateAll();
}

// Creates the fields and the three pages and fixes which box sits where: 0 to 2 on the first page,
// 3 and 4 on the second, 5 and 6 on the third. focusNextPrevChild() holds the same split in its
// own table.
void ReportHed::buildClient()
{
    m_picClient = new QWidget(this);
    m_picClient->setObjectName(QStringLiteral("picClient"));
    auto* client = new QVBoxLayout(m_picClient);
    client->setContentsMargins(8, 8, 8, 4);

    m_company = new QLineEdit(m_picClient);
    m_company->setObjectName(QStringLiteral("VMCompanyname"));
    limitToField(*m_company, QStringLiteral("TitelMaster"), QStringLiteral("CompanyName"));
    m_licence = new QLineEdit(m_picClient);
    m_licence->setObjectName(QStringLiteral("Text1"));
    limitToField(*m_licence, QStringLiteral("TitelMaster"), QStringLiteral("licence"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Software Heading"), m_picClient));
    top->addWidget(m_company, 3);
    top->addSpacing(16);
    top->addWidget(new QLabel(QStringLiteral("IRDA Licence Number"), m_picClient));
    top->addWidget(m_licence, 2);
    client->addLayout(top);

    m_tabs = new QTabWidget(m_picClient);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    client->addWidget(m_tabs, 1);
    const char* names[] = {"FirstLine", "Headerleft", "HeaderRight",    "HeaderPage2",
                           "Footer",    "FooterBill", "FooterBillRight"};
    // The tab widget is only a first parent; labelled() moves each box to its page later.
    for (int i = 0; i < 7; ++i)
        m_boxes[i] = newBox(QString::fromLatin1(names[i]), m_tabs);

    auto* first = new QWidget(m_tabs);
    auto* fv = new QVBoxLayout(first);
    fv->addWidget(labelled(QStringLiteral("Report First Page Heading "), m_boxes[0], first), 1);
    auto* frame = new QGroupBox(first);
    auto* fh = new QHBoxLayout(frame);
    m_option1 = new QRadioButton(QStringLiteral("Half left and right heading"), frame);
    m_option1->setObjectName(QStringLiteral("Option1"));
    m_lodGraphic = new QRadioButton(QStringLiteral("Merge left and right heading"), frame);
    m_lodGraphic->setObjectName(QStringLiteral("LodGraphic"));
    // Both buttons have the frame as parent, which makes them exclusive: checking one clears the
    // other. This choice stands when no letterhead can be loaded.
    m_lodGraphic->setChecked(true);
    fh->addWidget(m_option1);
    fh->addStretch();
    fh->addWidget(m_lodGraphic);
    fv->addWidget(frame);
    auto* sides = new QHBoxLayout;
    sides->addWidget(labelled(QStringLiteral("Left Heading"), m_boxes[1], first));
    sides->addWidget(labelled(QStringLiteral("Right Heading"), m_boxes[2], first));
    fv->addLayout(sides, 2);
    m_tabs->addTab(first, QStringLiteral("Report Header"));

    auto* cont = new QWidget(m_tabs);
    auto* cv = new QVBoxLayout(cont);
    cv->addWidget(labelled(QStringLiteral("Continuation Page Heading "), m_boxes[3], cont));
    cv->addWidget(labelled(QStringLiteral("Report Footer"), m_boxes[4], cont));
    m_tabs->addTab(cont, QStringLiteral("Continue Page Header"));

    auto* bill = new QWidget(m_tabs);
    bill->setObjectName(QStringLiteral("BillFooterPage"));
    auto* bv = new QVBoxLayout(bill);
    auto* billCaption = new QLabel(QStringLiteral("Bill Footer"), bill);
    QFont bold = billCaption->font();
    bold.setBold(true);
    billCaption->setFont(bold);
    bv->addWidget(billCaption);
    auto* billSides = new QHBoxLayout;
    billSides->addWidget(labelled(QStringLiteral("Bill footer Left"), m_boxes[5], bill));
    billSides->addWidget(labelled(QStringLiteral("Bill footer Right"), m_boxes[6], bill));
    bv->addLayout(billSides, 1);
    m_tabs->addTab(bill, QStringLiteral("Bill Footer"));

    // Tab goes down the pages as they stand: the first heading, its choice, the two sides.
    setTabOrder(m_boxes[0], m_option1);
    setTabOrder(m_option1, m_lodGraphic);
    setTabOrder(m_lodGraphic, m_boxes[1]);
    // Links 1 to 2, 2 to 3 and so on up to 5 to 6; the bound on i + 1 keeps the last step inside
    // the array.
    for (int i = 1; i + 1 < 7; ++i)
        setTabOrder(m_boxes[i], m_boxes[i + 1]);

    RtfFieldOptions rtf; // F2 without history, no F5 default text
    rtf.tabMovesOn = true;
    for (RichTextBox* box : m_boxes) {
        RtfFieldConvention::attach(box, rtf);
        // Installed after the convention, so this window's menus come first.
        box->viewport()->installEventFilter(this);
        // Key presses arrive at the box itself and mouse events at its viewport, so both need the
        // filter.
        box->installEventFilter(this);
    }
    // The two line edits are watched as well, so that Ctrl+X, Ctrl+C and Ctrl+V in them run the
    // editor's commands and typing hides the mini toolbar.
    m_company->installEventFilter(this);
    m_licence->installEventFilter(this);
}

void ReportHed::loadLetterhead()
{
    // From here on a failing step is skipped; its error goes to the log.
    bool noLetterhead = false;
    runLogged(lcUi(), QStringLiteral("Letterhead load"), [&] {
        if (!m_store.open()) {
            noLetterhead = true;
            return;
        }
        // If a step from here on throws, the fields already filled keep the loaded text and the
        // others stay as they were built.
        const Letterhead l = m_store.read();
        for (int i = 0; i < 7; ++i)
            m_boxes[i]->setTextRtf(l.blocks[i]);
        (l.lodGraphic ? m_lodGraphic : m_option1)->setChecked(true);
        m_company->setText(l.companyName);
        m_licence->setText(l.licence);
    });
    // Only an open() that returns false stops here. After a logged error the flag is still false,
    // so a box is chosen and focused all the same.
    if (noLetterhead)
        return;
    RichTextBox* right = m_boxes[2];
    right->moveCursor(QTextCursor::End);
    right->setFocus();
    // Set by hand because the window is not shown yet while the constructor runs; formatting
    // commands thus have a target before the user enters a box.
    CurRichText = right;
}

// Gathers all the fields afresh, whichever page is showing, so a save replaces the whole
// letterhead and not just the block last edited. The window stays open afterwards.
void ReportHed::saveLetterhead()
{
    Letterhead l;
    for (int i = 0; i < 7; ++i)
        l.blocks[i] = m_boxes[i]->textRtf();
    l.companyName = m_company->text();
    l.licence = m_licence->text();
    l.lodGraphic = m_lodGraphic->isChecked();
    runGuarded(QStringLiteral("Save Error"), this, [&] { m_store.save(l); });
}

RichTextBox* ReportHed::currentBox() const
{
    // CurRichText is shared by the whole program and may point to a box of another window. Without
    // the window test a command given here could change text there.
    RichTextBox* box = CurRichText;
    return box && box->window() == this ? box : nullptr;
}

QWidget* ReportHed::editingControl() const
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this) {
        // Comparing with the two known fields leaves out other line edits of the window, such as
        // one inside a ribbon combo box.
        if (qobject_cast<QLineEdit*>(focus) && (focus == m_company || focus == m_licence))
            return focus;
        if (auto* box = qobject_cast<RichTextBox*>(focus))
            return box;
    }
    // With the focus elsewhere, for instance on the ribbon, the last current box is still the
    // target. The result is null when that box belongs to another window.
    return currentBox();
}


// Tries three groups in turn: commands for the look of the bars, commands of the window and the
// clipboard, and last the formatting commands of the shared table. An id found in none of them
// does nothing.
void ReportHed::execute(int id, const CommandControl* control)
{
    // A failing command is skipped; its error goes to the log.
    runLogged(lcUi(), QStringLiteral("Letterhead command %1").arg(id), [&] {
        // Animation is kept out on purpose: it then matches no case below and has no shared
        // command, so it ends without effect.
        if (BarLook::isLookCommand(id) && id != Animation) {
            BarLook::execute(*m_bars, m_ribbon, id, const_cast<CommandControl*>(control), m_fontHeights,
                             programPath(QStringLiteral("Styles")));
            if (BarLook::isStyleCommand(id)) {
                m_picClient->update();
                update();
            }
            return;
        }
        switch (id) {
        case Save:
            saveLetterhead();
            return;
        // Closes without asking; edits that were not saved before are dropped.
        case Close:
            reject();
            return;
        case Cut:
            EditorClipboard::cut(editingControl());
            return;
        case Copy:
            EditorClipboard::copy(editingControl());
            return;
        case Paste:
            EditorClipboard::paste(editingControl());
            return;
        case Customize:
            m_bars->customize();
            return;
        default:
            break;
        }
        // The shared call below is given no box, so currentBox() has to confirm first that the
        // current one lies in this window.
        const int shared = sharedCommandOf().value(id, 0);
        if (!shared || !currentBox())
            return; // nothing to act on
        // Stays an invalid value when the command came without a control, which suits commands
        // such as Bold that need none.
        QVariant value;
        if (control && id == FontColor)
            value = control->color();
        else if (control)
            value = control->text();
        // Checked before the call because the size can be typed freely: "12" goes on, while an
        // empty text, 0 or a negative number ends here. The text itself is passed on, not the
        // parsed number.
        if (id == FontSize) {
            const std::optional<double> size = numberOfText(value.toString());
            if (!size || *size <= 0)
                return; // a size that is no number changes nothing
        }
        executeRichTextCommand(shared, value);
    });
}

// Brings one control in line with the current selection whenever the bars ask for it. With no
// current box the format buttons show unchecked and the font combos keep their last text.
void ReportHed::updateControl(CommandControl* control)
{
    const int id = control->id();
    // Ticks for look commands are settled here. Animation must get past this line, since its own
    // case below both ticks and disables it.
    if (id != Animation && BarLook::updateTick(*m_bars, control, m_fontHeights))
        return;
    RichTextBox* box = currentBox();
    switch (id) {
    // Both need a selection in the control the clipboard would act on, which may be one of the
    // line edits. Paste has no case, so its enabled state is left alone.
    case Cut:
    case Copy:
        control->setEnabled(EditorClipboard::hasSelection(editingControl()));
        return;
    case Bold:
        control->setChecked(box && box->selBold());
        return;
    case Italic:
        control->setChecked(box && box->selItalic());
        return;
    case Underline:
        control->setChecked(box && box->selUnderline());
        return;
    case FontName:
    case FontSize:
        if (box && control->kind() == ControlKind::ComboBox) {
            QWidget* shown = m_ribbon ? m_ribbon->controlWidget(id) : nullptr;
            QWidget* focus = QApplication::focusWidget();
            // Covers the combo itself and the line edit inside it. Without this return an update
            // would overwrite a half-typed font name or size.
            if (shown && focus && (shown == focus || shown->isAncestorOf(focus)))
                return; // the user is typing in it
            const QString text = id == FontName ? box->selFontName() : sizeText(box->selFontSize());
            if (control->text() != text)
                control->setText(text);
        }
        return;
    case FontColor:
        if (control->kind() == ControlKind::ColorPopup) {
            const QColor color = box ? box->selColor() : QColor();
            // An invalid colour, or no box at all, is shown as black so that the popup has a
            // definite colour.
            control->setColor(color.isValid() ? color : QColor(Qt::black));
        }
        return;
    case AlignLeft:
        // The alignment is a set of flags, so each button tests its own bit; justified text lights
        // none of the three.
        control->setChecked(box && (box->selAlignment() & Qt::AlignLeft));
        return;
    case AlignCenter:
        control->setChecked(box && (box->selAlignment() & Qt::AlignHCenter));
        return;
    case AlignRight:
        control->setChecked(box && (box->selAlignment() & Qt::AlignRight));
        return;
    case Animation:
        // Shown for its state; it has no action in this window.
        BarLook::updateTick(*m_bars, control, m_fontHeights);
        control->setEnabled(false);
        return;
    case DateSetting:
        control->setEnabled(false); // the regional settings have no counterpart here
        return;
    case ClipboardOption:
    case FontOption:
        control->setEnabled(false); // the group launchers carry no command
        return;
    case 0:
        if (control->kind() == ControlKind::Button)
            control->setEnabled(false); // "Auto" and "More Colors..." carry no command
        return;
    default:
        return;
    }
}

// Takes 1 for the left and 2 for the right mouse button. A right click brings up the mini toolbar
// and the context menu together; a left click brings up the toolbar alone, and only over a
// selection.
void ReportHed::showMenus(int button)
{
    // The main window's mini toolbar may have answered the same mouse-up; this window's own
    // bars take its place.
    if (RtfContextMenus* shared = RtfContextMenus::instance())
        shared->hideMiniToolBar();
    const QPoint pos = QCursor::pos();
    if (button == 2) {
        m_miniBar->popupAt(pos);
        showContextMenu(m_bars->commandBar(QStringLiteral("Context Menu")), pos, this);
    } else if (button == 1) {
        if (RichTextBox* box = currentBox(); box && box->selLength() >= 1)
            m_miniBar->popupAt(pos);
    }
}

bool ReportHed::focusNextPrevChild(bool next)
{
    // Tab goes on from a page's last box to the next page's first, Shift+Tab back: the boxes'
    // one order runs across the three pages.
    constexpr int pageOf[7] = {0, 0, 0, 1, 1, 2, 2};
    for (int i = 0; i < 7; ++i) {
        const int to = next ? i + 1 : i - 1;
        // Tab in box 2 gives to = 3, page 0 to page 1, and is handled here. Tab in box 0 gives 1
        // on the same page, and Tab in box 6 gives 7; both go to the base class. The range test
        // must stand before pageOf[to] is read.
        if (!m_boxes[i]->hasFocus() || to < 0 || to > 6 || pageOf[to] == pageOf[i])
            continue;
        // The page has to be turned first, as a box on a hidden page cannot take the focus.
        m_tabs->setCurrentIndex(pageOf[to]);
        m_boxes[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QDialog::focusNextPrevChild(next);
}

bool ReportHed::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        m_miniBar->hide();
        auto* key = static_cast<QKeyEvent*>(event);
        // Compares the whole modifier set, so Ctrl+Shift+V, for example, is left to the control.
        if (key->modifiers() == Qt::ControlModifier) {
            // The editor's own clipboard commands, not the control's.
            const int id = key->key() == Qt::Key_X   ? Cut
                           : key->key() == Qt::Key_C ? Copy
                           : key->key() == Qt::Key_V ? Paste
                                                     : 0;
            if (id) {
                // Goes through the bars so that the command ends in execute() like a click on the
                // ribbon. Returning true then keeps the control from cutting or pasting a second
                // time.
                m_bars->execute(id);
                return true;
            }
        }
        break;
    }
    case QEvent::MouseButtonPress:
        m_miniBar->hide();
        break;
    case QEvent::MouseButtonRelease: {
        // A viewport's parent is its box, while the parent of a box or a line edit is not one, so
        // this test singles out the viewports.
        if (!qobject_cast<RichTextBox*>(watched->parent()))
            break; // only a box's viewport
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::RightButton) {
            showMenus(2);
            return true;
        }
        // Put off until the event loop runs again, so that the box has handled the release and its
        // selection is final when showMenus() measures it. The event itself still reaches the box.
        if (button == Qt::LeftButton)
            QTimer::singleShot(0, this, [this] { showMenus(1); });
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vesk
