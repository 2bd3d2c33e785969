/*
 * Keeps a plot in two forms, the pixels and the callback that drew them, so it can be shown,
 * replayed on another canvas or saved either way. The save action stays disabled until the first
 * plot.
 */
#include "ui/plot_picture.h"

#include <QPainter>

#include "ui/painter_canvas.h"
#include "ui/picture_saving.h"
#include "ui/window_command.h"

namespace nuv {

PlotPicture::PlotPicture(QWidget* parent) : QLabel(parent), image_(kWidth, kHeight, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    setFixedSize(kWidth, kHeight);
    setPixmap(QPixmap::fromImage(image_));
    save_ = new QAction("Save Image...", this);
    save_->setObjectName("SavePicture");
    save_->setEnabled(false);
    addAction(save_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void PlotPicture::draw(std::function<void(Canvas&)> drawing) {
    drawing_ = std::move(drawing);
    {
        // The inner scope ends the painter before the image is copied to the pixmap.
        QPainter painter(&image_);
        PainterCanvas canvas(painter, kWidth, kHeight);
        drawing_(canvas);
    }
    setPixmap(QPixmap::fromImage(image_));
    save_->setEnabled(true);
}

void PlotPicture::redraw_on(Canvas& canvas) const {
    if (drawing_) drawing_(canvas);
}

void PlotPicture::offer_saving(UserDialogs& dialogs, DeferredMessages& messages) {
    // The slot keeps references, so the dialogs and the messages must outlive this widget.
    connect(save_, &QAction::triggered, this, [this, &dialogs, &messages] {
        run_guarded_command(dialogs, messages, [this, &dialogs] {
            if (const std::optional<std::string> name = dialogs.save_file_name_as(kPictureFilter, "Picture.png"))
                save_shown_picture(*name, image_, drawing_);
        });
    });
}

}  // namespace nuv
