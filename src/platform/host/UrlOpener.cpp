/*
 * Sends an address that passes Allowed down one of three routes: an installed handler, a log line
 * only, or the system's browser through SDL. The handler wins over the browser switch, which
 * starts off. Calls share one State, so a handler or switch set anywhere applies to the whole
 * process.
 */
#include "platform/host/UrlOpener.h"

#include <SDL.h>

#include <cctype>

#include "platform/core/Log.h"

namespace ql {

namespace {
struct State {
    bool systemBrowser = false;
    std::function<bool(const std::string&)> handler;
    std::string last;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool UrlOpener::Allowed(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // Refuses the bare scheme too, which makes reading the character after it valid.
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    // A host, and no spaces or control characters anywhere.
    const char first = url[scheme.size()];
    if (first == '/' || first == '?' || first == '#') return false;
    for (char ch : url)
        if (static_cast<unsigned char>(ch) <= ' ' || ch == 0x7f) return false;
    return true;
}

bool UrlOpener::Open(std::string_view url) {
    if (!Allowed(url)) {
        Log::Warning("links: refused to open \"" + std::string(url) + "\" (only https addresses are opened)");
        return false;
    }
    State& s = S();
    // Noted before a route is chosen, so LastOpened reports it even when opening fails; a refused
    // address leaves the earlier one in place.
    s.last = std::string(url);
    if (s.handler) return s.handler(s.last);
    // Reports success, so callers behave as they would with a browser.
    if (!s.systemBrowser) {
        Log::Info("links: would open " + s.last);
        return true;
    }
    if (SDL_OpenURL(s.last.c_str()) != 0) {
        Log::Warning("links: cannot open " + s.last + ": " + SDL_GetError());
        return false;
    }
    return true;
}

const std::string& UrlOpener::LastOpened() { return S().last; }

void UrlOpener::UseSystemBrowser(bool use) { S().systemBrowser = use; }

void UrlOpener::SetHandler(std::function<bool(const std::string&)> handler) { S().handler = std::move(handler); }

}  // namespace ql
