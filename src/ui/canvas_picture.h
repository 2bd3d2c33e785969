#pragma once
// A fixed-size picture box whose content is drawn on the abstract canvas
// each time it is painted.

#include <QWidget>
#include <functional>

#include "platform/canvas.h"

namespace nuv {

class CanvasPicture : public QWidget {
public:
    CanvasPicture(int width, int height, QWidget* parent = nullptr);

    // Replaces what the picture shows and repaints it.
    void set_drawing(std::function<void(Canvas&)> draw);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(Canvas&)> draw_;
};

}  // namespace nuv
