// render-art DRAWINGS BITMAPS renders each DRAWINGS/NAME.svg to BITMAPS/SCALE/NAME.png at each scale, unless those are
// newer: 2x, 1x, and the three quarters, halves and quarters that a picture drawn small is shown from. It is one
// process for them all, because starting thousands takes longer than the drawing does.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <librsvg/rsvg.h>

namespace {

namespace fs = std::filesystem;

// The deleter is a type that converts to the C release function, so the pointer has no deleter to
// be given or to store.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// A bitmap that does not exist gets the earliest possible time instead of an exception, and so
// counts as stale. Equal times count as stale too.
bool IsCurrent(const fs::path& bitmap, const fs::path& drawing) {
    std::error_code missing;
    return fs::last_write_time(bitmap, missing) > fs::last_write_time(drawing);
}

struct Scale {
    std::string folder;
    double zoom;
};

const Scale kScales[] = {{"2x", 2}, {"1x", 1}, {"0.75x", 0.75}, {"0.5x", 0.5}, {"0.25x", 0.25}};

// Can return false without setting `error`: when the drawing has no size in pixels, or when the
// file cannot be written.
bool Render(RsvgHandle* svg, double zoom, const fs::path& bitmap, GError** error) {
    RsvgRectangle area{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg, &area.width, &area.height)) return false;
    area.width *= zoom;
    area.height *= zoom;

    // Rounded up so that no edge is cut off: a drawing of 50 by 30 at 0.75 covers 37.5 by 22.5 of
    // a bitmap of 38 by 23.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface{cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height)))};
    const Owned<cairo_t, cairo_destroy> canvas{cairo_create(surface.get())};
    if (!rsvg_handle_render_document(svg, canvas.get(), &area, error)) return false;

    // Renamed when it is whole, so that an interrupted build leaves nothing that looks current.
    const fs::path draft = bitmap.string() + ".part";
    std::error_code failure;
    // The result needs no test here, because without the folder the write below fails. A folder
    // that another worker has just made is no error.
    fs::create_directories(bitmap.parent_path(), failure);
    if (cairo_surface_write_to_png(surface.get(), draft.c_str()) != CAIRO_STATUS_SUCCESS) return false;
    // Replaces an older bitmap, and sets `failure` anew, whatever the call above left in it.
    fs::rename(draft, bitmap, failure);
    return !failure;
}

// One stale scale is enough to render all of them again. True means that the bitmaps are up to
// date, whether or not anything was drawn.
bool RenderIfStale(const fs::path& drawing, const fs::path& target, const fs::path& name) {
    const auto isCurrent = [&](const Scale& scale) { return IsCurrent(target / scale.folder / name, drawing); };
    if (std::ranges::all_of(kScales, isCurrent)) return true;

    g_autoptr(GError) error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg{rsvg_handle_new_from_file(drawing.c_str(), &error)};
    const auto render = [&](const Scale& scale) {
        return Render(svg.get(), scale.zoom, target / scale.folder / name, &error);
    };
    // all_of stops at the first failure, so `error` is never set twice, which GLib forbids.
    if (svg && std::ranges::all_of(kScales, render)) return true;
    std::fprintf(stderr, "%s: %s\n", drawing.c_str(), error ? error->message : "it has no size, or cannot be written");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: render-art DRAWINGS BITMAPS\n", stderr);
        return EXIT_FAILURE;
    }
    const fs::path source = argv[1];
    const fs::path target = argv[2];

    std::vector<fs::path> drawings;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        if (entry.path().extension() == ".svg") drawings.push_back(entry.path());
    }

    std::atomic<std::size_t> next = 0;
    std::atomic<bool> hasFailed = false;
    const auto work = [&] {
        // The atomic increment gives each index to one worker only, and a slow drawing holds up no
        // other thread. A worker ends when its index is past the list.
        for (std::size_t index = next++; index < drawings.size(); index = next++) {
            const fs::path name = drawings[index].lexically_relative(source).replace_extension(".png");
            if (!RenderIfStale(drawings[index], target, name)) hasFailed = true;
        }
    };
    // hardware_concurrency may return 0 when it cannot tell, hence the minimum of one.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it, so the result is read only after the last drawing is done.
    workers.clear();
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
