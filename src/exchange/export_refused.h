#pragma once
// Refusals of the exports to other programs, before anything is asked or
// written.

#include <stdexcept>

#include "model/model.h"

namespace nuv {

class ExportRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The exports describe the meshed section: throws ExportRefused when it has
// no fibres.
void require_meshed(const Model& m);

}  // namespace nuv
