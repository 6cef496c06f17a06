#pragma once

#include <compare>
#include <functional>
#include <map>
#include <vector>

#include "platform/Geometry.h"
#include "platform/render/Bitmap.h"

namespace platform {

/// Keeps on the graphics card what has been drawn lately. Small bitmaps share one atlas, so that
/// figures, windows and text go out in one batch; it is emptied when it is full. Large ones have
/// textures of their own, and those unused for longest make room.
class Textures {
public:
    struct Key {
        const void* source;
        std::uint64_t variant;

        bool operator<(const Key& other) const {
            return source != other.source ? std::less<>()(source, other.source)
                                          : variant < other.variant;
        }
    };

    /// A bitmap and where its texels belong, in whatever coordinates suit the caller.
    struct Source {
        Bitmap bitmap;
        Rect covered;
    };

    struct Region {
        unsigned texture = 0;
        Rect uv;
        Rect covered;
    };

    /// `flush` must send off whatever is still waiting to be drawn from these textures.
    explicit Textures(std::function<void()> flush);
    ~Textures();

    template <class Load>
    Region get(const Key& key, const Load& load) {
        const auto found = entries_.find(key);
        Entry& entry = found != entries_.end() ? found->second : store(key, load());
        entry.lastUse = ++uses_;
        return entry.region;
    }

    size_t bytesInUse() const;

private:
    struct Entry {
        Region region;
        size_t ownBytes = 0;  ///< 0 in the atlas.
        std::uint64_t lastUse = 0;
    };

    struct Shelf {
        int top;
        int height;
        int used;
    };

    Entry& store(const Key& key, const Source& source);
    Entry storeInAtlas(const Source& source);
    Entry storeAlone(const Source& source);
    Shelf& shelfFor(int width, int height);
    void dropLeastUsed();

    std::function<void()> flush_;
    unsigned atlas_ = 0;
    std::vector<Shelf> shelves_;
    std::map<Key, Entry> entries_;
    size_t ownBytes_ = 0;
    std::uint64_t uses_ = 0;
};

}  // namespace platform
