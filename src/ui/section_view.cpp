/*
 * Keeps the section as a cached image and paints from it, drawing the image again when it is stale
 * or the widget's size has changed. Pointer events go to the pointer tools, which work on the
 * shared model and return an outcome; the view turns that outcome into signals. It does not notice
 * a change of the model by itself, so whoever makes one has to call invalidate().
 */
#include "ui/section_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "view/pointer_tools.h"
#include "reports/section_drawing.h"
#include "ui/painter_canvas.h"

namespace nuv {

namespace {

MouseButton button_of(Qt::MouseButton b) {
    switch (b) {
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::Left;
    }
}

}  // namespace

SectionView::SectionView(Model& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("DrawingSurface");
    // Moves must arrive with no button held too, so that the readout can follow the pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void SectionView::invalidate() {
    dirty_ = true;
    update();
}

const QImage& SectionView::picture() {
    if (dirty_ || picture_.size() != size()) {
        // A width or height of zero would give a null image, which QPainter cannot paint on.
        picture_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        // 96 dots per inch divided by 0.0254 metres per inch is 3779.5, rounded up.
        picture_.setDotsPerMeterX(3780);  // 96 dpi, so fonts keep their screen size
        picture_.setDotsPerMeterY(3780);
        QPainter painter(&picture_);
        PainterCanvas canvas(painter, width(), height());
        DRAW_STRU(model_, canvas);
        dirty_ = false;
    }
    return picture_;
}

void SectionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
    if (rubber_band_active(model_)) {
        // Drawn over the picture, so it leaves no trace when it moves.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A drag up or to the left has its end before its start; normalized() puts the corners in
        // order.
        const QRect band = QRect(QPoint(model_.DRAG_X0, model_.DRAG_Y0), QPoint(model_.DRAG_X1, model_.DRAG_Y1)).normalized();
        painter.drawRect(band);
    }
}

void SectionView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const PointerOutcome out = pointer_pressed(model_, button_of(event->button()), p.x(), p.y());
    if (!out.mode_text.empty()) emit mode_text_changed(QString::fromStdString(out.mode_text));
}

void SectionView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Asked before pointer_moved works on the model, so it tells whether a band was on screen. If
    // so and no full redraw is due, update() repaints the band over the cached picture.
    const bool banding = rubber_band_active(model_);
    const PointerOutcome out = pointer_moved(model_, viewport(), p.x(), p.y());
    if (!out.readout.empty()) emit readout_changed(QString::fromStdString(out.readout));
    if (out.redraw)
        emit redraw_requested();
    else if (banding)
        update();
}

void SectionView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const PointerOutcome out = pointer_released(model_, viewport(), p.x(), p.y(), ctrl);
    if (out.redraw) emit redraw_requested();
    emit released();
}

void SectionView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta != 0) emit zoom_requested(delta > 0);
    event->accept();
}

void SectionView::resizeEvent(QResizeEvent* event) {
    dirty_ = true;
    QWidget::resizeEvent(event);
}

}  // namespace nuv
