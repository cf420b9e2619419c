#pragma once

#include "engine/assets/AttributeReader.h"
#include "engine/scene/Object.h"

namespace engine {

/// What a component's element in a template says, handed to `Component::Bind`.
///
/// A reference names an object of the same template, and the nearest one wins: the search begins below the component's
/// own object and widens through its ancestors. "." is the own object. A reference that is not written out looks for an
/// object named like the field.
class Fields : public AttributeReader {
public:
    Fields(const Element& element, Object& object) : AttributeReader(element), object(object) {}

    /// `T` is `Object`, or a component of the named object.
    template <class T>
    void Link(std::string_view name, Ref<T>& ref) {
        LinkOptional(name, ref);
        if (!ref) Fail("<" + element.name + "> needs an object for " + std::string{name});
    }

    template <class T>
    void LinkOptional(std::string_view name, Ref<T>& ref) {
        if (Object* target = Target(name)) ref = As<T>(*target, name);
    }

    /// Names separated by commas, or else the children of the object named like the field.
    template <class T>
    void Link(std::string_view name, std::vector<Ref<T>>& refs) {
        for (Object* target : Targets(name)) refs.push_back(As<T>(*target, name));
    }

    /// Another component of the own object.
    template <class T>
    void LinkOwn(Ref<T>& ref) {
        ref = object.Get<T>();
        if (!ref) FailWithout(object, typeid(T));
    }

    /// Reads each child element of this name with `read(Fields&)`, for lists of records.
    template <class Read>
    void ReadEach(std::string_view name, Read read) {
        takenChildren.emplace_back(name);
        for (const Element& child : element.children) {
            if (child.name != name) continue;
            Fields fields(child, object);
            read(fields);
            fields.Finish();
        }
    }

    /// Also rejects the child elements that nobody has read.
    void Finish() const;

private:
    template <class T>
    Ref<T> As(Object& target, std::string_view field) const {
        target.aliases.emplace_back(field);
        if constexpr (std::is_same_v<T, Object>) {
            return &target;
        } else {
            const Ref<T> component = target.Get<T>();
            if (!component) FailWithout(target, typeid(T));
            return component;
        }
    }

    Object* Target(std::string_view field);
    std::vector<Object*> Targets(std::string_view field);
    Object* Search(std::string_view path) const;
    Object& Resolve(std::string_view path, const Attribute& attribute) const;
    [[noreturn]] void FailWithout(const Object& target, const std::type_info& type) const;

    Object& object;
    std::vector<std::string> takenChildren;
};

}  // namespace engine
