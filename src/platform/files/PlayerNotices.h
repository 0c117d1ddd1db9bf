#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ql {

/// Messages for the player about their saved files, in plain words ("… starts over; the old file
/// was kept as …"). Whoever finds a problem posts it once; a screen of the game takes the pending
/// messages and shows them.
/// Posting logs nothing: whoever posts logs its own line. Main thread only.
class PlayerNotices {
public:
    /// Queues `text` unless the very same text was posted before in this process.
    static void Post(std::string_view text);
    /// Whether a message is waiting to be shown.
    static bool Pending();
    /// The waiting messages, oldest first; they are then no longer pending.
    static std::vector<std::string> Take();
    /// Forgets everything, shown or not (tests).
    static void Clear();
};

}  // namespace ql
