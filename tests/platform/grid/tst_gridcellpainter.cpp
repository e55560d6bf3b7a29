/*
 * Checks a cell painter against the application's style by drawing into small white images and
 * comparing the results. For text, the style and the painter draw the same option and the boxes
 * around their ink must agree; for tick boxes the whole images must be equal. Both comparisons use
 * one helper that makes the option and one that runs a paint callback on a blank canvas, so the
 * two sides start from the same input.
 */
#include "platform/grid/GridCellPainter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTest>

using namespace vesk;

namespace {

// The box of the pixels that are not the background.
QRect inkOf(const QImage& image)
{
    // Uniting a null QRect with another gives the other, so the box starts at the first inked
    // pixel and grows: pixels at 12,8 and 15,10 give x 12 to 15 and y 8 to 10. An image without
    // ink gives an empty box.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestGridCellPainter : public QObject
{
    Q_OBJECT

    static QStyleOptionViewItem cell(const QString& text, Qt::Alignment align, QSize size)
    {
        QStyleOptionViewItem option;
        // The origin is away from 0,0 so that a painter ignoring it would miss the style's box.
        // The widest cell ends at 10 + 200 = 210, within the 240 pixels of the canvas.
        option.rect = QRect(QPoint(10, 6), size);
        option.text = text;
        option.font = QApplication::font();
        option.fontMetrics = QFontMetrics(option.font);
        option.displayAlignment = align;
        option.textElideMode = Qt::ElideRight;
        option.features = QStyleOptionViewItem::HasDisplay;
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        option.palette = QApplication::palette();
        option.palette.setColor(QPalette::Text, Qt::black);
        return option;
    }

    static QImage painted(const std::function<void(QPainter&)>& paint)
    {
        QImage image(240, 60, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so the fill must come before any painting; inkOf
        // takes white as the background.
        image.fill(Qt::white);
        QPainter p(&image);
        paint(p);
        return image;
    }

private Q_SLOTS:
    // A cell's text lands where the style itself draws it, also when it has to be shortened,
    // and again from the kept layout on a second paint.
    void textWhereTheStyleDrawsIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("align");
        QTest::addColumn<QSize>("size");
        const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("left") << "FRONT BUMPER" << left << QSize(200, 39);
        QTest::newRow("amount on the right") << "12345.67" << int(Qt::AlignRight | Qt::AlignVCenter) << QSize(120, 39);
        QTest::newRow("centred") << "Allowed" << int(Qt::AlignHCenter | Qt::AlignVCenter) << QSize(150, 30);
        QTest::newRow("top") << "Qty" << int(Qt::AlignLeft | Qt::AlignTop) << QSize(80, 39);
        QTest::newRow("shortened") << "HEAD LAMP ASSEMBLY RIGHT HAND WITH BRACKET" << left << QSize(90, 20);
    }

    void textWhereTheStyleDrawsIt()
    {
        QFETCH(QString, text);
        QFETCH(int, align);
        QFETCH(QSize, size);
        const QStyleOptionViewItem option = cell(text, Qt::Alignment(align), size);
        QStyle* style = QApplication::style();
        QVERIFY(GridCellPainter::paintsText(option));
        const QRect expected = inkOf(painted([&](QPainter& p) { style->drawControl(QStyle::CE_ItemViewItem, &option, &p); }));
        // Two empty boxes would agree with each other, so a style that drew nothing has to fail
        // here.
        QVERIFY(!expected.isEmpty());
        for (int pass = 0; pass < 2; ++pass) {
            const QRect ink = inkOf(painted([&](QPainter& p) { GridCellPainter::text(&p, option, style); }));
            // Each edge may differ by one pixel on its own; only the boxes are compared, not the
            // pixels inside them.
            QVERIFY2(std::abs(ink.left() - expected.left()) <= 1 && std::abs(ink.right() - expected.right()) <= 1 &&
                         std::abs(ink.top() - expected.top()) <= 1 && std::abs(ink.bottom() - expected.bottom()) <= 1,
                     qPrintable(QString("pass %1: ink %2,%3 %4x%5, the style's %6,%7 %8x%9")
                                    .arg(pass)
                                    .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                                    .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height())));
        }
    }

    // Text with lines of its own, or a cell that wraps, is left to the style.
    void linesAndWrappingLeftToTheStyle()
    {
        QStyleOptionViewItem option = cell("two\nlines", Qt::AlignLeft, QSize(100, 40));
        QVERIFY(!GridCellPainter::paintsText(option));
        option.text = "one line";
        // The text is a single line by now, so the wrap flag is the only ground left for refusing.
        option.features |= QStyleOptionViewItem::WrapText;
        QVERIFY(!GridCellPainter::paintsText(option));
    }

    // The tick box is the style's own, on and off.
    void tickBoxIsTheStyles()
    {
        QStyle* style = QApplication::style();
        for (const auto state : {QStyle::State_On, QStyle::State_Off}) {
            // A new option for each state keeps State_On from lingering into the State_Off round.
            QStyleOptionViewItem option = cell({}, Qt::AlignCenter, QSize(13, 13));
            option.state |= state;
            for (int pass = 0; pass < 2; ++pass) {
                const QImage ours = painted([&](QPainter& p) { GridCellPainter::checkIndicator(&p, option, style); });
                const QImage theirs = painted(
                    [&](QPainter& p) { style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option, &p); });
                QCOMPARE(ours, theirs);
            }
        }
    }
};

QTEST_MAIN(TestGridCellPainter)
#include "tst_gridcellpainter.moc"
