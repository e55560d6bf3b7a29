/*
 * Turns the bars of a window into XML text and builds them again from it. Writing walks the ribbon
 * and then the named bars, with writeBar and writeControl calling each other for drop-downs.
 * Reading mirrors this in Reader, which builds a new ribbon and new bars beside the live ones;
 * read() swaps them in only after the whole section has parsed. Both directions count drop-down
 * levels through a NestingGuard. The two sides share element and attribute names only by spelling,
 * so a name changed or added on one side needs the same change on the other.
 */
#include "platform/commandbars/CommandBarsState.h"

#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/GalleryItems.h"
#include "platform/core/Log.h"
#include "platform/core/NestingGuard.h"
#include "platform/core/VeskError.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>

namespace vesk {

namespace {

// These names are the file format: kindFromName() compares against them, so a changed string makes
// states saved earlier unreadable. A new ControlKind needs a case here and an entry in the list of
// kindFromName().
const char* kindName(ControlKind k)
{
    switch (k) {
    case ControlKind::Button:
        return "Button";
    case ControlKind::Popup:
        return "Popup";
    case ControlKind::SplitButton:
        return "SplitButton";
    case ControlKind::ComboBox:
        return "ComboBox";
    case ControlKind::Gallery:
        return "Gallery";
    case ControlKind::RadioItem:
        return "RadioItem";
    case ControlKind::ColorPopup:
        return "ColorPopup";
    case ControlKind::ColorSelector:
        return "ColorSelector";
    case ControlKind::Label:
        return "Label";
    case ControlKind::CheckBox:
        return "CheckBox";
    }
    return "Button";
}

// Tries each kind and compares its written name, case included, so the two directions cannot drift
// apart. On an unknown or missing name it answers false and leaves *kind unset, so the caller must
// test the answer before using it.
bool kindFromName(QStringView name, ControlKind* kind)
{
    for (ControlKind k : {ControlKind::Button, ControlKind::Popup, ControlKind::SplitButton, ControlKind::ComboBox,
                          ControlKind::Gallery, ControlKind::RadioItem, ControlKind::ColorPopup, ControlKind::ColorSelector,
                          ControlKind::Label, ControlKind::CheckBox}) {
        if (name == QLatin1String(kindName(k))) {
            *kind = k;
            return true;
        }
    }
    return false;
}

const char* barKindName(CommandBar::Kind k)
{
    switch (k) {
    case CommandBar::Kind::Popup:
        return "Popup";
    case CommandBar::Kind::GalleryPopup:
        return "GalleryPopup";
    case CommandBar::Kind::ToolBar:
        return "ToolBar";
    case CommandBar::Kind::ContextMenu:
        return "ContextMenu";
    case CommandBar::Kind::MiniToolBar:
        return "MiniToolBar";
    }
    return "Popup";
}

// More lenient than kindFromName(): an unknown or missing name gives a plain Popup instead of
// failing the read.
CommandBar::Kind barKindFromName(QStringView name)
{
    for (CommandBar::Kind k : {CommandBar::Kind::Popup, CommandBar::Kind::GalleryPopup, CommandBar::Kind::ToolBar,
                               CommandBar::Kind::ContextMenu, CommandBar::Kind::MiniToolBar})
        if (name == QLatin1String(barKindName(k)))
            return k;
    return CommandBar::Kind::Popup;
}

// Both guards, the writing one and the reading one, pass this same label.
const char* const dropDownLevels = "command bar drop-downs";

// Declared ahead because writeControl() and writeBar() call each other.
void writeBar(QXmlStreamWriter& w, const char* element, const CommandBar& bar, int& depth);

// depth: the drop-down levels above the control.
void writeControl(QXmlStreamWriter& w, const CommandControl& c, int& depth)
{
    w.writeStartElement(QStringLiteral("Control"));
    // The enabled and visible flags are not stored, so a control read back starts with both on, as
    // any new control does.
    w.writeAttribute(QStringLiteral("kind"), QLatin1String(kindName(c.kind())));
    w.writeAttribute(QStringLiteral("id"), QString::number(c.id()));
    w.writeAttribute(QStringLiteral("caption"), c.caption());
    // Empty texts are left out. The reader gets an empty string for a missing attribute, so the
    // value survives the round trip.
    auto opt = [&](const char* name, const QString& value) {
        if (!value.isEmpty())
            w.writeAttribute(QLatin1String(name), value);
    };
    opt("tip", c.tipText());
    opt("title", c.tooltipTitle());
    opt("keyTip", c.explicitKeyTip());
    opt("text", c.text());
    opt("category", c.category());
    if (c.color().isValid())
        w.writeAttribute(QStringLiteral("color"), c.color().name());
    // Flags are written only when on, and sizes and style only when not zero. The reader turns a
    // missing attribute into 0, which stands for off or unset: with no "checked" attribute the
    // control is read as unchecked.
    if (c.beginGroup())
        w.writeAttribute(QStringLiteral("beginGroup"), QStringLiteral("1"));
    if (c.alignRight())
        w.writeAttribute(QStringLiteral("alignRight"), QStringLiteral("1"));
    if (c.isChecked())
        w.writeAttribute(QStringLiteral("checked"), QStringLiteral("1"));
    if (c.width())
        w.writeAttribute(QStringLiteral("width"), QString::number(c.width()));
    if (c.height())
        w.writeAttribute(QStringLiteral("height"), QString::number(c.height()));
    if (c.style())
        w.writeAttribute(QStringLiteral("style"), QString::number(c.style()));
    // The gallery is a child element, so its own id, width and height do not clash with the
    // attributes of the same names on the control. All attributes of the control must be written
    // before this point, since the writer cannot add any once a child has begun.
    if (const GalleryItems* items = c.items()) {
        w.writeStartElement(QStringLiteral("Gallery"));
        w.writeAttribute(QStringLiteral("id"), QString::number(items->id()));
        w.writeAttribute(QStringLiteral("itemWidth"), QString::number(items->itemWidth()));
        w.writeAttribute(QStringLiteral("itemHeight"), QString::number(items->itemHeight()));
        w.writeAttribute(QStringLiteral("width"), QString::number(items->galleryWidth()));
        w.writeAttribute(QStringLiteral("height"), QString::number(items->galleryHeight()));
        for (const GalleryItems::Entry& e : items->entries()) {
            w.writeStartElement(e.isLabel ? QStringLiteral("Label") : QStringLiteral("Item"));
            // A label is a heading with text alone; addLabel() on the reading side takes no number
            // either.
            if (!e.isLabel)
                w.writeAttribute(QStringLiteral("number"), QString::number(e.number));
            w.writeAttribute(QStringLiteral("text"), e.text);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    if (const CommandBar* bar = c.commandBar()) {
        // The guard lives for this block only, so depth counts nested levels and not siblings: two
        // drop-downs side by side are each at level 1, while one inside the other is at level 2.
        // Going past the limit throws out of write().
        const NestingGuard level(depth, CommandBar::MaxNesting, dropDownLevels);
        writeBar(w, "DropDown", *bar, depth);
    }
    w.writeEndElement();
}

// Writes any bar under the element name the caller picks: SystemMenu, TabRow, QuickAccess, Bar or
// DropDown. The reader uses the name and kind attributes only for Bar and DropDown, because the
// other three already exist in a new ribbon and are merely filled.
void writeBar(QXmlStreamWriter& w, const char* element, const CommandBar& bar, int& depth)
{
    w.writeStartElement(QLatin1String(element));
    w.writeAttribute(QStringLiteral("name"), bar.title());
    w.writeAttribute(QStringLiteral("kind"), QLatin1String(barKindName(bar.kind())));
    w.writeAttribute(QStringLiteral("iconWidth"), QString::number(bar.iconSize().width()));
    w.writeAttribute(QStringLiteral("iconHeight"), QString::number(bar.iconSize().height()));
    if (bar.option())
        w.writeAttribute(QStringLiteral("option"), QStringLiteral("1"));
    for (const CommandControl* c : bar.controls())
        writeControl(w, *c, depth);
    w.writeEndElement();
}

// Reading: a small recursive reader that fails as a whole on anything unexpected; drop-downs
// nested deeper than CommandBar::MaxNesting raise error 28.
class Reader
{
public:
    Reader(CommandBars& bars, const QString& xml) : m_bars(bars), m_xml(xml) {}

    // Wants "Settings" as the root and "CommandBars" as its first child, then any mix of Ribbon
    // and Bar elements. The results may be half filled when it answers false, so the caller must
    // drop them then. A text without a Ribbon leaves the ribbon pointer null.
    bool readAll(std::unique_ptr<RibbonBar>& ribbon, std::vector<std::unique_ptr<CommandBar>>& bars)
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("Settings"))
            return false;
        if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("CommandBars"))
            return false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("Ribbon")) {
                // The attributes belong to the element the reader stands on, so they are taken
                // here, before readRibbon() moves on to the children.
                ribbon = std::make_unique<RibbonBar>(m_xml.attributes().value(QStringLiteral("title")).toString(),
                                                     &m_bars);
                if (!readRibbon(*ribbon))
                    return false;
            } else if (m_xml.name() == QLatin1String("Bar")) {
                auto bar = std::make_unique<CommandBar>(
                    barKindFromName(m_xml.attributes().value(QStringLiteral("kind"))),
                    m_xml.attributes().value(QStringLiteral("name")).toString(), &m_bars);
                if (!readBarBody(*bar))
                    return false;
                bars.push_back(std::move(bar));
            } else {
                return false;
            }
        }
        // readNextStartElement() answers false both at a closing tag and on broken XML, so the end
        // of the loop alone does not prove success.
        return !m_xml.hasError();
    }

