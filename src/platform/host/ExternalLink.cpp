/*
 * Checks an outside address and passes it to the installed handler, or to SDL when there is none.
 * Open runs Allowed first, so a handler put in by SetHandler sees only addresses that passed. The
 * handler held by Current is the one piece of shared state.
 */
#include "platform/host/ExternalLink.h"

#include <SDL.h>

#include <cctype>

#include "platform/core/Log.h"

namespace ql {
namespace {
ExternalLink::Handler& Current() {
    static ExternalLink::Handler handler;
    return handler;
}

bool SystemOpen(const std::string& url) {
#if SDL_VERSION_ATLEAST(2, 0, 14)
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("cannot open " + url + ": " + SDL_GetError());
#else
    Log::Warning("cannot open " + url + ": this SDL has no URL handler");
#endif
    return false;
}
}  // namespace

bool ExternalLink::Allowed(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    const unsigned char host = static_cast<unsigned char>(url[scheme.size()]);
    if (host == '/' || host == '?' || host == '#') return false;
    // Compared as unsigned, so bytes from 0x80 up (UTF-8 text) are not mistaken for control
    // characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool ExternalLink::Open(std::string_view url) {
    const std::string address(url);
    if (!Allowed(url)) {
        Log::Warning("refusing to open \"" + address + "\": only https addresses are opened");
        return false;
    }
    if (const Handler& h = Current()) return h(address);
    return SystemOpen(address);
}

ExternalLink::Handler ExternalLink::SetHandler(Handler handler) {
    Handler old = std::move(Current());
    Current() = std::move(handler);
    return old;
}

}  // namespace ql
