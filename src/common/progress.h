#pragma once
// How a long computation reports how far it has gone (0 to 100), without
// knowing who shows it.

#include <functional>

namespace nuv {

using ProgressCallback = std::function<void(int percent)>;

}  // namespace nuv
