#pragma once
// The PMM surface window (Form17, "Gen PMM Surface"): six P-M runs 30°
// apart make the interaction surface, shown as a wire frame in a rotatable
// 3-D view with the load combinations as points, saved as text and as a
// picture. The surface goes to the results holder.

#include <QWidget>

#include "analysis/working_set.h"
#include "reports/pmm_drawing.h"
#include "ui/deferred_messages.h"
#include "ui/window_context.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

namespace nuv {

class GlPanel;

class PmmSurfaceWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPanelWidth = 609;
    static constexpr int kPanelHeight = 521;

    PmmSurfaceWindow(const WindowContext& context, QWidget* owner);

    const PmmCamera& camera() const { return camera_; }
    const PmmScene& scene() const { return scene_; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void run();
    void draw();
    void read_user_scales();
    void draw_surface();  // "Draw" once the surface matches the step count
    void redraw();
    void save_text();
    void save_image();
    void view_button(PmmViewButton button);

    Model& model_;
    AnalysisResults& results_;
    UserDialogs& dialogs_;
    DeferredMessages messages_;
    std::function<void(Messages&)> current_mesh_;
    AnalysisWorkingSet ws_;

    PmmScene scene_;
    PmmCamera camera_;
    PmmDrawSettings settings_;

    GlPanel* panel_ = nullptr;
    QLineEdit* scale_x_ = nullptr;
    QLineEdit* scale_y_ = nullptr;
    QLineEdit* scale_z_ = nullptr;
    QCheckBox* auto_scale_ = nullptr;
    QCheckBox* load_comb_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

}  // namespace nuv
