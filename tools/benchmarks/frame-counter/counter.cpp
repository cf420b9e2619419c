// Counts the frames that a program shows, for measuring a build that knows nothing of it: preloaded, it stands in for
// SDL_RenderPresent, and writes the count so far over the file that VELKRANE_FRAMES_FILE names.

#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Present = void (*)(SDL_Renderer*);

Present Real() {
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    return real;
}

int File() {
    static const int file = [] {
        const char* name = std::getenv("VELKRANE_FRAMES_FILE");
        return name ? open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    }();
    return file;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    Real()(renderer);
    static unsigned long frames = 0;
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%20lu\n", ++frames);
    if (File() >= 0 && length > 0) (void)pwrite(File(), text, static_cast<std::size_t>(length), 0);
}
