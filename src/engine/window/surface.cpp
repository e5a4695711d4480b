#include "engine/window/surface.h"

#include "engine/core/error.h"
#include "engine/render/gl/renderer.h"
#include "engine/window/screen.h"

#include <SDL.h>
#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#ifdef __SANITIZE_ADDRESS__
/// The GL driver brings in a library whose thread-local block glibc allocates with malloc when a thread first touches
/// it. Our toolchain's sanitizer runtime takes such a block that starts 16 bytes into a page for one laid out by an
/// older glibc, and reads its bounds from the 16 bytes in front of it: here those are the sanitizer's own chunk
/// header, and the leak checker scans from an allocation's stack id at exit and crashes. Whether a run meets it hangs
/// on how many blocks of that size came before, which a longer path on the command line changes. Without the
/// runtime's watch on these blocks the leak checker still finds what they point to, through the thread's table of
/// them; ASAN_OPTIONS set by hand still win.
extern "C" __attribute__((visibility("default"), used, no_sanitize_address)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace Velkaro::Engine {

namespace {

constexpr int TitleBarAllowance = 80;
constexpr int TallestWindow = 1920;

class VideoSystem {
public:
    VideoSystem() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw Error("There is no display to draw on ({})", SDL_GetError());
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
std::string VisibleDrivers() {
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string driver = SDL_GetVideoDriver(index);
        // Without this folder the Wayland library only prints a complaint.
        const bool unreachable = driver == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR");
        if (!unreachable && driver != "offscreen" && driver != "dummy" && driver != "evdev")
            drivers += (drivers.empty() ? "" : ",") + driver;
    }
    return drivers;
}

Vec2Int FittingSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return Screen::DefaultSize;
    const int height = Clamp(usable.h - TitleBarAllowance, Screen::DefaultSize.y / 2, TallestWindow);
    return {height * Screen::DefaultSize.x / Screen::DefaultSize.y, height};
}

#ifdef __SANITIZE_ADDRESS__
/// The GL driver keeps what it sets up in its own globals. Unloaded at exit, it would leave those blocks to the leak
/// checker as if they were ours; kept loaded, they stay reachable and every leak of our own is still caught.
void KeepDriverLoaded() {
    std::vector<std::string> modules;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* names) {
            if (*info->dlpi_name != '\0')
                static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name);
            return 0;
        },
        &modules);
    for (const std::string& module : modules)
        dlopen(module.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif

} // namespace

struct Surface::Parts {
    void Open(const std::string& title, Vec2Int size, Uint32 flags) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      flags | SDL_WINDOW_OPENGL));
        if (window)
            context.reset(SDL_GL_CreateContext(window.get()));
        if (!context)
            throw Error("OpenGL ES 3 is not available ({})", SDL_GetError());
#ifdef __SANITIZE_ADDRESS__
        KeepDriverLoaded();
#endif
        renderer.emplace();
    }

    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
    std::optional<Gl::Renderer> renderer;
};

Surface Surface::Offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody would read the quit event that SDL makes of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto parts = std::make_unique<Parts>();
    parts->Open({}, {16, 16}, SDL_WINDOW_HIDDEN);
    return Surface(std::move(parts));
}

Surface Surface::OnDisplay(const std::string& title, std::optional<Vec2Int> size) {
    // Fingers and the mouse are reported each as what they are, and the click that focuses the window counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers().c_str());
    auto parts = std::make_unique<Parts>();
    parts->Open(title, size.value_or(FittingSize()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GL_SetSwapInterval(1);
    return Surface(std::move(parts));
}

Surface::Surface(std::unique_ptr<Parts> parts) : _parts(std::move(parts)) {}

Surface::Surface(Surface&&) noexcept = default;
Surface::~Surface() = default;

SDL_Window* Surface::Handle() const {
    return _parts->window.get();
}

void Surface::Present() {
    _parts->renderer->Draw();
    SDL_GL_SwapWindow(Handle());
}

Texture Surface::Capture() {
    return _parts->renderer->Capture();
}

} // namespace Velkaro::Engine
