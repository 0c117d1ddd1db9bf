// In a web page the request is the browser's own fetch, to the page's own server: a page cannot read another
// server's headers, and the server that sent the page answers with its date.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <algorithm>
#include <cctype>

#include "platform/net/HttpHeaderQuery.h"

namespace ql {

// The result fields are mutable because the const Ready copies them over from the page at the
// first poll that finds the request finished.
struct HttpHeaderQuery::State {
    int id = 0;
    mutable int status = 0;  // 0 running, 1 answered, 2 failed
    mutable std::optional<std::string> value;
    mutable std::string error;
};

namespace {

// clang-format off
EM_JS(int, QlHeadStart, (const char* header, int timeoutMs), {
    var name = UTF8ToString(header);
    var heads = Module.qlHeads || (Module.qlHeads = { next: 1 });
    var id = heads.next++;
    var entry = heads[id] = { status: 0, text: "" };
    if (typeof location === "undefined" || typeof fetch === "undefined") {
        // Recorded as a failed entry, so the caller learns of it by polling, as with other
        // failures.
        entry.status = 2; entry.text = "not in a web page";
        return id;
    }
    var abort = typeof AbortController !== "undefined" ? new AbortController() : null;
    var timer = setTimeout(function() { if (abort) abort.abort(); if (!entry.status) { entry.status = 2; entry.text = "no answer in time"; } }, timeoutMs);
    fetch(location.href, { method: "HEAD", cache: "no-store", signal: abort ? abort.signal : undefined })
        .then(function(response) {
            clearTimeout(timer);
            // The timer may have recorded a failure already; the first outcome stands. The entry
            // is held by the closure, so this works even after QlHeadText has removed it from the
            // table.
            if (entry.status) return;
            var v = response.headers.get(name);
            if (v === null) { entry.status = 2; entry.text = "the page's server sent no " + name + " header"; }
            else { entry.status = 1; entry.text = v; }
        })
        .catch(function(e) { clearTimeout(timer); if (!entry.status) { entry.status = 2; entry.text = String(e); } });
    return id;
});
// Needs an id whose text has not been fetched yet, since the entry is gone afterwards.
EM_JS(int, QlHeadStatus, (int id), { return Module.qlHeads[id].status; });
// Copies the text and deletes the entry, so it may be called once per id. Text too long for `size`
// bytes, the ending zero included, is cut.
EM_JS(void, QlHeadText, (int id, char* out, int size), {
    stringToUTF8(Module.qlHeads[id].text, out, size);
    delete Module.qlHeads[id];
});
// clang-format on

std::string Trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t b = 0;
    while (b < s.size() && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    return s.substr(b);
}

}  // namespace

// The URL argument goes unused: the request goes to the page's own address. A timeout of zero or
// less becomes 1 ms.
std::shared_ptr<HttpHeaderQuery> HttpHeaderQuery::Start(const std::string&, const std::string& header, int timeoutMs) {
    auto state = std::make_shared<State>();
    state->id = QlHeadStart(header.c_str(), std::max(1, timeoutMs));
    return std::make_shared<HttpHeaderQuery>(state);
}

// Asks the page only while the local status is 0. The first finished status moves the text into
// the state and frees the page's entry; storing the status then keeps later calls from asking for
// the deleted id.
bool HttpHeaderQuery::Ready() const {
    if (state_->status == 0) {
        const int status = QlHeadStatus(state_->id);
        if (status != 0) {
            // Leaves room for 511 bytes of text.
            char text[512];
            QlHeadText(state_->id, text, sizeof text);
            if (status == 1) state_->value = Trim(text);
            else state_->error = text;
            state_->status = status;
        }
    }
    return state_->status != 0;
}

// The Ready call also fetches the result, so Value works without an earlier poll.
std::optional<std::string> HttpHeaderQuery::Value() const { return Ready() ? state_->value : std::nullopt; }

std::string HttpHeaderQuery::Error() const { return Ready() ? state_->error : std::string(); }

}  // namespace ql
#endif
