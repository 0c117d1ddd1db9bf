/*
 * Keeps the shared service in a function-local static, built on first use.
 */
#include "services/Ads.h"

#include "services/HouseAdService.h"

namespace {
std::unique_ptr<AdService>& Slot() {
    static std::unique_ptr<AdService> service;
    return service;
}
}  // namespace

AdService& Ads::Get() {
    auto& s = Slot();
    if (!s) s = std::make_unique<HouseAdService>();
    return *s;
}

// The previous service is destroyed here, so references taken earlier from Get() must not be used
// afterwards.
void Ads::Use(std::unique_ptr<AdService> service) { Slot() = std::move(service); }
