// Outside links: only https addresses ever reach the system's handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/ExternalLink.h"

TEST(ExternalLink, OnlyHttpsAddressesAreOpened) {
    std::vector<std::string> opened;
    // Always reports success, so a false result from Open comes from the address check and not
    // from the handler.
    ql::ExternalLink::SetHandler([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme matches in either case, a host must follow it, and a space or line break anywhere
    // rejects the whole address.
    const Case cases[] = {
        {"https://tavro.games/", true},
        {"HTTPS://tavro.games/lantern-keep?from=quillon", true},
        {"http://tavro.games/", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///home/player", false},
        {"javascript:alert(1)", false},
        {"tavro.games", false},
        {"https://tavro.games/a b", false},
        {"https://tavro.games/\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        EXPECT_EQ(ql::ExternalLink::Allowed(c.url), c.allowed);
        EXPECT_EQ(ql::ExternalLink::Open(c.url), c.allowed);
        EXPECT_EQ(opened.size(), c.allowed ? 1u : 0u);
    }
    // The handler outlives the test and holds a reference to the local vector, so it must be
    // removed here.
    ql::ExternalLink::SetHandler(nullptr);
}
