/*
 * Checks the pictures of the ribbon's commands without a main window: that they exist, that they
 * differ between commands, and that they have the expected sizes and soft edges. init installs the
 * resources, loads the images and only then builds the ribbon on a bare host widget. shownCommands
 * walks the finished bars into a flat list of controls, which the broad tests go through, while
 * the narrower ones look up single commands by id. Pictures are compared pixel by pixel after
 * conversion to one format.
 */
#include "TestProgramFolder.h"
#include "app/CommandIcons.h"
#include "app/CommandIds.h"
#include "app/RibbonBuilder.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/ControlWidgets.h"

#include <QImage>
#include <QTest>

using namespace vesk;

namespace {

struct Shown
{
    QString where; // the group, menu or bar that shows the command
    // Borrowed from the ribbon, so a list of these must not be kept beyond the test that made it.
    const CommandControl* control;
};

// Every command that a tab, the system menu, a drop-down or the quick-access bar shows. The
// font boxes show no image, nor the colour pop-up's own items; the Options menu shows styles.
void collect(const CommandBar* bar, const QString& where, QList<Shown>& out)
{
    for (const CommandControl* c : bar->controls()) {
        // Skipping comes before the descent below, so a drop-down hanging from a control with id 0
        // is left out as well.
        if (c->id() == 0 || c->kind() == ControlKind::ComboBox)
            continue;
        // The control itself is listed before the contents of its drop-down. Under a group
        // "Report", the items below a control "Print" get the place "Report > Print". A colour
        // pop-up is listed, but its items are not.
        out.append({where, c});
        if (c->commandBar() && c->kind() != ControlKind::ColorPopup)
            collect(c->commandBar(), where + QStringLiteral(" > ") + c->caption(), out);
    }
}

QList<Shown> shownCommands(const CommandBars& bars)
{
    // A command that stands in several places is listed once for each, so callers must expect the
    // same id again.
    QList<Shown> out;
    const RibbonBar* ribbon = bars.ribbonBar();
    collect(ribbon->systemMenu(), QStringLiteral("system menu"), out);
    collect(ribbon->quickAccess(), QStringLiteral("quick access"), out);
    for (const RibbonTab* tab : ribbon->tabs())
        for (const RibbonGroup* group : tab->groups())
            collect(group, group->caption(), out);
    return out;
}

// The picture a control shows at the size it is drawn, at single density.
QImage shownImage(const CommandControl* c)
{
    const int height = isLargeControl(c) ? 32 : 16;
    // One fixed format lets two images be compared by their pixels, whatever format each file was
    // stored in.
    return c->owner()->images().icon(c->id(), height).pixmap(QSize(height, height), 1.0).toImage().convertToFormat(
        QImage::Format_ARGB32);
}

} // namespace

