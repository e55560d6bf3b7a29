/*
 * Checks that the font names used in designs lead to installed fonts with the glyphs needed.
 * designFamilies() is tested as a plain mapping from names to family lists. The other tests go
 * through designFonts(), build each font by name and by mapped families, and ask Qt which font it
 * really picked. They depend on the fonts installed on the machine, so a failure can mean a
 * missing font as well as a wrong mapping.
 */
#include "platform/ui/DesignFonts.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <functional>

using namespace vesk;

namespace {

// A font asks for a design name as a window or a memo does (the name itself), or as the
// report engine does (the mapped families).
QFont designFont(const QString& name, bool mapped, bool bold)
{
    QFont font(name);
    // The list replaces the name given above, so the design name itself no longer takes part in
    // the matching.
    if (mapped)
        font.setFamilies(designFamilies({name}));
    font.setBold(bold);
    return font;
}

// The glyph runs of a text laid out on one line.
QList<QGlyphRun> glyphRuns(const QString& text, const QFont& font)
{
    // Qt splits the text into runs by the font that really supplies the glyphs, so the result
    // shows where a fallback font stepped in. Lines can only be created between beginLayout() and
    // endLayout().
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// Calls back twice for each design font, by name and mapped, with a tag that serves as the start
// of the row's name.
void addRowsOverDesignFonts(const std::function<void(const DesignFont&, bool mapped, const QString& tag)>& add)
{
    for (const DesignFont& font : designFonts())
        for (const bool mapped : {false, true})
            add(font, mapped, font.designName + (mapped ? QStringLiteral(", mapped") : QStringLiteral(", by name")));
}

} // namespace

class TestDesignFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mappedFamilies_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("families");
        // The script families close every expected list, behind the general fallback, so they are
        // asked only for what the earlier families lack.
        const QStringList scripts{"Lohit Gujarati", "Lohit Devanagari"};
        QTest::newRow("design font") << QStringList{"Arial"} << QStringList{"Liberation Sans", "DejaVu Sans"} + scripts;
        QTest::newRow("any letter case") << QStringList{"TIMES NEW ROMAN"}
                                         << QStringList{"Liberation Serif", "DejaVu Sans"} + scripts;
        // Here the mapped family is the fallback itself and must be listed only once.
        QTest::newRow("mapped to the fallback") << QStringList{"Verdana"} << QStringList{"DejaVu Sans"} + scripts;
        // A name without a mapping stays in its place, and the fallback follows once after the
        // whole list, not after each name.
        QTest::newRow("several names") << QStringList{"Tahoma", "Courier New"}
                                       << QStringList{"Tahoma", "Liberation Mono", "DejaVu Sans"} + scripts;
        QTest::newRow("no design font") << QStringList{"Wingdings 2"} << QStringList{"Wingdings 2", "DejaVu Sans"} + scripts;
        // An empty name adds no family of its own, which leaves just the fallbacks.
        QTest::newRow("no name") << QStringList{QString()} << QStringList{"DejaVu Sans"} + scripts;
    }

    void mappedFamilies()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, families);
        QCOMPARE(designFamilies(names), families);
    }

    void designFontPrintsInItsFamily_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("mapped");
        QTest::addColumn<bool>("bold");
        addRowsOverDesignFonts([](const DesignFont& font, bool mapped, const QString& tag) {
            for (const bool bold : {false, true})
                QTest::newRow(qPrintable(tag + (bold ? QStringLiteral(", bold") : QString())))
                    << font.designName << font.family << mapped << bold;
        });
    }

    void designFontPrintsInItsFamily()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(bool, mapped);
        QFETCH(bool, bold);
        // QFontInfo describes the font that was matched, while QFont would only repeat the family
        // asked for.
        const QFontInfo info(designFont(name, mapped, bold));
        QVERIFY2(info.family() == family,
                 qPrintable(QStringLiteral("the design font \"%1\" prints in \"%2\" instead of \"%3\" "
                                           "(scripts/install-deps installs it)")
                                .arg(name, info.family(), family)));
        // A bold face of its own, not the regular one made thicker: the widths differ.
        QVERIFY2(!bold || info.styleName().contains(QLatin1String("Bold")),
                 qPrintable(QStringLiteral("\"%1\" bold prints as \"%2 %3\"").arg(name, info.family(), info.styleName())));
    }

    void rupeeSignHasAGlyph_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("mapped");
        addRowsOverDesignFonts([](const DesignFont& font, bool mapped, const QString& tag) {
            QTest::newRow(qPrintable(tag)) << font.designName << mapped;
        });
    }

    void rupeeSignHasAGlyph()
    {
        QFETCH(QString, name);
        QFETCH(bool, mapped);
        const QString rupee(QChar(0x20B9));
        const QList<QGlyphRun> runs = glyphRuns(rupee, designFont(name, mapped, false));
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs) {
            const QRawFont raw = run.rawFont();
            // Glyph index 0 is the font's box for a missing character, so a run can exist and
            // still not show the sign.
            const bool drawn = raw.supportsCharacter(QChar(0x20B9)) && !run.glyphIndexes().contains(0);
            QVERIFY2(drawn, qPrintable(QStringLiteral("the rupee sign in \"%1\" comes out of \"%2\" without a glyph")
                                           .arg(name, raw.familyName())));
        }
    }

    // Gujarati and Devanagari text in a design font, asked for by name or mapped, comes out of
    // the script families (scripts/install-deps installs them) with a glyph for every character.
    void indianScriptsHaveGlyphs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("mapped");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        // Each design font gets four rows: two ways of asking times two scripts.
        addRowsOverDesignFonts([](const DesignFont& font, bool mapped, const QString& tag) {
            QTest::newRow(qPrintable(tag + QStringLiteral(", Gujarati")))
                << font.designName << mapped << QStringLiteral("રમેશભાઈ પટેલ") << QStringLiteral("Lohit Gujarati");
            QTest::newRow(qPrintable(tag + QStringLiteral(", Devanagari")))
                << font.designName << mapped << QStringLiteral("श्री गणेश") << QStringLiteral("Lohit Devanagari");
        });
    }

    void indianScriptsHaveGlyphs()
    {
        QFETCH(QString, name);
        QFETCH(bool, mapped);
        QFETCH(QString, text);
        QFETCH(QString, family);
        const QList<QGlyphRun> runs = glyphRuns(text, designFont(name, mapped, false));
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs) {
            const QString from = run.rawFont().familyName();
            QVERIFY2(!run.glyphIndexes().contains(0),
                     qPrintable(QStringLiteral("\"%1\" in \"%2\" comes out of \"%3\" without a glyph").arg(text, name, from)));
            // A run from another family is accepted only if that font lacks the first letter of
            // the text. So the space between the words may come from the design font, but a font
            // that has the script must be the expected one.
            QVERIFY2(from.compare(family, Qt::CaseInsensitive) == 0 || !run.rawFont().supportsCharacter(text.front()),
                     qPrintable(QStringLiteral("\"%1\" in \"%2\" comes out of \"%3\"").arg(text, name, from)));
        }
    }
};

QTEST_MAIN(TestDesignFonts)
#include "tst_designfonts.moc"
