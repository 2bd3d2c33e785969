#pragma once
// The tables of the data dialog: its fixed tree of nodes and one table per
// node, built from the model or from a curve of the results holder.

#include <optional>
#include <string>

#include "analysis/interaction_curves.h"
#include "exchange/data_table.h"
#include "loads/member_check.h"
#include "model/model.h"

namespace nuv {

struct TableNode {
    int index;            // absolute position in the tree, from 0
    const char* caption;  // the node's text
    int level;            // 0 top level, 1 child
    const char* sheet;    // worksheet name; null for a group without a table
};

inline constexpr int kTableNodeCount = 19;
extern const TableNode kTableNodes[kTableNodeCount];

// Indices of the tables that run an analysis first.
inline constexpr int kPmxCurveTable = 13;
inline constexpr int kPmyCurveTable = 14;
inline constexpr int kPmAngleCurveTable = 15;
inline constexpr int kMxMyCurveTable = 16;
// The tables of the last moment-curvature run to failure (none run first).
inline constexpr int kFailureCurveTable = 17;
inline constexpr int kFailureValuesTable = 18;

bool has_table(int index);
// The index whose sheet name is `sheet`; none for any other text.
std::optional<int> table_index_of_sheet(const std::string& sheet);

// The model tables, indices 1 to 11 with a sheet name, the load fractions
// as `check` found them; a group index or an index outside the tree gives
// the cleared table.
DataTable model_table(const Model& m, const std::optional<MemberCheckOutcome>& check, int index);

// The curve tables of indices 13 to 15 and 16, captioned with the node's text.
DataTable pm_curve_table(const PmCurve& curve, const std::string& caption);
DataTable mm_curve_table(const MmCurve& curve);

}  // namespace nuv