class TestCommandIcons : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<QWidget> m_host;
    // Given m_host as its parent and not deleted here; the pointer is good only between init and
    // cleanup.
    CommandBars* m_bars = nullptr;

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->installResources();
        m_host = std::make_unique<QWidget>();
        m_bars = new CommandBars(m_host.get());
        Load_CommandIcons(*m_bars);
        Create_Ribbon(*m_bars, nullptr);
    }

    void cleanup()
    {
        // The widgets go first, while the folder with their resources still exists.
        m_host.reset();
        m_folder.reset();
    }

    void everyShownCommandHasAnImageAtBothDensities()
    {
        const QList<Shown> shown = shownCommands(*m_bars);
        // Guards the loop below, which would pass without checking anything if the walk found no
        // commands.
        QVERIFY(shown.size() > 60);
        for (const Shown& s : shown) {
            const QString what = QStringLiteral("%1: %2 (%3)").arg(s.where, s.control->caption()).arg(s.control->id());
            const ImageManager& images = m_bars->images();
            QVERIFY2(images.contains(s.control->id()), qPrintable(what));
            for (const QSize& size : images.sizes(s.control->id())) {
                const QPixmap hi = images.pixmap(s.control->id(), size, 2);
                QVERIFY2(!hi.isNull(), qPrintable(what + QStringLiteral(" at %1 pixels").arg(size.height())));
                // An image stored at 16 by 16 must come out as 32 by 32 device pixels at double
                // density.
                QCOMPARE(hi.size(), size * 2);
            }
            // Large controls are drawn at 32 pixels but need a 16 pixel image too; the next test
            // compares every command at that size.
            if (isLargeControl(s.control))
                QVERIFY2(images.sizes(s.control->id()).contains(QSize(16, 16)), qPrintable(what + " small"));
        }
    }

    // Two different commands never show the same picture, in one group or anywhere on the
    // ribbon; Print Setup of the system menu and of the Print drop-down are one command.
    void differentCommandsShowDifferentPictures()
    {
        // Two ids may share a picture only when both are in this set.
        const QSet<int> oneCommand = {Cmd::PrintSetupMenu, Cmd::PrintSetup};
        QHash<QByteArray, QString> seen; // picture at 16 pixels -> the command first seen with it
        QHash<QByteArray, int> seenId;
        for (const Shown& s : shownCommands(*m_bars)) {
            const int id = s.control->id();
            const QImage image = m_bars->images().icon(id, 16).pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(
                QImage::Format_ARGB32);
            // The key is a copy of the pixels, so it outlives the image. At four bytes a pixel the
            // rows have no padding: 16 x 16 x 4 makes 1024 bytes, and equal keys mean equal
            // pictures.
            const QByteArray key(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            const QString what = QStringLiteral("%1: %2 (%3)").arg(s.where, s.control->caption()).arg(id);
            const auto it = seenId.constFind(key);
            // The first command with a picture is remembered. The same id met again, say on the
            // quick-access bar and in a group, passes; another id fails, and the message names
            // both places.
            if (it == seenId.constEnd()) {
                seenId.insert(key, id);
                seen.insert(key, what);
            } else if (*it != id && !(oneCommand.contains(*it) && oneCommand.contains(id))) {
                QFAIL(qPrintable(what + QStringLiteral(" shows the picture of ") + seen.value(key)));
            }
        }
    }

    void formattingAndSurveyCommandsAreDistinctAtTheirShownSize_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("font styles") << QList<int>{Cmd::Bold, Cmd::Italic, Cmd::Underline};
        QTest::newRow("alignments") << QList<int>{Cmd::AlignLeft, Cmd::AlignCenter, Cmd::AlignRight};
        QTest::newRow("indents") << QList<int>{Cmd::IncreaseIndent, Cmd::DecreaseIndent};
        QTest::newRow("survey kinds") << QList<int>{Cmd::NewSpot,          Cmd::NewFinal,        Cmd::NewReinspection,
                                                    Cmd::NewTheftOpinion,  Cmd::NewInvestigation, Cmd::NewMotorValuation,
                                                    Cmd::NewEngineering,   Cmd::NewMiscellaneous, Cmd::NewFire,
                                                    Cmd::MachinaryValuation, Cmd::Cargo,          Cmd::MarineHull};
        QTest::newRow("shared files") << QList<int>{Cmd::ImportReport, Cmd::ExportReport, Cmd::ReportHeaderFooter,
                                                    Cmd::ReportSubmission, Cmd::ReceiptForm};
    }

    // Compares each picture with all earlier ones of its row, at the size the ribbon draws it: the
    // twelve survey kinds make 66 comparisons. A 32 pixel image and a 16 pixel one count as
    // different by size alone.
    void formattingAndSurveyCommandsAreDistinctAtTheirShownSize()
    {
        QFETCH(QList<int>, ids);
        QList<QImage> images;
        for (int id : ids) {
            const CommandControl* c = m_bars->ribbonBar()->find(id);
            QVERIFY2(c, qPrintable(QString::number(id)));
            const QImage image = shownImage(c);
            QVERIFY(!image.isNull());
            for (int i = 0; i < images.size(); ++i)
                QVERIFY2(images.at(i) != image, qPrintable(QStringLiteral("%1 and %2").arg(ids.at(i)).arg(id)));
            // Appended after the comparisons, so an image never meets itself and images.at(i)
            // always belongs to ids.at(i).
            images.append(image);
        }
    }

    // The images keep their sizes, so which buttons are large stays as the files say.
    void namedFilesKeepTheirSizes_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("large");
        // The casts give each value exactly the type its column declares, as QTest requires of
        // data rows.
        QTest::newRow("Close") << int(Cmd::Close) << true;
        QTest::newRow("Open") << int(Cmd::Open) << false;
        QTest::newRow("Bold") << int(Cmd::Bold) << false;
        QTest::newRow("Left") << int(Cmd::AlignLeft) << false;
        QTest::newRow("Spot") << int(Cmd::NewSpot) << true;
        QTest::newRow("Cascade") << int(Cmd::Cascade) << true;
    }

    void namedFilesKeepTheirSizes()
    {
        QFETCH(int, id);
        QFETCH(bool, large);
        QCOMPARE(isLargeControl(m_bars->ribbonBar()->find(id)), large);
    }

    void stripsOfTheBitmapFilesHaveSoftEdges()
    {
        // A 32-bit strip keeps its alpha channel: edges are partly transparent, not magenta.
        const QImage bold = m_bars->images().pixmap(Cmd::Bold, QSize(16, 16)).toImage();
        bool soft = false;
        for (int y = 0; y < bold.height(); ++y)
            for (int x = 0; x < bold.width(); ++x) {
                const QRgb p = bold.pixel(x, y);
                // Looks for the mask colour showing through: a visible pixel of 255, 0, 255 fails,
                // while the same colour at alpha 0 passes because nobody sees it.
                QVERIFY(!(qRed(p) > 240 && qGreen(p) < 20 && qBlue(p) > 240 && qAlpha(p) > 0));
                // One partly transparent pixel is enough: alpha 128 counts, 0 and 255 do not.
                soft = soft || (qAlpha(p) > 0 && qAlpha(p) < 255);
            }
        QVERIFY(soft);
    }
};

QTEST_MAIN(TestCommandIcons)
#include "tst_commandicons.moc"
