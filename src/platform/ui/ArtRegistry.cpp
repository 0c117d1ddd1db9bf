/*
 * Maps resource paths to paint functions through one process-wide store guarded by a mutex. Has()
 * and Find() share Resolve(), which tries exact paths and then the longest matching folder; Find()
 * adds the placeholder and the one-time warning on a miss.
 */
#include "platform/ui/ArtRegistry.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/Painter.h"

namespace ql {

namespace {

struct Store {
    std::mutex lock;
    std::map<std::string, Image::Paint, std::less<>> exact;
    std::map<std::string, ArtRegistry::Resolver, std::less<>> folders;
    std::set<std::string, std::less<>> reported;
};

// Built on first use, so art can be registered from static initialisers in other source files.
Store& TheStore() {
    static Store store;
    return store;
}

// Caller holds the lock.
Image::Paint Resolve(Store& s, std::string_view path) {
    // An exact entry ends the search even when its paint is empty; folders are not tried after it.
    if (auto it = s.exact.find(path); it != s.exact.end()) return it->second;
    const ArtRegistry::Resolver* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [folder, resolver] : s.folders) {
        // The path must be longer than the folder, so a resolver never gets an empty rest. With
        // "Items/" and "Items/Icons/" registered, "Items/Icons/7" goes to the second, which
        // receives "7".
        if (folder.size() > bestLength && path.size() > folder.size() && path.substr(0, folder.size()) == folder) {
            best = &resolver;
            bestLength = folder.size();
        }
    }
    // The resolver runs with the store's lock held, and the mutex is not recursive, so it must not
    // call back into Add(), Find() or Has(). If it returns nothing, shorter folders are not tried.
    if (best) return (*best)(path.substr(bestLength));
    return {};
}

}  // namespace

void ArtRegistry::Add(std::string path, Image::Paint art) {
    Store& s = TheStore();
    std::lock_guard guard(s.lock);
    s.exact[std::move(path)] = std::move(art);
}

void ArtRegistry::AddFolder(std::string folder, Resolver resolver) {
    Store& s = TheStore();
    std::lock_guard guard(s.lock);
    s.folders[std::move(folder)] = std::move(resolver);
}

bool ArtRegistry::Has(std::string_view path) {
    Store& s = TheStore();
    std::lock_guard guard(s.lock);
    return static_cast<bool>(Resolve(s, path));
}

Image::Paint ArtRegistry::Find(std::string_view path) {
    Store& s = TheStore();
    {
        std::lock_guard guard(s.lock);
        if (Image::Paint art = Resolve(s, path)) return art;
        // A failed insert means this path was reported before, so the warning is skipped. The
        // warning itself is written after the lock is released.
        if (!s.reported.insert(std::string(path)).second) return Placeholder();
    }
    Log::Warning("no art for \"" + std::string(path) + "\": showing the placeholder");
    return Placeholder();
}

Image::Paint ArtRegistry::Placeholder() {
    return [](Painter& p, const Rect& r, Color tint) {
        const Color magenta = Color::Hex(0xE040C0) * tint;
        const Color ink = Color::Hex(0x201020) * tint;
        const float side = std::min(r.w, r.h);
        // The largest centred square: a 100 × 60 rectangle at the origin gives a card of side 60
        // at x = 20.
        const Rect card{r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side};
        p.RoundedRect(card, side * 0.12f, magenta, Color::Hex(0xA01890) * tint);
        p.RoundedRectOutline(card, side * 0.12f, side * 0.05f, ink);
        // A question mark: an open hook, a stem and a dot.
        const Vec2 c{card.x + side / 2, card.y + side * 0.38f};
        p.Arc(c, side * 0.11f, side * 0.2f, 150.f, 400.f, ink, 24);
        p.Line({c.x + side * 0.12f, c.y + side * 0.1f}, {c.x, c.y + side * 0.22f}, side * 0.09f, ink);
        p.Circle({c.x, c.y + side * 0.38f}, side * 0.06f, ink);
    };
}

void ArtRegistry::Clear() {
    Store& s = TheStore();
    std::lock_guard guard(s.lock);
    s.exact.clear();
    s.folders.clear();
    s.reported.clear();
}

}  // namespace ql
