#pragma once
// The 534 x 439 picture of an analysis window. A plot is drawn into it once
// by the command that produced the curve and stays until the next one; its
// context menu saves it ("Save Image...") once there is one.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <functional>

#include "platform/canvas.h"
#include "platform/user_dialogs.h"
#include "reports/curve_plots.h"
#include "ui/deferred_messages.h"

namespace nuv {

class PlotPicture : public QLabel {
    Q_OBJECT
public:
    static constexpr int kWidth = kPlotPictureWidth;
    static constexpr int kHeight = kPlotPictureHeight;

    explicit PlotPicture(QWidget* parent = nullptr);

    // Draws the plot into the picture and keeps the drawing so that it can
    // be drawn again elsewhere.
    void draw(std::function<void(Canvas&)> drawing);
    // Draws the last plot again on another canvas (with the model as it is
    // now); nothing before the first plot.
    void redraw_on(Canvas& canvas) const;

    const QImage& image() const { return image_; }

    // "Save Image..." asks for a file name and writes the picture there
    // (the pixels shown, or the drawing as SVG); a failure is shown as the
    // owner's other commands show theirs.
    void offer_saving(UserDialogs& dialogs, DeferredMessages& messages);

private:
    QImage image_;
    std::function<void(Canvas&)> drawing_;
    QAction* save_ = nullptr;
};

}  // namespace nuv
