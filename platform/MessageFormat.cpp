/*
 * Expands the inserts in one pass from left to right, putting each argument's text where its
 * insert stands. That text is not scanned again, so a percent sign inside an argument is shown as
 * it is.
 */
#include "platform/MessageFormat.h"

#include <vector>

namespace pelmora {

namespace {

std::string ArgText(const MessageArg& arg) {
    if (const auto* n = std::get_if<int32_t>(&arg))
        return std::to_string(*n);
    return std::get<std::string>(arg);
}

} // namespace

std::string FormatMessage(std::string_view format, std::initializer_list<MessageArg> args) {
    const std::vector<MessageArg> argv(args);
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // A percent sign that ends the format selects nothing and is copied.
        if (c != '%' || i + 1 >= format.size()) {
            out += c;
            ++i;
            continue;
        }
        const char next = format[i + 1];
        if (next == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // Here too the percent sign is plain text; the character after it is looked at in the next
        // turn.
        if (next < '1' || next > '9') {
            out += c;
            ++i;
            continue;
        }
        size_t j = i + 1;
        size_t index = 0;
        // At most two digits are read: %12 is argument 12, and %123 is argument 12 followed by the
        // text 3.
        while (j < format.size() && format[j] >= '0' && format[j] <= '9' && j < i + 3) {
            index = index * 10 + static_cast<size_t>(format[j] - '0');
            ++j;
        }
        // An optional printf-style type between exclamation marks; the argument's own kind
        // decides how it prints, which is what the d and s types ask for.
        if (j < format.size() && format[j] == '!') {
            // Without a closing mark, the first one stays in the text.
            const size_t close = format.find('!', j + 1);
            if (close != std::string_view::npos)
                j = close + 1;
        }
        if (index >= 1 && index <= argv.size())
            out += ArgText(argv[index - 1]);
        i = j;
    }
    return out;
}

} // namespace pelmora
