/*
 * Plays a CAD application against plain data that the test fills in. After connect(), each
 * interface operation first passes through call(), which checks the connection and counts, and the
 * selection calls then work on the set that add_selection_set() made current. Object queries go
 * from an index in that set to an index in the drawing and so to the object.
 */
#include "platform/memory_cad_automation.h"

#include <algorithm>
#include <stdexcept>

namespace nuv {

// Connecting again keeps the call count and the sets, and a refused attempt does not undo an
// earlier connection.
void MemoryCadAutomation::connect(const std::string& prog_id) {
    if (running_prog_id.empty() || prog_id != running_prog_id)
        throw CadAutomationError("Operation unavailable: no running object \"" + prog_id + "\".");
    connected_ = true;
}

void MemoryCadAutomation::call() {
    if (!connected_) throw CadAutomationError("Not connected to a CAD application.");
    // Compares the count before raising it: fail_at_call = 0 fails the first call and 2 the third,
    // while -1 never matches a count that starts at 0. The failing call is counted too, so a retry
    // gets through.
    if (calls++ == fail_at_call) throw CadAutomationError("The CAD application raised an error.");
}

// Looked up by name at each use, since adding or erasing sets can move the elements. Once the
// current set is deleted, this throws until another is added.
CadSelectionSet& MemoryCadAutomation::current() {
    for (CadSelectionSet& set : selection_sets)
        if (set.name == current_) return set;
    throw CadAutomationError("The selection set \"" + current_ + "\" does not exist.");
}

const CadObject& MemoryCadAutomation::selected(int index) {
    const CadSelectionSet& set = current();
    if (index < 0 || index >= static_cast<int>(set.objects.size()))
        throw CadAutomationError("No selected object " + std::to_string(index) + ".");
    // With objects {4, 2}, index 0 gives drawing[4].
    return drawing.at(static_cast<size_t>(set.objects[static_cast<size_t>(index)]));
}

const CadObject& MemoryCadAutomation::selected_of_kind(int index, const char* object_name) {
    const CadObject& object = selected(index);
    if (object.object_name != object_name)
        throw CadAutomationError("A " + object.object_name + " has no such property.");
    return object;
}

int MemoryCadAutomation::selection_set_count() {
    call();
    return static_cast<int>(selection_sets.size());
}

void MemoryCadAutomation::delete_selection_set(int index) {
    call();
    if (index < 0 || index >= static_cast<int>(selection_sets.size()))
        throw CadAutomationError("No selection set " + std::to_string(index) + ".");
    // Later sets move down by one, so a caller deleting all of them must go from the last index or
    // keep deleting index 0.
    selection_sets.erase(selection_sets.begin() + index);
}

void MemoryCadAutomation::add_selection_set(const std::string& name) {
    call();
    if (std::any_of(selection_sets.begin(), selection_sets.end(), [&](const auto& s) { return s.name == name; }))
        throw CadAutomationError("Duplicate record name \"" + name + "\".");
    selection_sets.push_back({name, {}});
    current_ = name;
}

void MemoryCadAutomation::clear_selection() {
    call();
    current().objects.clear();
}

void MemoryCadAutomation::select_on_screen() {
    call();
    CadSelectionSet& set = current();
    for (int object : pick) {
        if (object < 0 || object >= static_cast<int>(drawing.size()))
            throw std::logic_error("the test picks an object the drawing does not have");
        // A pick adds to what is already selected and skips repeats: picks 2, 0, 2 on an empty set
        // leave {2, 0}.
        if (std::find(set.objects.begin(), set.objects.end(), object) == set.objects.end())
            set.objects.push_back(object);
    }
}

int MemoryCadAutomation::selection_count() {
    call();
    return static_cast<int>(current().objects.size());
}

void MemoryCadAutomation::prompt(const std::string& text) {
    call();
    prompts.push_back(text);
}

std::string MemoryCadAutomation::object_name(int index) {
    call();
    return selected(index).object_name;
}

std::string MemoryCadAutomation::layer(int index) {
    call();
    return selected(index).layer;
}

std::vector<double> MemoryCadAutomation::coordinates(int index) {
    call();
    return selected_of_kind(index, "AcDbPolyline").coordinates;
}

std::array<double, 3> MemoryCadAutomation::center(int index) {
    call();
    return selected_of_kind(index, "AcDbCircle").center;
}

double MemoryCadAutomation::diameter(int index) {
    call();
    return selected_of_kind(index, "AcDbCircle").diameter;
}

}  // namespace nuv
