/*
 * Records OpenGL calls in one list and, beside it, sorts the vertices by primitive with the colour
 * each was given. State changes go through state(), which refuses them between begin() and end();
 * colours bypass it because they are allowed there, and vertices are accepted only there. A call
 * that breaks a rule throws before anything is recorded. Transforms are recorded but not applied,
 * so the vertices keep the caller's coordinates.
 */
#pragma once
// A Gl11 that records every call with its arguments, enforcing the
// library's rules (Gl11Rules), so tests can check what a drawing
// asked for: the transforms, colours, sizes and every vertex.

#include <array>
#include <vector>

#include "platform/gl11.h"
#include "platform/gl11_rules.h"

namespace nuv {

// One call; arguments that an operation does not have stay 0 in v, and primitive and mode mean
// something only for the kinds named beside them.
struct GlCall {
    enum class Kind {
        ClearColor, SmoothShading, ClearDepth, DepthTestLess, PerspectiveHintNicest, Clear, MatrixMode,
        LoadIdentity, Ortho, Translate, Rotate, Color, Begin, End, Vertex, LineWidth, PointSize, SwapBuffers
    };
    Kind kind;
    std::array<double, 6> v{};  // the arguments in order; colours as 0..1
    Gl11::Primitive primitive = Gl11::Primitive::Points;  // Begin
    Gl11::MatrixMode mode = Gl11::MatrixMode::ModelView;  // MatrixMode
};

// A vertex with the colour in force when it was given.
struct GlVertex {
    double x = 0, y = 0, z = 0;
    std::array<double, 3> color{};
};

class RecordingGl11 : public Gl11 {
public:
    void clear_color(float r, float g, float b, float a) override { state(GlCall::Kind::ClearColor, {r, g, b, a}); }
    void smooth_shading() override { state(GlCall::Kind::SmoothShading, {}); }
    void clear_depth(double depth) override { state(GlCall::Kind::ClearDepth, {depth}); }
    void depth_test_less() override { state(GlCall::Kind::DepthTestLess, {}); }
    void perspective_hint_nicest() override { state(GlCall::Kind::PerspectiveHintNicest, {}); }
    void clear(bool color, bool depth) override { state(GlCall::Kind::Clear, {double(color), double(depth)}); }
    void matrix_mode(MatrixMode mode) override {
        state(GlCall::Kind::MatrixMode, {});
        // state() has just appended the entry, or thrown between begin and end, so back() is this
        // call.
        calls.back().mode = mode;
    }
    void load_identity() override { state(GlCall::Kind::LoadIdentity, {}); }
    void ortho(double l, double r, double b, double t, double n, double f) override {
        Gl11Rules::check_ortho(l, r, b, t, n, f);
        state(GlCall::Kind::Ortho, {l, r, b, t, n, f});
    }
    void translate(float x, float y, float z) override { state(GlCall::Kind::Translate, {x, y, z}); }
    void rotate(float degrees, float x, float y, float z) override {
        state(GlCall::Kind::Rotate, {degrees, x, y, z});
    }
    // The colour stays in force for later vertices, also across end() and the next begin(), until
    // another replaces it.
    void color3f(float r, float g, float b) override {
        color_ = {r, g, b};
        calls.push_back({GlCall::Kind::Color, {r, g, b}});
    }
    void color3ub(unsigned char r, unsigned char g, unsigned char b) override {
        // Bytes are scaled so that 255 becomes 1.0 and 51 becomes 0.2; the entry looks the same as
        // one from color3f().
        color3f(r / 255.0f, g / 255.0f, b / 255.0f);
    }
    void begin(Primitive primitive) override {
        rules_.begin(primitive);
        calls.push_back({GlCall::Kind::Begin, {}, primitive});
    }
    void end() override {
        rules_.end();
        calls.push_back({GlCall::Kind::End, {}});
    }
    void vertex3f(float x, float y, float z) override {
        rules_.inside("vertex");
        calls.push_back({GlCall::Kind::Vertex, {x, y, z}});
        // The open primitive picks the list, so blocks of the same primitive run on in one list:
        // two Quads blocks of four vertices each give eight.
        vertices_[static_cast<int>(rules_.primitive())].push_back({x, y, z, color_});
    }
    void line_width(float width) override {
        Gl11Rules::check_size("line width", width);
        state(GlCall::Kind::LineWidth, {width});
    }
    void point_size(float size) override {
        Gl11Rules::check_size("point size", size);
        state(GlCall::Kind::PointSize, {size});
    }
    void swap_buffers() override { state(GlCall::Kind::SwapBuffers, {}); }

    std::vector<GlCall> calls;

    // Every vertex given between begin(primitive) and end(), in order.
    const std::vector<GlVertex>& vertices(Primitive primitive) const {
        return vertices_[static_cast<int>(primitive)];
    }
    // The pointers refer into calls and are good only until the next recorded call.
    std::vector<const GlCall*> of_kind(GlCall::Kind kind) const {
        std::vector<const GlCall*> out;
        for (const GlCall& c : calls)
            if (c.kind == kind) out.push_back(&c);
        return out;
    }

private:
    // The check must come before push_back, so that a refused call leaves no entry.
    void state(GlCall::Kind kind, std::array<double, 6> v) {
        rules_.outside("state change");
        calls.push_back({kind, v});
    }

    Gl11Rules rules_;
    std::array<double, 3> color_{1.0, 1.0, 1.0};  // the library's initial colour
    // One list for each Gl11::Primitive, indexed by its enumerator value; a new primitive needs a
    // larger array.
    std::array<std::vector<GlVertex>, 3> vertices_;
};

}  // namespace nuv
