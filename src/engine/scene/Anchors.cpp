#include "engine/scene/Anchors.h"

#include "engine/assets/ParseValue.h"

namespace engine {

void ParseValue(std::string_view text, Anchors& value) {
    constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"top-left", "0 1"},     {"top", "0.5 1"},           {"top-right", "1 1"},       //
        {"left", "0 0.5"},       {"center", "0.5 0.5"},      {"right", "1 0.5"},         //
        {"bottom-left", "0 0"},  {"bottom", "0.5 0"},        {"bottom-right", "1 0"},    //
        {"fill", "0 0 1 1"},     {"fill-x", "0 0.5 1 0.5"},  {"fill-y", "0.5 0 0.5 1"},  //
        {"fill-top", "0 1 1 1"}, {"fill-bottom", "0 0 1 0"},
    };
    for (const auto& [name, numbers] : kNamed) {
        if (text == name) text = numbers;
    }
    const std::vector<float> n = ParseNumbers(text);
    if (n.size() != 2 && n.size() != 4) throw BadValue("an anchor's name, or two or four numbers");
    value = {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
}

}  // namespace engine
