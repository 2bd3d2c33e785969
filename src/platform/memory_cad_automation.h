#pragma once
// A running CAD application with one drawing held in memory, for tests. It
// is as strict as the real application: calls before connecting, a set name
// used twice, indices outside the set, or a property the object does not
// have throw CadAutomationError.

#include <string>
#include <vector>

#include "platform/cad_automation.h"

namespace nuv {

struct CadObject {
    std::string object_name;          // "AcDbPolyline", "AcDbCircle", "AcDbLine", ...
    std::string layer;
    std::vector<double> coordinates;  // a lightweight polyline's x0, y0, x1, y1, ...
    std::array<double, 3> center{};   // a circle's
    double diameter = 0.0;            // a circle's
};

struct CadSelectionSet {
    std::string name;
    std::vector<int> objects;  // indices into the drawing, in selection order
};

class MemoryCadAutomation : public CadAutomation {
public:
    // What the test sets up.
    std::string running_prog_id = "autocad.application.20";  // empty: nothing runs
    std::vector<CadObject> drawing;
    std::vector<int> pick;  // the drawing objects the user picks on screen, in order
    std::vector<CadSelectionSet> selection_sets;  // the document's sets
    int fail_at_call = -1;  // the call (counted from 0 after connect) that fails, -1 for none

    // What the import did.
    std::vector<std::string> prompts;
    int calls = 0;

    void connect(const std::string& prog_id) override;
    int selection_set_count() override;
    void delete_selection_set(int index) override;
    void add_selection_set(const std::string& name) override;
    void clear_selection() override;
    void select_on_screen() override;
    int selection_count() override;
    void prompt(const std::string& text) override;
    std::string object_name(int index) override;
    std::string layer(int index) override;
    std::vector<double> coordinates(int index) override;
    std::array<double, 3> center(int index) override;
    double diameter(int index) override;

private:
    void call();
    CadSelectionSet& current();
    const CadObject& selected(int index);
    const CadObject& selected_of_kind(int index, const char* object_name);

    bool connected_ = false;
    std::string current_;  // the name of the set the selection calls work on
};

}  // namespace nuv
