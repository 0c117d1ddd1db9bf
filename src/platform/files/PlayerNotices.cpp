/*
 * Keeps waiting messages apart from the set of all texts ever posted, so a text already taken is
 * still refused when posted again, until Clear empties both.
 */
#include "platform/files/PlayerNotices.h"

#include <set>

namespace ql {
namespace {
struct Queue {
    std::vector<std::string> pending;
    std::set<std::string, std::less<>> posted;
};
Queue& Messages() {
    static Queue q;
    return q;
}
}  // namespace

void PlayerNotices::Post(std::string_view text) {
    Queue& q = Messages();
    if (!q.posted.emplace(text).second) return;
    q.pending.emplace_back(text);
}

bool PlayerNotices::Pending() { return !Messages().pending.empty(); }

std::vector<std::string> PlayerNotices::Take() {
    std::vector<std::string> out;
    // The swap leaves the pending list empty in one step.
    out.swap(Messages().pending);
    return out;
}

void PlayerNotices::Clear() {
    Messages().pending.clear();
    Messages().posted.clear();
}

}  // namespace ql
