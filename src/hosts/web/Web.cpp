// The browser host's C++ half. page/mistide.js is the other: it calls the functions exported here,
// and answers them as `Module.page`.

#include <emscripten.h>
#include <emscripten/html5.h>

#include "game/Game.h"
#include "platform/Screen.h"
#include "platform/render/Renderer.h"

// clang-format off
EM_JS(void, pagePlay, (int channel, const char* ogg, int size, double volume, int times, int start, bool streamed), {
    Module.page.sound.play(channel, ogg, HEAPU8.subarray(ogg, ogg + size), {volume, times, start, streamed});
});
EM_JS(void, pageStop, (int channel), { Module.page.sound.stop(channel); });
EM_JS(void, pageVolume, (int channel, double volume), { Module.page.sound.setVolume(channel, volume); });
// Answers the text's size in bytes, or -1; pageTake then copies it.
EM_JS(int, pageRead, (const char* name), {
    const text = Module.page.store.read(UTF8ToString(name));
    Module.lastRead = text === null ? null : new TextEncoder().encode(text);
    return text === null ? -1 : Module.lastRead.length;
});
EM_JS(void, pageTake, (char* to), { HEAPU8.set(Module.lastRead, to); Module.lastRead = null; });
EM_JS(bool, pageWrite, (const char* name, const char* text, int size), {
    return Module.page.store.write(UTF8ToString(name), UTF8ToString(text, size));
});
EM_JS(void, pageSetAside, (const char* name), { Module.page.store.setAside(UTF8ToString(name)); });
// `parameters` is a JSON array.
EM_JS(void, pageCall, (const char* service, const char* call, const char* parameters), {
    Module.page.callService(UTF8ToString(service), UTF8ToString(call), JSON.parse(UTF8ToString(parameters)));
});
// clang-format on

namespace {

/// All that the page does for the game.
class Page final : public platform::SoundDevice,
                   public platform::Storage,
                   public PortalService,
                   public SisterService {
    void play(int channel, std::string_view ogg, const platform::Playback& how) override {
        pagePlay(channel, ogg.data(), ogg.size(), how.volume, how.times, how.startMilliseconds,
                 how.streamed);
    }
    void stop(int channel) override { pageStop(channel); }
    void setVolume(int channel, double volume) override { pageVolume(channel, volume); }

    std::optional<std::string> read(std::string_view name) override {
        const int size = pageRead(std::string(name).c_str());
        if (size < 0) return std::nullopt;
        std::string text(size, '\0');
        pageTake(text.data());
        return text;
    }
    bool write(std::string_view name, std::string_view text) override {
        return pageWrite(std::string(name).c_str(), text.data(), text.size());
    }
    void setAside(std::string_view name) override { pageSetAside(std::string(name).c_str()); }

    static void call(const char* service, const char* name, const auto&... arguments) {
        pageCall(service, name, cat("[", arguments..., "]").c_str());
    }
    void showSort() override { call("hold", "showSort"); }
    void showGameList() override { call("hold", "showGameList"); }
    void showRefer(int score) override { call("hold", "showRefer", score); }
    void saveData(std::string_view title, std::string_view slotJson) override {
        call("hold", "saveData", "\"", title, "\",", slotJson);
    }
    void getData(bool flag, int index) override {
        call("hold", "getData", flag ? "true," : "false,", index);
    }
    void recomGame() override { call("sister", "recomGame"); }
    void submitScore(int score) override { call("sister", "submitScore", score); }
};

Page page;
platform::FramePacer pacer;
platform::SurfacePointer pointer;
std::optional<platform::Renderer> renderer;
/// Long texts come this way, since the stack that carries arguments is small.
std::string inbox;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* openInbox(int size) {
    inbox.assign(size, '\0');
    return inbox.data();
}

/// The package is in the inbox.
EMSCRIPTEN_KEEPALIVE bool mountPackage() { return platform::package().mount(std::move(inbox)); }

/// Again after the browser has taken the context away and given it back.
EMSCRIPTEN_KEEPALIVE bool openGraphics() {
    if (!emscripten_webgl_get_current_context()) {
        EmscriptenWebGLContextAttributes attributes;
        emscripten_webgl_init_context_attributes(&attributes);
        attributes.alpha = attributes.depth = attributes.antialias = false;
        // The canvas may lie anywhere, or in a shadow tree, so it is not looked up by a selector.
        EM_ASM({ specialHTMLTargets["!game"] = Module.page.canvas; });
        const auto context = emscripten_webgl_create_context("!game", &attributes);
        if (context <= 0) return false;
        emscripten_webgl_make_context_current(context);
    }
    return renderer.emplace().usable();
}

/// The game stands still until they are opened again.
EMSCRIPTEN_KEEPALIVE void closeGraphics() { renderer.reset(); }

EMSCRIPTEN_KEEPALIVE void startGame(bool phone, unsigned seed, const char* storeId,
                                    const char* scoreId, const char* gameListId) {
    platform::seedRandom(seed);
    platform::attach({.version = phone ? "AND web" : "web", .storage = &page, .sound = &page});
    Game::_Quarn_function_store_id = storeId;
    Game::_Quarn_function_score_id = scoreId;
    Game::_Quarn_function_gameList_id = gameListId;
    platform::display().add(make<Game>());
}

EMSCRIPTEN_KEEPALIVE void tick(double now, int width, int height, bool resized) {
    if (!renderer) return;
    const int due = pacer.framesDue(now);
    for (int i = 0; i < due; ++i) platform::runFrame();
    if (due > 0 || resized) renderer->draw(platform::display(), width, height);
}

EMSCRIPTEN_KEEPALIVE void movePointer(double x, double y, double width, double height) {
    pointer.move({x, y}, {width, height});
}
EMSCRIPTEN_KEEPALIVE void pressPointer() { pointer.press(); }
EMSCRIPTEN_KEEPALIVE void releasePointer() { pointer.release(); }
EMSCRIPTEN_KEEPALIVE void shutDown() { Game::shutDown(); }

EMSCRIPTEN_KEEPALIVE void setHold(bool present) { Game::setHold(present ? &page : nullptr); }
EMSCRIPTEN_KEEPALIVE void setService(bool present) { Game::setService(present ? &page : nullptr); }
EMSCRIPTEN_KEEPALIVE void save_Quarn() { Game::save_Quarn(); }
EMSCRIPTEN_KEEPALIVE void load_Quarn() { Game::load_Quarn(); }
EMSCRIPTEN_KEEPALIVE void portalEvent(const char* type) { Game::portalEvents({type, {}}); }

/// The slot is in the inbox.
EMSCRIPTEN_KEEPALIVE void slotArrived(int index) {
    Game::portalEvents(
        {std::string(PortalEvent::kSlotArrived), PortalEvent::Slot{index, std::move(inbox)}});
}

}  // extern "C"
