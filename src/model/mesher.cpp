/*
 * Turns the mesher choice into its text key and back; keys match exactly, so "Grid" gives nothing.
 */
#include "model/mesher.h"

namespace nuv {

std::string mesher_key(Mesher mesher) { return mesher == Mesher::kConforming ? "conforming" : "grid"; }

std::optional<Mesher> mesher_from_key(const std::string& key) {
    if (key == "grid") return Mesher::kGrid;
    if (key == "conforming") return Mesher::kConforming;
    return std::nullopt;
}

}  // namespace nuv