private:
    // A missing attribute or one that is no number gives 0, which matches the writer leaving out
    // zero values. Call this only while the reader still stands on the start tag that holds the
    // attribute.
    int intAttr(const char* name) const { return m_xml.attributes().value(QLatin1String(name)).toInt(); }
    QString strAttr(const char* name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }

    // Fills a new ribbon from the current Ribbon element. Its children may come in any order, but
    // an unknown one fails the whole read.
    bool readRibbon(RibbonBar& ribbon)
    {
        ribbon.setSystemButtonImage(intAttr("systemImage"));
        ribbon.setSystemButtonCaption(strAttr("systemCaption"));
        ribbon.setDockingFlags(intAttr("dockingFlags"));
        while (m_xml.readNextStartElement()) {
            // This view is good only until the reader moves on, so all comparisons are made before
            // a branch reads further.
            const auto name = m_xml.name();
            if (name == QLatin1String("SystemMenu")) {
                // The system menu, the tab row and the quick access bar come with the ribbon, so
                // they are filled in place.
                if (!readBarBody(*ribbon.systemMenu()))
                    return false;
            } else if (name == QLatin1String("TabRow")) {
                if (!readBarBody(*ribbon.tabRowControls()))
                    return false;
            } else if (name == QLatin1String("QuickAccess")) {
                if (!readBarBody(*ribbon.quickAccess()))
                    return false;
            } else if (name == QLatin1String("Tab")) {
                RibbonTab* tab = ribbon.insertTab(-1, strAttr("caption"));
                tab->setId(intAttr("id"));
                while (m_xml.readNextStartElement()) {
                    // A tab holds groups and nothing else.
                    if (m_xml.name() != QLatin1String("Group"))
                        return false;
                    RibbonGroup* group = tab->addGroup(strAttr("caption"), intAttr("id"));
                    // The option button has no element of its own: its values are the "option..."
                    // attributes of the group, and must be read before readBarBody() leaves the
                    // group's start tag.
                    CommandControl* option = group->optionButton();
                    option->setId(intAttr("optionId"));
                    option->setCaption(strAttr("optionCaption"));
                    option->setTooltipTitle(strAttr("optionTitle"));
                    option->setTipText(strAttr("optionTip"));
                    if (m_xml.attributes().hasAttribute(QStringLiteral("optionKeyTip")))
                        option->setKeyTip(strAttr("optionKeyTip"));
                    group->setShowOptionButton(intAttr("optionShown") != 0);
                    // A group is a bar too. The writer puts its controls straight under Group and
                    // writes no icon size there, so readBarBody() leaves the group's size as it
                    // is.
                    if (!readBarBody(*group))
                        return false;
                }
            } else {
                return false;
            }
        }
        // Broken XML can also end the loop and get here. The error stays set in m_xml, so the
        // outer loops stop as well and the last check in readAll() turns it into a failure.
        return true;
    }

    // Called with the reader on the start tag of the bar, and on success returns with it on the
    // matching end tag. The other read methods keep the same rule, which is what lets the loop of
    // each caller go on with the next sibling.
    bool readBarBody(CommandBar& bar)
    {
        if (m_xml.attributes().hasAttribute(QStringLiteral("iconWidth")))
            bar.setIconSize(QSize(intAttr("iconWidth"), intAttr("iconHeight")));
        bar.setOption(intAttr("option") != 0);
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("Control"))
                return false;
            if (!readControl(bar))
                return false;
        }
        return !m_xml.hasError();
    }

    // Adds one control to the bar and fills it from its attributes, then from its Gallery and
    // DropDown children. It calls readBarBody() for a drop-down, which calls it again for the
    // controls inside.
    bool readControl(CommandBar& bar)
    {
        ControlKind kind;
        // An unknown kind fails the read, since there is no control to build from it.
        if (!kindFromName(m_xml.attributes().value(QStringLiteral("kind")), &kind))
            return false;
        CommandControl* c = bar.addControl(kind, intAttr("id"), strAttr("caption"));
        c->setTipText(strAttr("tip"));
        c->setTooltipTitle(strAttr("title"));
        if (m_xml.attributes().hasAttribute(QStringLiteral("keyTip")))
            c->setKeyTip(strAttr("keyTip"));
        c->setText(strAttr("text"));
        c->setCategory(strAttr("category"));
        if (m_xml.attributes().hasAttribute(QStringLiteral("color")))
            c->setColor(QColor(strAttr("color")));
        c->setBeginGroup(intAttr("beginGroup") != 0);
        c->setAlignRight(intAttr("alignRight") != 0);
        c->setChecked(intAttr("checked") != 0);
        c->setWidth(intAttr("width"));
        c->setHeight(intAttr("height"));
        c->setStyle(intAttr("style"));
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("Gallery")) {
                auto* items = new GalleryItems(intAttr("id"), c);
                // These are the width and height of the Gallery element; those of the control were
                // read before the reader moved here.
                items->setItemSize(intAttr("itemWidth"), intAttr("itemHeight"));
                items->setGallerySize(intAttr("width"), intAttr("height"));
                while (m_xml.readNextStartElement()) {
                    if (m_xml.name() == QLatin1String("Label"))
                        items->addLabel(strAttr("text"));
                    else if (m_xml.name() == QLatin1String("Item"))
                        items->addItem(intAttr("number"), strAttr("text"));
                    else
                        return false;
                    // Steps to the end tag of the entry. Without it the next
                    // readNextStartElement() would meet that end tag, answer false and end the
                    // loop after the first entry.
                    m_xml.skipCurrentElement();
                }
                c->setItems(items);
            } else if (m_xml.name() == QLatin1String("DropDown")) {
                // Counts the level before the bar is built, so text nested too deeply throws here
                // instead of recursing further. The exception goes up to read(), which turns it
                // into a plain false.
                const NestingGuard level(m_depth, CommandBar::MaxNesting, dropDownLevels);
                auto* drop = new CommandBar(barKindFromName(m_xml.attributes().value(QStringLiteral("kind"))),
                                            strAttr("name"), &m_bars, c);
                if (!readBarBody(*drop))
                    return false;
                // Attached only once filled, so the changed() signal this raises finds the
                // drop-down complete.
                c->setCommandBar(drop);
            } else {
                return false;
            }
        }
        return true;
    }

    CommandBars& m_bars;
    QXmlStreamReader m_xml;
    int m_depth = 0; // drop-down levels being read
};

} // namespace

