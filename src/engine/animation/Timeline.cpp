/*
 * Builds a Timeline from a clip element, whether it has a file of its own or is handed over by a
 * caller, and turns each fault in it into a LoadError.
 */
#include "engine/animation/Timeline.h"

#include "engine/assets/AttributeReader.h"

namespace engine {
namespace {

Track ReadTrack(const Element& element) {
    AttributeReader reader(element);
    if (element.name != "track" || !element.children.empty()) reader.Fail("a clip holds nothing but empty <track>s");
    Track track{.origin = element.origin};
    reader.Read("target", track.target);
    reader.Read("pos", track.pos);
    reader.Read("rot", track.rot);
    reader.Read("scale", track.scale);
    reader.Read("alpha", track.alpha);
    reader.Read("active", track.active);
    reader.Finish();
    return track;
}

}  // namespace

Timeline Timeline::Load(const std::string& name) { return From(Element::Read(FileOf(name)), name); }

Timeline Timeline::From(const Element& clip, const std::string& name) {
    AttributeReader reader(clip);
    if (clip.name != "clip") reader.Fail("expected <clip>, not <" + clip.name + ">");
    Timeline timeline{.name = name};
    for (const Element& child : clip.children) {
        const Track& track = timeline.tracks.emplace_back(ReadTrack(child));
        timeline.length = std::max({timeline.length, track.pos.End(), track.rot.End(), track.scale.End(),
                                    track.alpha.End(), track.active.End()});
    }
    // A name from the caller leaves a name attribute unread, so Finish rejects an element that
    // gives one as well.
    if (name.empty()) reader.Require("name", timeline.name);
    // Read after the tracks, so that an authored length replaces the derived one: tracks that end
    // at 0.5 and 1.2 give 1.2, unless the attribute says 2.
    reader.Read("length", timeline.length);
    reader.Read("loop", timeline.loop);
    reader.Finish();
    if (timeline.length < 0) reader.Fail("the length is negative");
    return timeline;
}

}  // namespace engine
