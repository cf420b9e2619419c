// The least that a game can show: a portrait OpenGL window that SDL clears, sixty times a second. The launch and the
// memory of the game are measured against this one's.

#include <cstdio>

#include <SDL.h>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "empty-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Empty window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "empty-window: %s\n", SDL_GetError());
        return 1;
    }

    for (bool isFirst = true;; isFirst = false) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                SDL_DestroyRenderer(renderer);
                SDL_DestroyWindow(window);
                SDL_Quit();
                return 0;
            }
        }
        SDL_SetRenderDrawColor(renderer, 0x2a, 0x3b, 0x5c, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (isFirst) {
            std::puts("first frame");
            std::fflush(stdout);
        }
        SDL_Delay(16);
    }
}
