// The desktop host: a resizable SDL2 window.

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <random>

#include "game/Game.h"
#include "hosts/common/FileStorage.h"
#include "hosts/common/Files.h"
#include "hosts/desktop/Mixer.h"
#include "platform/Screen.h"
#include "platform/render/Renderer.h"

namespace {

/// Drivers fill the error output with each thing they try. Only the outcome matters to the player.
auto quietly(const auto& open) {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    auto opened = open();
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return opened;
}

std::filesystem::path dataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::filesystem::path(data) / "mistide";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/mistide";
}

/// Without a display SDL falls back on drivers that show nothing, and calls that success.
bool openDisplay() {
    const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) return false;
    // Where the other way to a context fails, it takes the whole program with it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

/// With a current context; null without usable graphics.
SDL_Window* openWindow() {
    SDL_Rect screen{0, 0, 800, 500};
    SDL_GetDisplayUsableBounds(0, &screen);
    // The largest half step that leaves room for the window's frame, up to the art's own size.
    const double room = platform::letterbox(screen.w, screen.h * 0.95).scale();
    const double scale = std::clamp(std::floor(room * 2) / 2, 1.0, 2.0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A game in a window has no business switching off the desktop's compositor or screen saver.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_EnableScreenSaver();
    SDL_Window* window =
        SDL_CreateWindow("雾汐岛", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(platform::kView.width * scale),
                         static_cast<int>(platform::kView.height * scale),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

Point sizeOf(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {1.0 * width, 1.0 * height};
}

/// False when the player has closed the window.
bool handle(const SDL_Event& event, SDL_Window* window, platform::SurfacePointer& pointer) {
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEMOTION:
            pointer.move({1.0 * event.motion.x, 1.0 * event.motion.y}, sizeOf(window));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pointer.move({1.0 * event.button.x, 1.0 * event.button.y}, sizeOf(window));
            event.button.state == SDL_PRESSED ? pointer.press() : pointer.release();
            break;
        case SDL_TEXTINPUT: platform::typeText(event.text.text); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) platform::typeText("\b");
            break;
        case SDL_KEYUP: platform::releaseKey(); break;
    }
    return true;
}

void play(SDL_Window* window) {
    platform::Renderer renderer;
    if (!renderer.usable()) giveUp("there are no usable graphics: the shaders do not compile");
    platform::display().add(make<Game>());
    platform::FramePacer pacer;
    platform::SurfacePointer pointer;
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (!handle(event, window, pointer)) return Game::shutDown();
        }
        const int due = pacer.framesDue(static_cast<double>(SDL_GetTicks64()));
        if (due == 0) {
            SDL_Delay(2);
            continue;
        }
        for (int i = 0; i < due; ++i) platform::runFrame();
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) continue;
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        renderer.draw(platform::display(), width, height);
        SDL_GL_SwapWindow(window);
    }
}

}  // namespace

int main(int, char**) {
    mountPackage(programFolder() / "mistide.pak");
    if (!quietly(openDisplay))
        giveUp("there is no display; \"make web\" serves the game to a browser");
    SDL_Window* window = quietly(openWindow);
    if (!window) giveUp(cat("there are no usable graphics (OpenGL ES 2): ", SDL_GetError()));
    {
        FileStorage storage(dataFolder());
        const auto mixer = quietly(Mixer::open);
        platform::seedRandom(std::random_device()());
        platform::attach({.version = "desktop", .storage = &storage, .sound = mixer.get()});
        play(window);
    }
    SDL_Quit();
}
