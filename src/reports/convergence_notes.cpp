#include "reports/convergence_notes.h"

#include "common/format.h"

namespace nuv {

namespace {

constexpr const char* kNotConverged = "did not converge (R < 1e-4 not reached)";

std::string combination_name(const Model& m, int i) { return format_int(i) + " (" + m.FORCE[i].COMB_NAME + ")"; }

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

}  // namespace

std::vector<std::string> unconverged_combination_lines(const Model& m, const MemberCheckOutcome& outcome) {
    std::vector<std::string> lines;
    for (int i : outcome.unconverged)
        lines.push_back("combination " + combination_name(m, i) + ": the solve " + kNotConverged +
                        "; its load fraction is the iterate the solver returned");
    return lines;
}

std::vector<std::string> unconverged_point_lines(const std::vector<int>& points, const std::string& point) {
    std::vector<std::string> lines;
    for (int i : points) lines.push_back(point + " " + format_int(i) + ": the solve " + kNotConverged);
    return lines;
}

std::vector<std::string> unconverged_surface_lines(const PmmSurface& surface) {
    std::vector<std::string> lines;
    for (int row = 0; row < static_cast<int>(surface.unconverged.size()); ++row)
        for (const std::string& line : unconverged_point_lines(surface.unconverged[row], "point"))
            lines.push_back("curve at " + format_int(30 * row) + " degrees, " + line);
    return lines;
}

std::optional<std::string> unconverged_combinations_message(const Model& m, const MemberCheckOutcome& outcome) {
    if (outcome.unconverged.empty()) return std::nullopt;
    std::vector<std::string> names;
    for (int i : outcome.unconverged) names.push_back(combination_name(m, i));
    return "The solve " + std::string(kNotConverged) + " for combinations " + joined(names) +
           "; their load fractions are the iterates the solver returned.";
}

std::optional<std::string> unconverged_points_message(const std::vector<int>& indices, const std::string& points) {
    if (indices.empty()) return std::nullopt;
    std::vector<std::string> numbers;
    for (int i : indices) numbers.push_back(format_int(i));
    return "The solve " + std::string(kNotConverged) + " for " + points + " " + joined(numbers) +
           "; they show the iterates the solver returned.";
}

}  // namespace nuv
