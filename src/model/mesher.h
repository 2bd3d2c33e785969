#pragma once
// The mesher choice a section keeps, and its key in files and on the
// command line.

#include <optional>
#include <string>

namespace nuv {

// How "Fiber Section Mesh" lays its triangles: on a grid with nodes along
// the polygon edges, each triangle taking the kind of its centroid; or
// conforming to every polygon edge, so each kind keeps its exact area.
enum class Mesher { kGrid, kConforming };

// "grid" or "conforming".
std::string mesher_key(Mesher mesher);

// The mesher of a key; nothing for any other text.
std::optional<Mesher> mesher_from_key(const std::string& key);

}  // namespace nuv
