/*
 * Reads the arguments in one pass from left to right: each is a path, the "--" marker or an option
 * found in a table, whose row changes the options through its own function. The first failure ends
 * the pass with a message, leaving the options filled only up to there. Whether the filters suit
 * the mode is checked after the pass, because the mode may be given after them.
 */
#include "tools/ReviewOptions.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "results/Operations.h"
#include "tools/Escape.h"
#include "tools/ReviewHelp.h"

namespace pelmora {

namespace {

using Mode = ReviewOptions::Mode;

// Chooses the mode; two different modes cannot be combined.
std::string SetMode(ReviewOptions& o, Mode mode, std::string_view option) {
    // --csv is also the CSV form of --progress and --class, in either order.
    const auto withCsv = [](Mode m) { return m == Mode::Progress || m == Mode::Class; };
    // "--csv --class" replaces the Csv mode with Class and keeps only the flag; "--class --csv"
    // leaves the mode and adds the flag.
    if ((withCsv(o.mode) && mode == Mode::Csv) || (o.mode == Mode::Csv && withCsv(mode))) {
        if (withCsv(mode)) {
            o.mode = mode;
            o.modeOption = option;
        }
        o.csv = true;
        return {};
    }
    // The option's text is empty until a mode is chosen, so the default Report never conflicts,
    // and giving the same mode twice is accepted.
    if (!o.modeOption.empty() && o.mode != mode)
        return o.modeOption + " and " + std::string(option) + " cannot be combined";
    o.mode = mode;
    o.modeOption = option;
    return {};
}

struct OptionSpec {
    std::string_view name;
    bool takesValue; // given as "--name VALUE" or "--name=VALUE"
    // Applies the option; returns why it cannot be, or an empty text.
    std::string (*apply)(ReviewOptions& options, const std::string& value);
};

constexpr OptionSpec kOptions[] = {
    {"--help", false,
     [](ReviewOptions& o, const std::string&) {
         o.help = true;
         return std::string();
     }},
    {"--where", false,
     [](ReviewOptions& o, const std::string&) {
         o.where = true;
         return std::string();
     }},
    {"--csv", false,
     [](ReviewOptions& o, const std::string&) { return SetMode(o, Mode::Csv, "--csv"); }},
    {"--hall-of-fame", false,
     [](ReviewOptions& o, const std::string&) {
         return SetMode(o, Mode::HallOfFame, "--hall-of-fame");
     }},
    {"--progress", false,
     [](ReviewOptions& o, const std::string&) { return SetMode(o, Mode::Progress, "--progress"); }},
    {"--facts", false,
     [](ReviewOptions& o, const std::string&) { return SetMode(o, Mode::Facts, "--facts"); }},
    {"--class", false,
     [](ReviewOptions& o, const std::string&) { return SetMode(o, Mode::Class, "--class"); }},
    {"--name", true,
     [](ReviewOptions& o, const std::string& value) {
         o.filter.names.push_back(value);
         return std::string();
     }},
    {"--operation", true,
     [](ReviewOptions& o, const std::string& value) {
         // The size is tested first, so an empty value or "AM" becomes nullopt without its first
         // character being looked up.
         const std::optional<int32_t> operation =
             value.size() == 1 ? OperationOfLetter(value[0]) : std::nullopt;
         if (!operation)
             return "--operation takes " + OperationLetters(", ", " or ") + ", not " +
                    EscapeControls(value);
         o.filter.operations.push_back(*operation);
         return std::string();
     }},
};

// The filters go with the progress modes only.
std::string CheckFilters(const ReviewOptions& o) {
    if (o.mode == Mode::Progress || o.mode == Mode::Facts || o.mode == Mode::Class)
        return {};
    if (!o.filter.names.empty())
        return "--name goes with --progress, --facts or --class";
    if (!o.filter.operations.empty())
        return "--operation goes with --progress, --facts or --class";
    return {};
}

} // namespace

ReviewArgs ParseReviewArgs(const std::vector<std::string>& args) {
    ReviewArgs parsed;
    bool options = true;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An empty argument and a lone "-" count as paths; the size test also keeps a[0] from
        // being read on an empty string.
        if (!options || a.size() < 2 || a[0] != '-') {
            parsed.options.paths.push_back(a);
            continue;
        }
        if (a == "--") {
            options = false;
            continue;
        }
        // Only the first "=" splits: "--name=a=b" gives the name "--name" and the value "a=b".
        // Without one, equals is npos and substr keeps the whole argument.
        const size_t equals = a.find('=');
        const std::string_view name = std::string_view(a).substr(0, equals);
        const auto option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                         [&](const OptionSpec& s) { return s.name == name; });
        if (option == std::end(kOptions)) {
            parsed.error = "unknown option " + EscapeControls(a);
            return parsed;
        }
        std::string value;
        if (option->takesValue) {
            if (equals != std::string::npos) {
                value = a.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken whatever it looks like, so "--name --csv" filters by
                // the name "--csv". Advancing i keeps the loop from reading it again as an option.
                value = args[++i];
            } else {
                parsed.error = "option " + std::string(name) + " needs a value";
                return parsed;
            }
        } else if (equals != std::string::npos) {
            parsed.error = "option " + std::string(name) + " takes no value";
            return parsed;
        }
        if (std::string why = option->apply(parsed.options, value); !why.empty()) {
            parsed.error = std::move(why);
            return parsed;
        }
    }
    // An empty result leaves the error empty, which marks success.
    parsed.error = CheckFilters(parsed.options);
    return parsed;
}

} // namespace pelmora
