#pragma once
// The automation interface of a running CAD application, as far as taking a
// section from its selection needs it: the active document's selection sets,
// its command-line prompt, and the selected objects' names, layers and
// geometry in drawing units. Any call may fail as the application raises an
// error: it throws CadAutomationError.

#include <array>
#include <string>
#include <vector>

#include "common/user_error.h"

namespace nuv {

class CadAutomationError : public UserError {
public:
    using UserError::UserError;
};

class CadAutomation {
public:
    virtual ~CadAutomation() = default;

    // Attaches to the application already running under the automation
    // identifier and to its active document.
    virtual void connect(const std::string& prog_id) = 0;

    // The document's selection-set collection.
    virtual int selection_set_count() = 0;
    virtual void delete_selection_set(int index) = 0;
    // Adds a named set; the selection calls below work on it.
    virtual void add_selection_set(const std::string& name) = 0;

    virtual void clear_selection() = 0;
    // Lets the user pick objects on the CAD screen; returns when the pick ends.
    virtual void select_on_screen() = 0;
    virtual int selection_count() = 0;

    // Shows a text on the CAD command line.
    virtual void prompt(const std::string& text) = 0;

    // Selected object `index` (0-based): its object name ("AcDbPolyline",
    // "AcDbCircle", ...) and layer; a lightweight polyline's coordinates x0,
    // y0, x1, y1, ...; a circle's centre (x, y, z) and diameter.
    virtual std::string object_name(int index) = 0;
    virtual std::string layer(int index) = 0;
    virtual std::vector<double> coordinates(int index) = 0;
    virtual std::array<double, 3> center(int index) = 0;
    virtual double diameter(int index) = 0;
};

// This platform has no CAD automation server: connecting throws
// CadAutomationError saying that no CAD application can be reached.
class UnavailableCadAutomation : public CadAutomation {
public:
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
};

}  // namespace nuv
