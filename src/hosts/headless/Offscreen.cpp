/*
 * Renders the display tree into an EGL pbuffer, for machines without a screen. `open` leaves its
 * context current on the calling thread, and drawing, reading back and destruction all work on
 * whatever is current, so they belong on that thread with no other context made current in
 * between.
 */
#include "hosts/headless/Offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include "platform/Runtime.h"

std::unique_ptr<Offscreen> Offscreen::open() {
    // The constructor is private, so `std::make_unique` could not reach it.
    std::unique_ptr<Offscreen> offscreen(new Offscreen);
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (!eglInitialize(display, nullptr, nullptr)) return nullptr;
    // Set only after initialisation has succeeded, since the destructor takes null to mean that
    // there is nothing to undo.
    offscreen->display_ = display;

    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    // clang-format on
    const EGLint size[] = {EGL_WIDTH, kWidth, EGL_HEIGHT, kHeight, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig configs[64];
    EGLint count = 0;
    if (!eglChooseConfig(display, wanted, configs, std::size(configs), &count)) return nullptr;
    // Deeper colour is listed first.
    const auto config = std::find_if(configs, configs + count, [display](EGLConfig each) {
        EGLint bits = 0;
        // The 8 bits asked for are a minimum, so a 10-bit config matches as well and may come
        // first; it is passed over here.
        return eglGetConfigAttrib(display, each, EGL_RED_SIZE, &bits) && bits == 8;
    });
    if (config == configs + count) return nullptr;
    EGLSurface surface = eglCreatePbufferSurface(display, *config, size);
    EGLContext context = eglCreateContext(display, *config, EGL_NO_CONTEXT, version);
    if (!surface || !context || !eglMakeCurrent(display, surface, surface, context)) return nullptr;
    return offscreen->renderer_.emplace().usable() ? std::move(offscreen) : nullptr;
}

Offscreen::~Offscreen() {
    // The renderer goes while its context is still current; left to member destruction, it would
    // go after the context.
    renderer_.reset();
    if (!display_) return;
    // EGL puts off destroying what is current, so surface and context really go when they are
    // released below.
    eglDestroySurface(display_, eglGetCurrentSurface(EGL_DRAW));
    eglDestroyContext(display_, eglGetCurrentContext());
    // The display stays initialised: unloading Mesa's driver would leak what its statics hold.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

platform::Renderer& Offscreen::draw() {
    renderer_->draw(platform::display(), kWidth, kHeight);
    return *renderer_;
}

platform::Bitmap Offscreen::pixels() const {
    platform::Bitmap bitmap(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        // GL counts rows from the bottom and the bitmap from the top: row 0 is read from GL row
        // 999.
        glReadPixels(0, kHeight - 1 - y, kWidth, 1, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.at(0, y));
    }
    return bitmap;
}
