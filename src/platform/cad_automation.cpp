/*
 * Implements the CAD interface for a platform that cannot offer it, by throwing CadAutomationError
 * from each operation. connect() is meant to come first and fails with a message for the user, so
 * the class stores nothing and has no connected state to test in the other calls.
 */
#include "platform/cad_automation.h"

namespace nuv {

namespace {

// Only reached by a caller that ignored the failed connect.
[[noreturn]] void not_connected() { throw CadAutomationError("No CAD application is connected."); }

}  // namespace

// The message tells the user that the section is unchanged, so callers must connect before they
// alter it.
void UnavailableCadAutomation::connect(const std::string& prog_id) {
    throw CadAutomationError("No CAD application can be reached: this system has no automation server for \"" +
                             prog_id + "\". The section is unchanged; export the drawing from the CAD program as "
                                       "a DXF file and use \"Import From DXF File\" instead.");
}

// not_connected() is marked [[noreturn]], so these bodies need no return statement even where a
// result is declared.
int UnavailableCadAutomation::selection_set_count() { not_connected(); }
void UnavailableCadAutomation::delete_selection_set(int) { not_connected(); }
void UnavailableCadAutomation::add_selection_set(const std::string&) { not_connected(); }
void UnavailableCadAutomation::clear_selection() { not_connected(); }
void UnavailableCadAutomation::select_on_screen() { not_connected(); }
int UnavailableCadAutomation::selection_count() { not_connected(); }
void UnavailableCadAutomation::prompt(const std::string&) { not_connected(); }
std::string UnavailableCadAutomation::object_name(int) { not_connected(); }
std::string UnavailableCadAutomation::layer(int) { not_connected(); }
std::vector<double> UnavailableCadAutomation::coordinates(int) { not_connected(); }
std::array<double, 3> UnavailableCadAutomation::center(int) { not_connected(); }
double UnavailableCadAutomation::diameter(int) { not_connected(); }

}  // namespace nuv
