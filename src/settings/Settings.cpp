/*
 * Shows the program's report and spelling options on one page and the print font of each report
 * type on another. The constructor builds both pages, fills them from the stores and only then
 * connects the report type list, so filling it loads nothing. After that, choosing a report type
 * loads its font into the controls, and each change by the user redraws the sample. Saving writes
 * only the page in front; the page order is therefore part of the logic.
 */
#include "settings/Settings.h"

#include "common/FieldSize.h"
#include "common/NumberBox.h"
#include "common/GuardedStep.h"
#include "platform/core/Log.h"
#include "platform/db/Recordset.h"
#include "platform/ui/OpenEdit.h"
#include "textservices/SpellingService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vesk {

namespace {

// The leading number of a text ("08" is 8, "12pt" is 12, "x" is 0).
int leadingWholeNumber(const QString& text)
{
    // Only digits after leading blanks count, so "10.5" gives 10 and "-5" gives 0. A run of digits
    // too long for an int gives 0 as well.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\s*(\\d+)")).match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

Settings::Settings(QWidget* parent) : QDialog(parent), m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("Settings"));
    setWindowTitle(QStringLiteral("Settings Option"));
    setModal(true);
    auto* heading = new QLabel(QStringLiteral("Settings Option's"), this);
    QFont big = heading->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    heading->setFont(big);
    heading->setStyleSheet(QStringLiteral("QLabel { color: #15428b; }"));
    // This page must stay the first tab, because save() takes index 0 to mean the options.
    m_tabs->addTab(buildGeneralTab(), QStringLiteral("General Settings"));
    m_tabs->addTab(buildFontTab(), QStringLiteral("Print Report Font settings"));
    auto* cmdok = new QPushButton(QStringLiteral("&Save"), this);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    auto* cmdclose = new QPushButton(QStringLiteral("&Close"), this);
    cmdclose->setObjectName(QStringLiteral("cmdclose"));
    // Keeps Enter in a field from pressing one of the buttons, which a dialog otherwise does with
    // its auto-default buttons.
    cmdok->setAutoDefault(false);
    cmdclose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdclose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    resize(520, 400);
    OpenEdit::onSave(*cmdok, *this, [this] { save(); });
    connect(cmdclose, &QPushButton::clicked, this, &QDialog::close);

    // Opening.
    m_bold->setChecked(false);
    m_italic->setChecked(false);
    m_underline->setChecked(false);
    m_size->setCurrentText(QStringLiteral("10"));
    m_optionsStore.open();
    const QHash<QString, bool> values = m_optionsStore.read();
    // An option the store did not return counts as off, because value() gives false for an absent
    // key.
    for (auto it = m_options.cbegin(); it != m_options.cend(); ++it)
        it.value()->setChecked(values.value(it.key()));
    Recordset headings;
    RssetopenReadOnly(
        headings,
        QStringLiteral("SELECT PolicyHeading.PolicyCode, PolicyHeading.PolicyType FROM PolicyHeading;"));
    // Stays 0 when the table has no headings; loadFont() is then still called, with 0 as the code.
    int firstCode = 0;
    if (headings.recordCount() > 0) {
        headings.moveFirst();
        // Taken before the loop moves on. The query names no order, so this is whichever heading
        // the database returns first.
        firstCode = headings.value(QStringLiteral("PolicyCode")).toInt();
        for (; !headings.eof(); headings.moveNext())
            m_policyType->addItem(headings.text(QStringLiteral("PolicyType")),
                                  headings.value(QStringLiteral("PolicyCode")));
    }
    // Adding items to an empty combo box selects the first one. Clearing that leaves it to
    // loadFont() to select the heading, which it does only when a font was found for it.
    m_policyType->setCurrentIndex(-1);
    m_fontnm->addItems(QFontDatabase::families());
    m_fontnm->setCurrentText(QStringLiteral("Tahoma"));
    // Puts "08" in the size field, which stands until a stored font replaces it.
    m_size->setCurrentIndex(0);
    loadFont(firstCode);
    // Connected last, so neither the filling of the list nor the first load triggers a second
    // load.
    connect(m_policyType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { loadFont(chosenCode()); });
}

