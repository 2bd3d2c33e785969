#pragma once
// The 534 x 439 picture of an analysis window. A plot is drawn into it once
// by the command that produced the curve and stays until the next one.

#include <QImage>
#include <QLabel>
#include <functional>

#include "platform/canvas.h"

namespace nuv {

class PlotPicture : public QLabel {
    Q_OBJECT
public:
    static constexpr int kWidth = 534;
    static constexpr int kHeight = 439;

    explicit PlotPicture(QWidget* parent = nullptr);

    // Draws the plot into the picture and keeps the drawing so that it can
    // be drawn again elsewhere.
    void draw(std::function<void(Canvas&)> drawing);
    // Draws the last plot again on another canvas (with the model as it is
    // now); nothing before the first plot.
    void redraw_on(Canvas& canvas) const;

    const QImage& image() const { return image_; }

private:
    QImage image_;
    std::function<void(Canvas&)> drawing_;
};

}  // namespace nuv
