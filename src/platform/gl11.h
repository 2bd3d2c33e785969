#pragma once
// The OpenGL 1.1 immediate-mode operations the 3-D view of the PMM surface
// uses, with their meaning in that library: matrices multiply the current
// one on the right, angles are in degrees, colours are 0..1 floats (or
// bytes), and between begin() and end() only colours and vertices may be
// given.

namespace nuv {

class Gl11 {
public:
    enum class Primitive { Quads, Lines, Points };
    enum class MatrixMode { ModelView, Projection };

    virtual ~Gl11() = default;

    // Set-up.
    virtual void clear_color(float r, float g, float b, float a) = 0;
    virtual void smooth_shading() = 0;          // glShadeModel(GL_SMOOTH)
    virtual void clear_depth(double depth) = 0;
    virtual void depth_test_less() = 0;         // glEnable(GL_DEPTH_TEST), glDepthFunc(GL_LESS)
    virtual void perspective_hint_nicest() = 0; // glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST)

    // Drawing.
    virtual void clear(bool color, bool depth) = 0;
    virtual void matrix_mode(MatrixMode mode) = 0;
    virtual void load_identity() = 0;
    virtual void ortho(double left, double right, double bottom, double top, double near, double far) = 0;
    virtual void translate(float x, float y, float z) = 0;
    virtual void rotate(float degrees, float x, float y, float z) = 0;
    virtual void color3f(float r, float g, float b) = 0;
    virtual void color3ub(unsigned char r, unsigned char g, unsigned char b) = 0;
    virtual void begin(Primitive primitive) = 0;
    virtual void end() = 0;
    virtual void vertex3f(float x, float y, float z) = 0;
    virtual void line_width(float width) = 0;
    virtual void point_size(float size) = 0;
    virtual void swap_buffers() = 0;
};

}  // namespace nuv