// Builds the check boxes from a table and files each under its field name in m_options. The
// opening code and save() both walk that map, so a new row here is loaded and saved without
// further code in this class.
QWidget* Settings::buildGeneralTab()
{
    auto* page = new QWidget(m_tabs);
    auto* v = new QVBoxLayout(page);
    const struct
    {
        const char* field;
        const char* name;
        const char* caption;
    } boxes[] = {
        {"isautosave", "Autosave", "Auto-save Report"},
        {"isautocorrect", "Autocorrect", " Auto-Correct"},
        {"isautotype", "Autotype", " Auto-Type"},
        {"Iwnumber", "Ignornumber", "Ignore Words with Number"},
        {"Iwuppercase", "Ignoreucase", "Ignore Words in Upper Case"},
        {"Iwmixedcase", "Ignoremcase", "Ignore Words in Mixed Case"},
        {"Suggetion", "Suggetion", "Show Suggestions"},
    };
    for (const auto& b : boxes) {
        auto* box = new QCheckBox(QString::fromLatin1(b.caption), page);
        box->setObjectName(QString::fromLatin1(b.name));
        m_options.insert(QString::fromLatin1(b.field), box);
        v->addWidget(box);
    }
    v->addStretch();
    return page;
}

QWidget* Settings::buildFontTab()
{
    auto* page = new QWidget(m_tabs);
    m_policyType = new QComboBox(page);
    m_policyType->setObjectName(QStringLiteral("FgPolicytype"));
    m_fontnm = new QComboBox(page);
    m_fontnm->setObjectName(QStringLiteral("fontnm"));
    m_fontnm->setEditable(true);
    limitToField(*m_fontnm->lineEdit(), QStringLiteral("Fontsettings"), QStringLiteral("Fontnm"));
    // A font name typed by hand may be used, but it does not become a new entry of the list.
    m_fontnm->setInsertPolicy(QComboBox::NoInsert);
    m_size = new QComboBox(page);
    m_size->setObjectName(QStringLiteral("FSize"));
    m_size->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    m_size->lineEdit()->setMaxLength(4);
    // A size that is no whole number is refused, not stored as 0.
    NumberBox::attach(*m_size->lineEdit(), {QStringLiteral("Fontsettings"), QStringLiteral("Fontsize"),
                                            QStringLiteral("Font Size")});
    // These are only suggestions. A stored size of 8 is shown as "8", not "08", and 13 is shown
    // although it is not listed; the editable field allows both.
    m_size->addItems({QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("11"),
                      QStringLiteral("12"), QStringLiteral("14")});
    m_bold = new QCheckBox(QStringLiteral("&Bold"), page);
    m_bold->setObjectName(QStringLiteral("ChBold"));
    m_italic = new QCheckBox(QStringLiteral("&Italic"), page);
    m_italic->setObjectName(QStringLiteral("ChItalic"));
    m_underline = new QCheckBox(QStringLiteral("&Underline"), page);
    m_underline->setObjectName(QStringLiteral("ChUnderline"));
    m_sample = new QTextEdit(page);
    m_sample->setObjectName(QStringLiteral("Text1"));
    m_sample->setPlainText(QStringLiteral("Sample Text\n"));
    m_sample->setMaximumHeight(70);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Report type"), m_policyType);
    form->addRow(QStringLiteral("Font Type"), m_fontnm);
    form->addRow(QStringLiteral("Font Size"), m_size);
    auto* styles = new QHBoxLayout;
    styles->addWidget(m_bold);
    styles->addWidget(m_italic);
    styles->addWidget(m_underline);
    styles->addStretch();
    form->addRow(styles);
    form->addRow(new QLabel(QStringLiteral("Highlighted Word"), page));
    form->addRow(m_sample);
    auto* v = new QVBoxLayout(page);
    v->addLayout(form);
    v->addStretch();

    // activated and clicked fire on user action only, not when code sets a value. loadFont() can
    // therefore set all the controls and redraw the sample once at its end.
    for (QComboBox* box : {m_fontnm, m_size})
        connect(box, &QComboBox::activated, this, &Settings::updateSample);
    for (QCheckBox* box : {m_bold, m_italic, m_underline})
        connect(box, &QCheckBox::clicked, this, &Settings::updateSample);
    return page;
}

