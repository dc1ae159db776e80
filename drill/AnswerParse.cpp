#include "drill/AnswerParse.h"

namespace pelmora {

ParsedAnswer ParseAnswer(std::string_view text) {
    using Kind = ParsedAnswer::Kind;
    if (text.empty())
        return {Kind::Empty, 0};
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    const std::string_view body = text.substr(begin, end - begin);
    size_t i = 0;
    bool negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-'))
        negative = body[i++] == '-';
    if (i == body.size())
        return {Kind::NotInteger, 0};
    int64_t value = 0;
    bool tooLarge = false;
    for (; i < body.size(); ++i) {
        if (body[i] < '0' || body[i] > '9')
            return {Kind::NotInteger, 0};
        if (!tooLarge)
            value = value * 10 + (body[i] - '0');
        if (value > INT64_C(0x80000000))
            tooLarge = true;
    }
    if (value == 0 && body[0] != '0')
        return {Kind::NotInteger, 0};
    if (tooLarge)
        return {Kind::OutOfRange, 0};
    if (negative)
        value = -value;
    if (value < kMinAnswer || value > kMaxAnswer)
        return {Kind::OutOfRange, 0};
    return {Kind::Value, static_cast<int32_t>(value)};
}

} // namespace pelmora
