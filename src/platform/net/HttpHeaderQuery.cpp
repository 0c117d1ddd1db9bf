// In a web page the browser makes the request instead (HttpHeaderQueryPage.cpp).
#ifndef __EMSCRIPTEN__
#include "platform/net/HttpHeaderQuery.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>

namespace ql {

// Shared by the query and its worker, so it lives until both have let go. The url, header and
// timeout are set before the thread starts and only read afterwards; value and error are written
// once, under the mutex, before `ready` turns true.
struct HttpHeaderQuery::State {
    std::string url;
    std::string header;  // lower case
    int timeoutMs = 0;
    std::atomic<bool> ready{false};
    mutable std::mutex mutex;
    std::optional<std::string> value;
    std::string error;
};

namespace {
std::string Lower(std::string s) {
    // The step through unsigned char matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return std::string(s.substr(b, e - b));
}

struct Found {
    const std::string* name;
    std::optional<std::string> value;
};

// libcurl calls this for each header line, the status line included. The data has no terminating
// zero, so its length comes from size * count. Returning anything but that length makes libcurl
// abort the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    const size_t n = size * count;
    auto* found = static_cast<Found*>(user);
    const std::string_view line(data, n);
    // Only the first colon splits the line, so "Date: 10:30" keeps "10:30" whole. A repeated
    // header leaves its last value.
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && Lower(std::string(line.substr(0, colon))) == *found->name)
        found->value = Trim(line.substr(colon + 1));
    // A redirect's headers come first; a new status line starts over.
    if (line.rfind("HTTP/", 0) == 0) found->value.reset();
    return n;
}

// Every path, a missing handle included, ends by setting `ready`, so a poller sees failures as
// well as answers.
void Run(const std::shared_ptr<HttpHeaderQuery::State>& state) {
    Found found{&state->header, std::nullopt};
    std::string error;
    CURL* curl = curl_easy_init();
    if (!curl) {
        error = "no curl handle";
    } else {
        // libcurl reads a timeout of 0 as no limit of its own, so the smallest one passed is 1 ms.
        const long limit = std::max(1, state->timeoutMs);
        curl_easy_setopt(curl, CURLOPT_URL, state->url.c_str());
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limit);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limit);
        // A redirect is taken as the answer itself, and its own headers are searched.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &found);
        const CURLcode code = curl_easy_perform(curl);
        if (code != CURLE_OK) {
            error = curl_easy_strerror(code);
            // The header may have arrived before the transfer failed; dropping it keeps a failed
            // query from giving both a value and an error.
            found.value.reset();
        } else if (!found.value) {
            error = "no \"" + state->header + "\" header";
        }
        curl_easy_cleanup(curl);
    }
    {
        std::lock_guard lock(state->mutex);
        state->value = std::move(found.value);
        state->error = std::move(error);
    }
    // Comes after the results are stored, so a reader that sees true finds them complete.
    state->ready = true;
}
}  // namespace

std::shared_ptr<HttpHeaderQuery> HttpHeaderQuery::Start(const std::string& url, const std::string& header, int timeoutMs) {
    static std::once_flag init;
    // libcurl's global setup has to be done before a worker uses it, and once even when several
    // threads call Start.
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    auto state = std::make_shared<State>();
    state->url = url;
    state->header = Lower(header);
    state->timeoutMs = timeoutMs;
    // The lambda holds its own reference to the state, so the detached worker can finish after the
    // query is gone.
    std::thread([state] { Run(state); }).detach();
    return std::make_shared<HttpHeaderQuery>(state);
}

bool HttpHeaderQuery::Ready() const { return state_->ready; }

std::optional<std::string> HttpHeaderQuery::Value() const {
    if (!Ready()) return std::nullopt;
    std::lock_guard lock(state_->mutex);
    return state_->value;
}

std::string HttpHeaderQuery::Error() const {
    if (!Ready()) return {};
    std::lock_guard lock(state_->mutex);
    return state_->error;
}

}  // namespace ql
#endif
