#pragma once

namespace nuv {

// Fonts need a Gui application; the command line has none and no display,
// so it gets one on the offscreen platform. Nothing when one exists.
void ensure_gui_application();

}  // namespace nuv
