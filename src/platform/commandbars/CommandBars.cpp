/*
 * Holds a window's ribbon, named bars and key bindings, and turns what happens to them into
 * signals. Commands, whether from a shortcut, a control or a bare id, leave through executed;
 * updateAll asks for each control's state through updateRequested. Changes of look emit
 * layoutChanged. The layout itself is written and read by CommandBarsState, with the file
 * functions wrapped around it.
 */
#include "platform/commandbars/CommandBars.h"

#include "platform/commandbars/CommandBarsState.h"

#include <QFile>
#include <QShortcut>
#include <QWidget>

namespace vesk {

CommandBars::CommandBars(QWidget* host)
    : QObject(host), m_host(host),
      m_customize(new CommandBar(CommandBar::Kind::ToolBar, QStringLiteral("Customize"), this, this))
{
}

CommandBars::~CommandBars() = default;

RibbonBar* CommandBars::addRibbonBar(const QString& title)
{
    // A window has one ribbon; pointers to the old one, its tabs and its groups end here.
    delete m_ribbon;
    m_ribbon = new RibbonBar(title, this, this);
    return m_ribbon;
}

CommandBar* CommandBars::addCommandBar(const QString& name, CommandBar::Kind kind)
{
    auto* bar = new CommandBar(kind, name, this, this);
    m_bars.append(bar);
    return bar;
}

CommandBar* CommandBars::commandBar(const QString& name) const
{
    for (CommandBar* b : m_bars)
        if (b->title() == name)
            return b;
    return nullptr;
}

void CommandBars::clear()
{
    delete m_ribbon;
    // Reset because updateAll and a later addRibbonBar look at this pointer. Key bindings outlive
    // clear().
    m_ribbon = nullptr;
    qDeleteAll(m_bars);
    m_bars.clear();
    Q_EMIT layoutChanged();
}

void CommandBars::addKeyBinding(const QKeySequence& keys, int id)
{
    // The control belongs to this object and serves every press of the keys, so listeners get the
    // same pointer each time.
    auto* control = new CommandControl(ControlKind::Button, id, QString(), this, this);
    auto* shortcut = new QShortcut(keys, m_host);
    // The keys work wherever the focus is in the host's window, not only on the host itself.
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, control] { execute(control); });
    m_bindings.append({shortcut, control});
}

void CommandBars::execute(CommandControl* control)
{
    Q_EMIT executed(control);
}

void CommandBars::execute(int id)
{
    // This control lives only until the signal returns: listeners must be connected directly and
    // must not keep the pointer.
    CommandControl control(ControlKind::Button, id, QString(), this);
    Q_EMIT executed(&control);
}

void CommandBars::update(CommandControl* control)
{
    Q_EMIT updateRequested(control);
}

namespace {

void updateBar(CommandBars* bars, const CommandBar* bar)
{
    // The live list is walked, so a listener of updateRequested must not add or remove controls of
    // the bar being updated.
    for (CommandControl* c : bar->controls()) {
        bars->update(c);
        if (c->commandBar())
            updateBar(bars, c->commandBar());
    }
}

} // namespace

void CommandBars::updateAll()
{
    if (m_ribbon) {
        updateBar(this, m_ribbon->systemMenu());
        for (RibbonTab* t : m_ribbon->tabs())
            for (RibbonGroup* g : t->groups()) {
                // A group is itself walked as a bar; its option button is asked for separately,
                // and only when shown.
                updateBar(this, g);
                if (g->showOptionButton())
                    update(g->optionButton());
            }
        updateBar(this, m_ribbon->tabRowControls());
        updateBar(this, m_ribbon->quickAccess());
    }
    for (CommandBar* b : m_bars)
        updateBar(this, b);
}

void CommandBars::customize()
{
    Q_EMIT customization();
}

void CommandBars::setRightToLeft(bool on)
{
    m_rightToLeft = on;
    if (m_host)
        m_host->setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight);
}

void CommandBars::setFontHeight(int height)
{
    // Emits layoutChanged even when the height is the same as before.
    m_fontHeight = height;
    Q_EMIT layoutChanged();
}

void CommandBars::recalcLayout()
{
    Q_EMIT layoutChanged();
}

QString CommandBars::saveState() const
{
    return CommandBarsState::write(*this);
}

bool CommandBars::loadState(const QString& xml)
{
    if (!CommandBarsState::read(*this, xml))
        return false;
    // Listeners hear of a new layout only when the state was read successfully.
    Q_EMIT layoutChanged();
    return true;
}

bool CommandBars::saveStateToFile(const QString& path) const
{
    const QByteArray state = saveState().toUtf8();
    // A file that holds the layout already is left as it is: rewritten, it would be emptied
    // and flushed to the disk anew at every start.
    QFile file(path);
    // Sizes are compared first, in UTF-8 bytes, so a file of another length is not read at all.
    if (file.size() == state.size() && file.open(QIODevice::ReadOnly) && file.readAll() == state)
        return true;
    // A file left open for reading by the comparison could not be opened again for writing.
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A partial write counts as failure, though the old content is gone by then.
    return file.write(state) == state.size();
}

bool CommandBars::loadStateFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // False means either that the file could not be opened or that its state was refused.
    return loadState(QString::fromUtf8(file.readAll()));
}

} // namespace vesk
