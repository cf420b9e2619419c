#pragma once

#include "engine/assets/Element.h"
#include "engine/assets/ParseValue.h"

namespace engine {

/// Reads an element's attributes into typed values. Every fault is a `LoadError` that names the file and line.
class AttributeReader {
public:
    explicit AttributeReader(const Element& element) : element(element), taken(element.attributes.size()) {}

    /// Leaves `value` alone, and returns false, when the attribute is absent.
    template <class T>
    bool Read(std::string_view name, T& value) {
        const Attribute* attribute = Take(name);
        if (!attribute) return false;
        try {
            ParseValue(attribute->value, value);
        } catch (const BadValue& expected) {
            Reject(*attribute, expected.what());
        }
        return true;
    }

    template <class T>
    void Require(std::string_view name, T& value) {
        if (!Read(name, value)) Fail("<" + element.name + "> needs " + std::string{name});
    }

    /// Rejects the attributes that nobody has read, which are most likely misspelt.
    void Finish() const;

    [[noreturn]] void Fail(const std::string& problem) const;

protected:
    const Attribute* Take(std::string_view name);
    [[noreturn]] static void Reject(const Attribute& attribute, const std::string& expected);

    const Element& element;

private:
    std::vector<bool> taken;
};

}  // namespace engine
