#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class Skeleton;

/// Switches the `Skeleton` before it on its object between two clips by a bool parameter, and plays the clip for
/// "true" at the speed of a float parameter. Its element names them; any other name throws `std::invalid_argument`.
class Animator : public Component {
public:
    void Bind(Fields& fields) override;

    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

protected:
    void OnActivate() override { Apply(); }

private:
    void Expect(std::string_view name, const std::string& parameter) const;
    void Apply();

    Ref<Skeleton> skeleton;
    std::string boolName;
    std::string floatName;
    std::string onClip;
    std::string offClip;
    bool isOn = false;
    float speed = 1;
};

}  // namespace engine