// Answers the whole document as one string. When drop-downs nest too deeply the error leaves this
// function, so the caller never gets half a state.
QString CommandBarsState::write(const CommandBars& bars)
{
    int depth = 0;
    QString out;
    QXmlStreamWriter w(&out);
    // Indents the text for human readers; the reader skips the white space between elements.
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Settings"));
    w.writeStartElement(QStringLiteral("CommandBars"));
    // With no ribbon no Ribbon element is written, and reading such a state back leaves the window
    // without one.
    if (const RibbonBar* r = bars.ribbonBar()) {
        w.writeStartElement(QStringLiteral("Ribbon"));
        w.writeAttribute(QStringLiteral("title"), r->title());
        w.writeAttribute(QStringLiteral("systemImage"), QString::number(r->systemButtonImage()));
        if (!r->systemButtonCaption().isEmpty())
            w.writeAttribute(QStringLiteral("systemCaption"), r->systemButtonCaption());
        w.writeAttribute(QStringLiteral("dockingFlags"), QString::number(r->dockingFlags()));
        writeBar(w, "SystemMenu", *r->systemMenu(), depth);
        for (const RibbonTab* t : r->tabs()) {
            w.writeStartElement(QStringLiteral("Tab"));
            w.writeAttribute(QStringLiteral("id"), QString::number(t->id()));
            w.writeAttribute(QStringLiteral("caption"), t->caption());
            for (const RibbonGroup* g : t->groups()) {
                w.writeStartElement(QStringLiteral("Group"));
                w.writeAttribute(QStringLiteral("id"), QString::number(g->id()));
                w.writeAttribute(QStringLiteral("caption"), g->caption());
                // The option button is folded into attributes of the group, so these must all be
                // written before the first control opens a child element.
                const CommandControl* option = g->optionButton();
                auto optional = [&](const char* name, const QString& value) {
                    if (!value.isEmpty())
                        w.writeAttribute(QLatin1String(name), value);
                };
                if (option->id())
                    w.writeAttribute(QStringLiteral("optionId"), QString::number(option->id()));
                optional("optionCaption", option->caption());
                optional("optionTitle", option->tooltipTitle());
                optional("optionTip", option->tipText());
                optional("optionKeyTip", option->explicitKeyTip());
                if (g->showOptionButton())
                    w.writeAttribute(QStringLiteral("optionShown"), QStringLiteral("1"));
                // Controls go directly under Group, not through writeBar(), because the group has
                // already written its own start tag and attributes.
                for (const CommandControl* c : g->controls())
                    writeControl(w, *c, depth);
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        writeBar(w, "TabRow", *r->tabRowControls(), depth);
        writeBar(w, "QuickAccess", *r->quickAccess(), depth);
        w.writeEndElement();
    }
    for (const CommandBar* b : bars.commandBars())
        writeBar(w, "Bar", *b, depth);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Works in two steps: parse everything into local objects, then replace the live bars. Both
// failing exits come before the first change to bars, and the unique_ptrs free whatever was built
// by then.
bool CommandBarsState::read(CommandBars& bars, const QString& xml)
{
    std::unique_ptr<RibbonBar> ribbon;
    std::vector<std::unique_ptr<CommandBar>> newBars;
    Reader reader(bars, xml);
    try {
        if (!reader.readAll(ribbon, newBars))
            return false;
    } catch (const VeskError& e) {
        logError(lcUi(), e, QStringLiteral("CommandBarsState::read"));
        return false;
    }
    // No step fails from here on. The old ribbon and bars are destroyed, so pointers to them held
    // elsewhere are dead after a successful read and must be fetched again.
    delete bars.m_ribbon;
    bars.m_ribbon = ribbon.release();
    // The text may have held no ribbon; the old one is then gone and the pointer stays null.
    if (bars.m_ribbon)
        bars.m_ribbon->setParent(&bars);
    qDeleteAll(bars.m_bars);
    // qDeleteAll() frees the bars but leaves their pointers in the list, so it is emptied before
    // the new ones go in.
    bars.m_bars.clear();
    for (auto& b : newBars) {
        // The parent is set before release(), so the bar has an owner at each moment.
        b->setParent(&bars);
        bars.m_bars.append(b.release());
    }
    return true;
}

} // namespace vesk
