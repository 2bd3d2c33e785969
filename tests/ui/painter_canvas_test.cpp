// The canvas on a QPainter: device-context conventions for rectangles,
// invert mode, text backgrounds and hatching.

#include <QImage>
#include <QPainter>
#include <QTest>

#include "ui/painter_canvas.h"
#include "ui_test.h"

namespace nuv::test {

namespace {

// Paints small shapes through `PainterCanvas` onto a white 60 by 40 image and checks single pixels
// or small areas of the result. Each painter lives in an inner block, so it has finished and
// released the image before the pixels are compared. The scanning helpers expect an area that lies
// inside the image.
QImage white_image() {
    QImage image(60, 40, QImage::Format_RGB32);
    // A QImage made from a size holds uninitialised pixels, so it has to be filled before use.
    image.fill(Qt::white);
    return image;
}

bool has_colour(const QImage& image, QRect area, QColor colour) {
    // `bottom()` and `right()` of a QRect are the last row and column inside it, hence `<=`:
    // QRect(5, 5, 10, 8) covers x 5 to 14 and y 5 to 12.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

// Glyphs are smoothed, so their ink is dark rather than exactly black.
bool has_ink(const QImage& image, QRect area) {
    // `value()` is the largest of the three channels, so a yellow background counts as 255 and is
    // not mistaken for ink.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).value() < 100) return true;
    return false;
}

}  // namespace

class PainterCanvasTest : public QObject {
    Q_OBJECT

private slots:
    // A picture is copied whole: its pixels land where the default (a
    // rectangle per run) would put them, and the transparent ones leave
    // what was there.
    void pixelsAreCopiedAndTheTransparentOnesLeftAlone() {
        // The fill value is also the transparent colour given to `draw_pixels`, so just the three
        // pixels set below are painted.
        RgbImage picture(4, 2, 0xFF000000);
        picture.at(0, 0) = rgb(255, 0, 0);
        picture.at(1, 0) = rgb(255, 0, 0);
        picture.at(3, 1) = rgb(0, 0, 255);
        QImage image = white_image();
        {
            QPainter painter(&image);
            PainterCanvas c(painter, 60, 40);
            c.draw_pixels(10, 20, picture, 0xFF000000);
        }
        QCOMPARE(image.pixelColor(10, 20), QColor(Qt::red));
        QCOMPARE(image.pixelColor(11, 20), QColor(Qt::red));
        QCOMPARE(image.pixelColor(12, 20), QColor(Qt::white));
        // Picture pixel (3, 1) lands at 10 + 3, 20 + 1.
        QCOMPARE(image.pixelColor(13, 21), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(10, 21), QColor(Qt::white));
    }

    void rectangleExcludesRightAndBottom() {
        QImage image = white_image();
        {
            QPainter painter(&image);
            PainterCanvas c(painter, 60, 40);
            c.set_pen({colors::kBlack, 1, PenStyle::Solid, PenMode::Copy});
            c.set_brush({colors::kRed, BrushStyle::Solid});
            c.rectangle(10, 10, 20, 20);
        }
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::black));
        // The far border lies at 19, one short of the corner passed in, and 20 stays white.
        QCOMPARE(image.pixelColor(19, 19), QColor(Qt::black));
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::white));
        QCOMPARE(image.pixelColor(15, 15), QColor(Qt::red));
    }

    void invertModeTwiceRestoresThePicture() {
        QImage image = white_image();
        // A coloured pixel inside the frame: the clear brush must leave it alone in both passes.
        image.setPixelColor(30, 5, Qt::blue);
        // QImage shares its data until one side is written to, so this copy keeps the old pixels
        // once painting starts.
        const QImage before = image;
        {
            QPainter painter(&image);
            PainterCanvas c(painter, 60, 40);
            c.set_pen({colors::kBlack, 1, PenStyle::Dot, PenMode::Invert});
            c.set_brush({colors::kWhite, BrushStyle::Clear});
            c.rectangle(2, 2, 50, 30);
            QVERIFY(painter.isActive());
        }
        // Guards against a pass in which neither rectangle drew anything.
        QVERIFY(image != before);
        {
            // A new painter and canvas draw the second pass, so the dots must fall on the same
            // pixels without any state carried over.
            QPainter painter(&image);
            PainterCanvas c(painter, 60, 40);
            c.set_pen({colors::kBlack, 1, PenStyle::Dot, PenMode::Invert});
            c.set_brush({colors::kWhite, BrushStyle::Clear});
            c.rectangle(2, 2, 50, 30);
        }
        QCOMPARE(image, before);
    }

    void textBackgroundFollowsTheBrush() {
        for (const BrushStyle style : {BrushStyle::Solid, BrushStyle::Clear}) {
            QImage image = white_image();
            {
                QPainter painter(&image);
                PainterCanvas c(painter, 60, 40);
                c.set_brush({colors::kYellow, style});
                c.text_out(5, 5, "25");
                const TextExtent extent = c.text_extent("25");
                QVERIFY(extent.width > 0 && extent.height > 0);
            }
            // One comparison serves both styles: yellow must be found with the solid brush and
            // must be absent with the clear one.
            QCOMPARE(has_colour(image, QRect(5, 5, 10, 8), Qt::yellow), style == BrushStyle::Solid);
            QVERIFY(has_ink(image, QRect(5, 5, 20, 15)));
        }
    }
};

NUV_UI_TEST(PainterCanvasTest)

}  // namespace nuv::test

#include "painter_canvas_test.moc"
