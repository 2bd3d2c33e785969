#pragma once
// The drawing surface of the main window: shows the section and turns
// pointer and wheel input into the pointer tools. Its own size is the W x H
// of the view transform.

#include <QImage>
#include <QWidget>

#include "model/model.h"
#include "view/view_transform.h"

namespace nuv {

class SectionView : public QWidget {
    Q_OBJECT
public:
    SectionView(Model& model, QWidget* parent = nullptr);

    Viewport viewport() const { return {width(), height()}; }
    // The model changed: the next paint draws the whole section again.
    void invalidate();
    // The current picture, drawn now if needed (tests and printing look at it).
    const QImage& picture();

signals:
    void mode_text_changed(const QString& text);
    void readout_changed(const QString& text);
    void redraw_requested();
    void zoom_requested(bool in);
    // A pointer button went up: placing a bar with the pointer has ended.
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Model& model_;
    QImage picture_;
    bool dirty_ = true;
};

}  // namespace nuv
