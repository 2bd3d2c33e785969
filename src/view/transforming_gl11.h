#pragma once
// What every drawing Gl11 shares: the begin/end rules, the model-view and
// projection matrices that take a vertex to clip coordinates, and the line
// width and point size.

#include "platform/gl11.h"
#include "platform/gl11_rules.h"
#include "view/gl_matrix.h"

namespace nuv {

class TransformingGl11 : public Gl11 {
public:
    void matrix_mode(MatrixMode mode) override;
    void load_identity() override;
    void ortho(double left, double right, double bottom, double top, double near, double far) override;
    void translate(float x, float y, float z) override;
    void rotate(float degrees, float x, float y, float z) override;
    void line_width(float width) override;
    void point_size(float size) override;

protected:
    // Through the model-view matrix, then the projection.
    gl::Vector4 to_clip(float x, float y, float z) const;

    Gl11Rules rules_;
    float line_width_ = 1.0f, point_size_ = 1.0f;

private:
    gl::Matrix& current() { return mode_ == MatrixMode::ModelView ? model_view_ : projection_; }
    void multiply(const gl::Matrix& m) { current() = gl::product(current(), m); }

    MatrixMode mode_ = MatrixMode::ModelView;
    gl::Matrix model_view_ = gl::identity(), projection_ = gl::identity();
};

}  // namespace nuv
