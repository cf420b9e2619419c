// Counts the frames that a program shows, for measuring a build that knows nothing of it: preloaded, it stands in for
// SDL_RenderPresent, and for SDL_RenderFlush, which a build that copies its frames into the window calls once before
// it shows each. It writes the count so far over the file that VELKRANE_FRAMES_FILE names.

#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

template <typename Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

int File() {
    static const int file = [] {
        const char* name = std::getenv("VELKRANE_FRAMES_FILE");
        return name ? open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    }();
    return file;
}

void Count() {
    static unsigned long frames = 0;
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%20lu\n", ++frames);
    if (File() >= 0 && length > 0) (void)pwrite(File(), text, static_cast<std::size_t>(length), 0);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    real(renderer);
    Count();
}

extern "C" int SDL_RenderFlush(SDL_Renderer* renderer) {
    static const auto real = Real<int (*)(SDL_Renderer*)>("SDL_RenderFlush");
    Count();
    return real(renderer);
}
