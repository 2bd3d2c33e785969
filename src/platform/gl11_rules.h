#pragma once
// The rules every Gl11 implementation enforces: no nesting of begin/end, no
// end without begin, vertices only inside, state changes only outside, no
// empty ortho box, sizes above zero. The library would flag such a call as
// an invalid operation or value; here it is a bug in the caller and throws
// std::logic_error.

#include <stdexcept>
#include <string>

#include "platform/gl11.h"

namespace nuv {

class Gl11Rules {
public:
    void begin(Gl11::Primitive primitive) {
        if (inside_) throw std::logic_error("Gl11: begin inside begin/end");
        inside_ = true;
        primitive_ = primitive;
    }
    void end() {
        if (!inside_) throw std::logic_error("Gl11: end without begin");
        inside_ = false;
    }
    // A state change: refused between begin and end.
    void outside(const char* operation) const {
        if (inside_) throw std::logic_error(std::string("Gl11: ") + operation + " between begin and end");
    }
    // A vertex: refused outside begin/end.
    void inside(const char* operation) const {
        if (!inside_) throw std::logic_error(std::string("Gl11: ") + operation + " outside begin/end");
    }
    static void check_ortho(double left, double right, double bottom, double top, double near, double far) {
        if (left == right || bottom == top || near == far) throw std::logic_error("Gl11: empty ortho box");
    }
    static void check_size(const char* operation, float size) {
        if (!(size > 0.0f)) throw std::logic_error(std::string("Gl11: ") + operation + " must be above zero");
    }
    bool active() const { return inside_; }
    Gl11::Primitive primitive() const { return primitive_; }

private:
    bool inside_ = false;
    Gl11::Primitive primitive_ = Gl11::Primitive::Points;
};

}  // namespace nuv
