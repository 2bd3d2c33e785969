#pragma once
// Where model and fibre coordinates land on a drawing surface of W x H
// pixels, and back. The surface centre shows the fibre-frame point
// (VIEW_X0, VIEW_Y0); y grows upwards in the model and downwards on screen.

#include "model/model.h"
#include "platform/canvas.h"

namespace nuv {

struct Viewport {
    int width = 0;
    int height = 0;
};

// Whole pixel, halves to even; far-off values are clamped so they stay
// drawable integers.
int to_pixel(double value);

// A point of the fibre frame (fibres, control points, the fibre origin).
Point fibre_to_screen(const Model& m, const Viewport& v, double x, double y);
// A point of the model frame, first moved by the centre (cx, cy).
Point model_to_screen(const Model& m, const Viewport& v, double x, double y, double cx, double cy);
// A length in mm as whole pixels.
int length_to_pixels(const Model& m, double mm);

// The model-frame point under a pixel (not rounded).
TPOS screen_to_model(const Model& m, const Viewport& v, int x, int y);

// Centre that the steel polygons and openings are drawn about: the outline's
// centroid when there is an outline, else the steel centroid.
TPOS steel_drawing_centre(const Model& m);

// Zoom by one step of 1.1 about the surface centre: the point shown there
// stays.
void zoom_in(Model& m);
void zoom_out(Model& m);

}  // namespace nuv
