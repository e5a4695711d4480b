/*
 * Logs an address and hands it to SDL if there is video.
 */
#include "engine/window/open_url.h"

#include "engine/core/log.h"

#include <SDL.h>

namespace Velkaro::Engine {

void OpenUrl(const std::string& url) {
    Log::Message("Opening {}", url);
    // The order matters: SDL is asked to open nothing until video is known to be running.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("{} cannot be opened: {}", url, SDL_GetError());
}

} // namespace Velkaro::Engine
