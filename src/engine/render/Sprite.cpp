/*
 * Reads a picture's size and nine-slice borders from the root element of its drawing. A Sprite
 * only points to the Info that Assets holds under its name, and compares by that pointer. Text is
 * checked with Exists before a Sprite is made of it.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/assets/AttributeReader.h"

namespace engine {
namespace {

struct Borders {
    Vec2 bottomLeft;
    Vec2 topRight;
};

void ParseValue(std::string_view text, Borders& value) {
    const std::vector<float> n = ParseNumbers(text);
    if (n.size() != 4) throw BadValue("left, top, right and bottom");
    // The text runs clockwise from the left, so "1 2 3 4" becomes bottomLeft (1, 4) and topRight
    // (3, 2).
    value = {{n[0], n[3]}, {n[2], n[1]}};
}

std::string FileOf(std::string_view name) { return "art/" + std::string{name} + ".svg"; }

}  // namespace

Sprite::Info Sprite::Info::Load(const std::string& name) {
    const Element drawing = Element::ReadRoot(FileOf(name));
    AttributeReader reader(drawing);
    Vec2 size;
    Borders borders;
    reader.Require("width", size.x);
    reader.Require("height", size.y);
    reader.Read("data-slice", borders);
    // The middle may be zero but not negative: a width of 10 with borders of 6 and 5 leaves -1 and
    // fails.
    const Vec2 middle = size - borders.bottomLeft - borders.topRight;
    if (size.x <= 0 || size.y <= 0 || middle.x < 0 || middle.y < 0) reader.Fail("the picture is too small");
    return {name, size, borders.bottomLeft, borders.topRight};
}

bool Sprite::Exists(std::string_view name) {
    return Assets::Instance().Has<Info>(name) || Assets::Instance().Find(FileOf(name));
}

Sprite::Sprite(std::string_view name) : info(&Assets::Instance().Get<Info>(name)) {}

void ParseValue(std::string_view text, Sprite& value) {
    if (!text.empty() && !Sprite::Exists(text)) throw BadValue("the path of a picture");
    value = text.empty() ? Sprite{} : Sprite{text};
}

}  // namespace engine
