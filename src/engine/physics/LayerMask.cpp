/*
 * Reads layer numbers into a fresh mask and throws at the first one that `All` does not have.
 */
#include "engine/physics/LayerMask.h"

#include "engine/assets/ParseValue.h"

namespace engine {

void ParseValue(std::string_view text, LayerMask& value) {
    std::vector<int> layers;
    ParseValue(text, layers);
    value = {};
    for (const int layer : layers) {
        if (!LayerMask::All().Has(layer)) throw BadValue("layers from 0 to 31");
        value.Add(layer);
    }
}

}  // namespace engine
