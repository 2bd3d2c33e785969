/*
 * Turns the indices of solves that missed the tolerance into text, in two shapes: one line per
 * index, or a single optional message covering them all. Both shapes share the same wording for
 * the failure and name combinations the same way. The line lists grow with the input, while a
 * message passes its names or ranges through a shortening step. The results are only read here, so
 * the numbers shown elsewhere stay as they are.
 */
#include "reports/convergence_notes.h"

#include "common/format.h"

namespace nuv {

namespace {

constexpr const char* kNotConverged = "did not converge (R < 1e-4 not reached)";

// How many combinations or ranges of points a message names: it must fit
// a message box.
constexpr size_t kNamedInMessage = 5;

// The index is used on m.FORCE unchecked, so an outcome must be paired with the combination list
// it was computed from.
std::string combination_name(const Model& m, int i) { return format_int(i) + " (" + m.FORCE[i].COMB_NAME + ")"; }

// The first kNamedInMessage items, then how many more there are.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    // The separator goes before each item but the first, so an empty list gives an empty text.
    for (size_t k = 0; k < items.size() && k < kNamedInMessage; ++k) text += (k ? ", " : "") + items[k];
    // With 7 items, five are named and " and 2 more" follows; with exactly 5 nothing is added. The
    // test also keeps the unsigned subtraction from wrapping round.
    if (items.size() > kNamedInMessage)
        text += " and " + format_int(static_cast<long long>(items.size() - kNamedInMessage)) + " more";
    return text;
}

// Runs of consecutive indices as "a-b" or "a".
std::vector<std::string> index_ranges(const std::vector<int>& indices) {
    std::vector<std::string> ranges;
    // The loop header has no increment because k jumps past each run at the end of the body. The
    // indices 3, 4, 5, 9 give "3-5" and "9". They must be ascending to be merged; a repeated index
    // starts a range of its own.
    for (size_t k = 0; k < indices.size();) {
        size_t last = k;
        while (last + 1 < indices.size() && indices[last + 1] == indices[last] + 1) ++last;
        ranges.push_back(format_int(indices[k]) + (last > k ? "-" + format_int(indices[last]) : ""));
        k = last + 1;
    }
    return ranges;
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
    // The row number gives the angle, with curves 30 degrees apart: an index 7 in row 2 reads
    // "curve at 60 degrees, point 7: ...".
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

std::optional<std::string> unconverged_points_message(const std::vector<int>& indices, const std::string& points,
                                                      const std::string& likely_cause) {
    // An empty list gives no message at all, rather than one that counts 0 points.
    if (indices.empty()) return std::nullopt;
    // The count is of points, but the shortening counts ranges: 3, 4, 5, 9 with "steps" reads "for
    // 4 steps (3-5, 9)", and a closing "and 2 more" would mean two more ranges.
    return "The solve " + std::string(kNotConverged) + " for " + format_int(static_cast<long long>(indices.size())) +
           " " + points + " (" + joined(index_ranges(indices)) + "); they show the iterates the solver returned." +
           (likely_cause.empty() ? "" : " " + likely_cause);
}

}  // namespace nuv
