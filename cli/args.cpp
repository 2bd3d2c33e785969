/*
 * Picks options, flags and positional arguments out of a vector of words, erasing what it takes.
 * Commands are expected to take their known options first, then refuse unknown ones, then take
 * positionals and finally refuse leftovers. The order matters because a positional is simply the
 * first remaining word that does not look like an option. The typed variants build on the text
 * ones, which check the conversion and add the option's name to the error.
 */
#include "args.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include "cli.h"
#include "common/parse.h"

namespace nuv::cli {

namespace {

// "-x" and "--name" are options; "-", "-5" and "-.5" are values.
bool looks_like_option(const std::string& a) {
    // The cast is needed because isdigit is undefined for negative char values, which bytes
    // outside ASCII can be.
    return a.size() > 1 && a[0] == '-' && std::isdigit(static_cast<unsigned char>(a[1])) == 0 && a[1] != '.';
}

}  // namespace

// Only the first occurrence is taken; a repeated option stays in args and is caught later as
// unknown. The word after the name is accepted as it stands, so negative numbers work.
std::optional<std::string> take_option(std::vector<std::string>& args, const std::string& name) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == name) {
            if (i + 1 >= args.size()) throw UsageError("option " + name + " needs a value");
            std::string value = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            return value;
        }
        // Including the equals sign stops --mesh from matching --mesh-size=20. For --mesh=20 the
        // value starts at index 7 and is 20.
        if (a.rfind(name + "=", 0) == 0) {
            std::string value = a.substr(name.size() + 1);
            args.erase(args.begin() + static_cast<long>(i));
            return value;
        }
    }
    return std::nullopt;
}

bool take_flag(std::vector<std::string>& args, const std::string& name) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            args.erase(args.begin() + static_cast<long>(i));
            return true;
        }
    }
    return false;
}

std::optional<std::string> take_real_text_option(std::vector<std::string>& args, const std::string& name) {
    const auto text = take_option(args, name);
    if (!text) return std::nullopt;
    try {
        // The number is discarded here; the conversion serves only to reject bad text early, and
        // the caller gets the text as typed.
        parse_double(*text);
    } catch (const ConversionError& e) {
        throw ConversionError(name + ": " + e.what());
    }
    return text;
}

std::optional<std::string> take_int_text_option(std::vector<std::string>& args, const std::string& name) {
    const auto text = take_option(args, name);
    if (!text) return std::nullopt;
    try {
        parse_int(*text);
    } catch (const ConversionError& e) {
        throw ConversionError(name + ": " + e.what());
    }
    return text;
}

std::optional<double> take_real_option(std::vector<std::string>& args, const std::string& name) {
    const auto text = take_real_text_option(args, name);
    if (!text) return std::nullopt;
    return parse_double(*text);
}

std::optional<int> take_int_option(std::vector<std::string>& args, const std::string& name) {
    const auto text = take_int_text_option(args, name);
    if (!text) return std::nullopt;
    return parse_int(*text);
}

int take_jobs_option(std::vector<std::string>& args) {
    const std::optional<int> jobs = take_int_option(args, "--jobs");
    if (jobs && *jobs < 1) throw UsageError("--jobs must be at least 1");
    // hardware_concurrency may return 0 when the count is unknown, so the default is raised to 1.
    return jobs.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

void refuse_unknown_options(const std::vector<std::string>& args) {
    for (const auto& a : args)
        if (looks_like_option(a)) throw UsageError("unknown option '" + a + "'");
}

void refuse_leftovers(const std::vector<std::string>& args) {
    // Options are checked first, so a mistyped option is reported even when a stray value stands
    // before it.
    refuse_unknown_options(args);
    if (!args.empty()) throw UsageError("unexpected argument '" + args.front() + "'");
}

std::string take_positional(std::vector<std::string>& args, const std::string& what) {
    for (size_t i = 0; i < args.size(); ++i) {
        // An option is skipped but left in args. The word after an unknown option would be taken
        // as a positional, which is why unknown options should be refused beforehand.
        if (looks_like_option(args[i])) continue;
        std::string value = args[i];
        args.erase(args.begin() + static_cast<long>(i));
        return value;
    }
    throw UsageError("missing " + what);
}

}  // namespace nuv::cli
