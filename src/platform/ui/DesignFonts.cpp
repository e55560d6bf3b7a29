/*
 * Maps Windows font names to installed families and registers the result with Qt as font
 * substitutions. One table drives it: a name is looked up there, a list of names is expanded into
 * families followed by the fallback and script families, and the installation hands such lists to
 * QFont once per process, after adding the font files.
 */
#include "platform/ui/DesignFonts.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace vesk {

namespace {

// Wine's Tahoma, which Debian's fonts-wine ships outside the folders fontconfig reads.
const char* const UnlistedFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

// A file that is missing or that Qt rejects is logged and passed over, so the substitutions are
// still set up.
void addUnlistedFontFiles()
{
    for (const char* file : UnlistedFontFiles) {
        const QString path = QString::fromLatin1(file);
        if (!QFile::exists(path)) {
            logError(lcApp(), VeskError(ErrNo::RuntimeFileNotFound, QStringLiteral("Font file not found: ") + path),
                     QStringLiteral("installDesignFonts"));
        } else if (QFontDatabase::addApplicationFont(path) < 0) {
            logError(lcApp(), VeskError(ErrNo::RuntimeFileNotFound, QStringLiteral("Font file cannot be read: ") + path),
                     QStringLiteral("installDesignFonts"));
        }
    }
}

} // namespace

const std::vector<DesignFont>& designFonts()
{
    static const std::vector<DesignFont> fonts{
        {QStringLiteral("Tahoma"), QStringLiteral("Tahoma")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
    };
    return fonts;
}

QString designFallbackFamily()
{
    return QStringLiteral("DejaVu Sans");
}

QStringList designScriptFamilies()
{
    return {QStringLiteral("Lohit Gujarati"), QStringLiteral("Lohit Devanagari")};
}

QString designFamily(const QString& name)
{
    // Case does not matter: "ARIAL" gives "Liberation Sans".
    for (const DesignFont& font : designFonts())
        if (font.designName.compare(name, Qt::CaseInsensitive) == 0)
            return font.family;
    return name;
}

QStringList designFamilies(const QStringList& names)
{
    QStringList families;
    // The first mention of a family keeps its place and repeats are dropped. "Arial" gives
    // Liberation Sans, DejaVu Sans and the two Lohit families; "Verdana" maps to the fallback
    // itself, so its list has three.
    for (const QString& name : names + QStringList{designFallbackFamily()} + designScriptFamilies()) {
        const QString family = designFamily(name);
        if (!family.isEmpty() && !families.contains(family, Qt::CaseInsensitive))
            families << family;
    }
    return families;
}

void installDesignFonts()
{
    static bool installed = false;
    // A call made too early returns before the flag is set and so does not use up the one run.
    if (installed || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    installed = true;
    addUnlistedFontFiles();
    // Text in a design font (from a memo's RTF, a rich-text box, a window) looks up its
    // substitutes; a mapped family falls back to the family that has what it lacks.
    for (const DesignFont& font : designFonts()) {
        QStringList substitutes = designFamilies({font.designName});
        // Tahoma maps to itself and must not be listed as its own substitute.
        substitutes.removeAll(font.designName);
        QFont::insertSubstitutions(font.designName, substitutes);
        // Text may name the mapped family directly, such as Liberation Sans, so it needs an entry
        // of its own. Tahoma was covered just above under its design name, and the fallback family
        // is covered after the loop.
        if (font.family != font.designName && font.family != designFallbackFamily())
            QFont::insertSubstitutions(font.family, QStringList{designFallbackFamily()} + designScriptFamilies());
    }
    // The fallback cannot stand in for itself, so only the script families follow it.
    QFont::insertSubstitutions(designFallbackFamily(), designScriptFamilies());
}

} // namespace vesk
