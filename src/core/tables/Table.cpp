#include "core/tables/Table.h"

#include <sstream>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::json;

/// Turns JSON into elements, keeping the lines. A plain value, or a list of them, becomes an attribute; an object, or
/// each of a list of them, becomes a child that is named after its key.
class ElementBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit ElementBuilder(const std::string& file)
        : text(Assets::Instance().Read(file)), input(text), here{file, 1} {}

    Element Build() {
        open.emplace_back();
        Json::sax_parse(input, this);
        if (open.front().element.children.size() != 1) throw LoadError({here.file}, "expected one object");
        return std::move(open.front().element.children.front());
    }

    bool null() override { throw LoadError(Here(), "leave a key out instead of making it null"); }
    bool boolean(bool value) override { return AddValue(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return AddValue(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return AddValue(std::to_string(value)); }
    bool number_float(number_float_t /*value*/, const string_t& written) override { return AddValue(written); }
    bool string(string_t& value) override { return AddValue(value); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_array(std::size_t /*size*/) override { return true; }
    bool end_array() override { return true; }

    bool start_object(std::size_t /*size*/) override {
        open.push_back({.element = {open.size() == 1 ? "table" : open.back().member.name, Here()}});
        return true;
    }

    bool key(string_t& name) override {
        if (open.back().element.Find(name)) throw LoadError(Here(), name + " is given twice");
        open.back().member = {name, "", Here()};
        return true;
    }

    bool end_object() override {
        Element object = std::move(open.back().element);
        open.pop_back();
        open.back().element.children.push_back(std::move(object));
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& token, const Json::exception& /*error*/) override {
        throw LoadError(Here(), "broken JSON near " + token);
    }

private:
    struct OpenObject {
        Element element;
        Attribute member;
    };

    bool AddValue(const std::string& value) {
        auto& [element, member] = open.back();
        member.value += (member.value.empty() ? "" : ",") + value;
        element.Set(member);
        return true;
    }

    const Origin& Here() {
        const std::streamoff read = input.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
        here.line += static_cast<int>(std::count(text.begin() + counted, text.begin() + read, '\n'));
        counted = read;
        return here;
    }

    const std::string text;
    std::istringstream input;
    Origin here;
    std::streamoff counted = 0;
    std::vector<OpenObject> open;
};

}  // namespace

Element Table::Parse(const std::string& name) { return ElementBuilder("tables/" + name + ".json").Build(); }

void Table::Finish() const {
    AttributeReader::Finish();
    for (const Element& child : element.children) {
        if (std::ranges::count(takenLists, child.name) == 0) {
            throw LoadError(child.origin, fmt::format("<{}> has no {}", element.name, child.name));
        }
    }
}

std::vector<const Element*> Table::TakeObjects(std::string_view name) {
    takenLists.emplace_back(name);
    std::vector<const Element*> objects;
    for (const Element& child : element.children) {
        if (child.name == name) objects.push_back(&child);
    }
    return objects;
}

}  // namespace game
