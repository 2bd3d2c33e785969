/*
 * Turns the transverse steel options into at most one TransverseSteel. A value is split into text
 * fields, which read_transverse_steel then converts and checks. The optional keeps "no option
 * given" apart from --no-transverse, which yields a default record.
 */
#include "transverse_options.h"

#include "args.h"
#include "cli.h"
#include "commands/transverse_input.h"
#include "common/fields.h"

namespace nuv::cli {

namespace {

TransverseTexts typed(TransverseKind kind, const std::string& option, const std::string& value) {
    const LineFields fields = getstr(value);
    const int given = fields.count;
    const bool hoops = kind == TransverseKind::kHoops;
    // The two leg counts belong to hoops only: 12,100,420,2,3 is accepted for --hoops and refused
    // for --spirals.
    if (given != 3 && !(hoops && given == 5))
        throw UsageError(option + " takes " + (hoops ? "DB,S,FYH or DB,S,FYH,NX,NY" : "DB,S,FYH") + ", not '" + value +
                         "'");
    // Fields count from 1. With three of them both leg counts stay "2".
    TransverseTexts t{kind, fields[1], fields[2], fields[3], "2", "2"};
    if (given == 5) {
        t.NX = fields[4];
        t.NY = fields[5];
    }
    return t;
}

}  // namespace

std::optional<TransverseSteel> take_transverse_options(std::vector<std::string>& args) {
    std::optional<TransverseSteel> chosen;
    const auto choose = [&](const TransverseSteel& t) {
        // Tested before chosen is set, so --hoops with --no-transverse throws instead of the later
        // one winning.
        if (chosen) throw UsageError("give one of --hoops, --spirals, --circular-hoops and --no-transverse");
        chosen = t;
    };
    for (const TransverseKind kind : {TransverseKind::kHoops, TransverseKind::kSpirals, TransverseKind::kCircularHoops}) {
        const std::string option = "--" + transverse_kind_name(kind);
        if (const auto value = take_option(args, option)) choose(read_transverse_steel(typed(kind, option, *value)));
    }
    if (take_flag(args, "--no-transverse")) choose(TransverseSteel{});
    return chosen;
}

}  // namespace nuv::cli
