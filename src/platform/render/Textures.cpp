/*
 * Keeps bitmaps on the GPU under their keys. Small ones are packed in one atlas, in shelves that
 * fill from left to right; larger ones get a texture each, within a budget. When the atlas is full
 * it starts again from the top, and when the budget is spent the longest unused textures go. Quads
 * still waiting are flushed before either, because they may refer to what is about to vanish.
 */
#include "platform/render/Textures.h"

#include <GLES2/gl2.h>

namespace platform {

namespace {

constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 4096;
constexpr int kLargestInAtlas = 512;
constexpr size_t kOwnBudget = 64 << 20;

GLuint makeTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples textures whose sides are not powers of two only when clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

}  // namespace

Textures::Textures(std::function<void()> flush)
    : flush_(std::move(flush)), atlas_(makeTexture(kAtlasWidth, kAtlasHeight, nullptr)) {}

Textures::~Textures() {
    while (ownBytes_ > 0) dropLeastUsed();
    glDeleteTextures(1, &atlas_);
}

size_t Textures::bytesInUse() const { return 4ul * kAtlasWidth * kAtlasHeight + ownBytes_; }

Textures::Entry& Textures::store(const Key& key, const Source& source) {
    const bool small = std::max(source.bitmap.width, source.bitmap.height) <= kLargestInAtlas;
    // Made before it is entered, since making it may erase other entries.
    const Entry entry = small ? storeInAtlas(source) : storeAlone(source);
    return entries_[key] = entry;
}

Textures::Entry Textures::storeInAtlas(const Source& source) {
    const Bitmap& bitmap = source.bitmap;
    // A border of its own edge keeps the filter from reaching the neighbours.
    const Bitmap bordered = bitmap.cut(-1, -1, bitmap.width + 2, bitmap.height + 2);
    Shelf& shelf = shelfFor(bordered.width, bordered.height);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf.used, shelf.top, bordered.width, bordered.height,
                    GL_RGBA, GL_UNSIGNED_BYTE, bordered.bytes.data());
    // Leaves out the border, which only the filter reads.
    const Rect uv{(shelf.used + 1.0) / kAtlasWidth, (shelf.top + 1.0) / kAtlasHeight,
                  1.0 * bitmap.width / kAtlasWidth, 1.0 * bitmap.height / kAtlasHeight};
    shelf.used += bordered.width;
    return {{atlas_, uv, source.covered}};
}

Textures::Shelf& Textures::shelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        // Height 20 takes shelves of 20 to 46, so small pieces do not waste tall ones.
        const bool snug = height <= shelf.height && shelf.height <= height * 3 / 2 + 16;
        if (snug && shelf.used + width <= kAtlasWidth) return shelf;
    }
    height = (height + 15) / 16 * 16;
    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height > kAtlasHeight) {
        flush_();
        // Zero bytes of its own marks an entry as living in the atlas.
        std::erase_if(entries_, [](const auto& entry) { return entry.second.ownBytes == 0; });
        shelves_.clear();
        top = 0;
    }
    shelves_.push_back({top, height, 0});
    return shelves_.back();
}

Textures::Entry Textures::storeAlone(const Source& source) {
    const Bitmap& bitmap = source.bitmap;
    // Stops when nothing is left to drop, so a bitmap larger than the budget is still stored.
    while (ownBytes_ > 0 && ownBytes_ + bitmap.bytes.size() > kOwnBudget) {
        flush_();
        dropLeastUsed();
    }
    ownBytes_ += bitmap.bytes.size();
    const GLuint texture = makeTexture(bitmap.width, bitmap.height, bitmap.bytes.data());
    return {{texture, {0, 0, 1, 1}, source.covered}, bitmap.bytes.size()};
}

void Textures::dropLeastUsed() {
    // Needs at least one texture outside the atlas. Those sort first, false before true, then by
    // last use; without one, the atlas itself would be picked and deleted.
    const auto oldest =
        std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return std::pair(a.second.ownBytes == 0, a.second.lastUse) <
                   std::pair(b.second.ownBytes == 0, b.second.lastUse);
        });
    glDeleteTextures(1, &oldest->second.region.texture);
    ownBytes_ -= oldest->second.ownBytes;
    entries_.erase(oldest);
}

}  // namespace platform