Settings::~Settings()
{
    // A font box left while the dialog goes away reports a choice no longer wanted.
    for (QComboBox* box : {m_fontnm, m_size})
        box->disconnect(this);
}

int Settings::chosenCode() const
{
    // 0 stands for no report type; save() relies on it to leave without writing.
    return m_policyType->currentIndex() < 0 ? 0 : m_policyType->currentData().toInt();
}

void Settings::chooseHeading(int policyCode)
{
    // findData gives -1 for an unknown code, which clears the selection instead of leaving the
    // former heading shown.
    m_policyType->setCurrentIndex(m_policyType->findData(policyCode));
}

void Settings::loadFont(int policyCode)
{
    std::optional<ReportFont> font;
    runLogged(lcUi(), QStringLiteral("Settings font load"), [&] { font = m_fonts.load(policyCode); });
    // Empty both when the load failed, with the error logged, and when it gave no font.
    if (!font)
        return; // the controls keep what they show
    m_bold->setChecked(font->bold);
    m_italic->setChecked(font->italic);
    m_underline->setChecked(font->underline);
    m_fontnm->setCurrentText(font->name);
    m_size->setCurrentText(QString::number(font->size));
    {
        // Selecting the heading would otherwise emit currentIndexChanged and call loadFont() again
        // from within itself. The braces end the block as soon as the selection is made.
        const QSignalBlocker quiet(m_policyType);
        chooseHeading(policyCode);
    }
    updateSample();
}

void Settings::updateSample()
{
    // An emptied field leaves the sample in its last font until there is something to show.
    if (m_size->currentText().isEmpty() || m_fontnm->currentText().isEmpty())
        return;
    QFont font(m_fontnm->currentText());
    // A point size must be above zero: "08" gives 8, while a text without a leading number gives 0
    // and is raised to 1.
    font.setPointSize(std::max(1, leadingWholeNumber(m_size->currentText())));
    font.setBold(m_bold->isChecked());
    font.setItalic(m_italic->isChecked());
    font.setUnderline(m_underline->isChecked());
    m_sample->setFont(font);
}

// Saves the page in front and nothing else, so changes on the other page wait until it is shown
// and saved itself.
void Settings::save()
{
    if (m_tabs->currentIndex() == 0) {
        QHash<QString, bool> values;
        for (auto it = m_options.cbegin(); it != m_options.cend(); ++it)
            values.insert(it.key(), it.value()->isChecked());
        runGuarded(QStringLiteral("Save Error"), this, [&] {
            m_optionsStore.save(values);
            // Options are read back after the save so that a running spelling service takes them
            // up at once. A save that throws skips this step, and the service keeps its former
            // options.
            if (SpellingService* spelling = SpellingService::shared())
                spelling->setOptions(readSpellingOptions());
        });
        return;
    }
    const int code = chosenCode();
    if (code == 0)
        return; // no report type chosen
    ReportFont font;
    font.bold = m_bold->isChecked();
    font.italic = m_italic->isChecked();
    font.underline = m_underline->isChecked();
    font.name = m_fontnm->currentText();
    // The size is stored as a number, so "08" from the list becomes 8.
    font.size = leadingWholeNumber(m_size->currentText());
    runGuarded(QStringLiteral("Save Error"), this, [&] { m_fonts.save(code, font); });
}

} // namespace vesk
