#pragma once
// Taking options out of a command's argument list.

#include <optional>
#include <string>
#include <vector>

namespace nuv::cli {

// Removes "NAME VALUE" (or "NAME=VALUE") from args; throws UsageError when
// VALUE is missing.
std::optional<std::string> take_option(std::vector<std::string>& args, const std::string& name);

// Removes a flag without value; true when present.
bool take_flag(std::vector<std::string>& args, const std::string& name);

// The value of an option converted as a real or an integer; throws
// ConversionError naming the option when it does not convert.
std::optional<double> take_real_option(std::vector<std::string>& args, const std::string& name);
std::optional<int> take_int_option(std::vector<std::string>& args, const std::string& name);

// "--jobs N": the number of worker threads, at least 1; the number of
// cores when the option is not given.
int take_jobs_option(std::vector<std::string>& args);

// The text of an option checked to convert as a real or an integer, for
// commands that hand the typed text on as a window box would.
std::optional<std::string> take_real_text_option(std::vector<std::string>& args, const std::string& name);
std::optional<std::string> take_int_text_option(std::vector<std::string>& args, const std::string& name);

// Throws UsageError when an option (anything starting with "--") is left.
void refuse_unknown_options(const std::vector<std::string>& args);

// Throws UsageError for the first argument left over: an unknown option or
// an unexpected argument.
void refuse_leftovers(const std::vector<std::string>& args);

// Takes the next positional argument; throws UsageError naming `what` when
// there is none.
std::string take_positional(std::vector<std::string>& args, const std::string& what);

}  // namespace nuv::cli
