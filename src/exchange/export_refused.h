#pragma once
// Refusals of the exports to other programs, before anything is asked or
// written.

#include "common/user_error.h"
#include "model/model.h"

namespace nuv {

class ExportRefused : public UserError {
public:
    using UserError::UserError;
};

// The exports describe the meshed section: throws ExportRefused when it has
// no fibres, StaleMesh when they were cut from an earlier state of it.
void require_meshed(const Model& m);

}  // namespace nuv
