#pragma once
// A print job that records every page on a recording canvas of a landscape
// A4 page at 1200 dpi, for tests of printed layouts.

#include <deque>

#include "platform/print_job.h"
#include "platform/recording_canvas.h"

namespace nuv {

// Landscape A4 at 1200 dpi as the PDF page device makes it: 842 x 595 points.
inline constexpr int kA4LandscapeWidth = 14033;
inline constexpr int kA4LandscapeHeight = 9917;

class RecordingPrintJob : public PrintJob {
public:
    RecordingPrintJob() { pages.emplace_back(kA4LandscapeWidth, kA4LandscapeHeight, 1200); }

    Canvas& canvas() override { return pages.back(); }
    // The drawing state carries over to the new page, as on a device.
    void new_page() override {
        const RecordingCanvas& last = pages.back();
        RecordingCanvas next(kA4LandscapeWidth, kA4LandscapeHeight, 1200);
        next.set_pen(last.pen());
        next.set_brush(last.brush());
        next.set_font(last.font());
        pages.push_back(std::move(next));
    }
    void finish() override { finished = true; }

    std::deque<RecordingCanvas> pages;  // deque: a page's canvas stays where it is
    bool finished = false;
};

}  // namespace nuv
