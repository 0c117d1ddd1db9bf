#pragma once
#include <memory>

#include "services/AdService.h"

/// The one shared advertising service. By default it is the house-ad service; another
/// implementation (a real ad network, a recorder in tests) can be put in its place.
class Ads {
public:
    /// The shared service, created on first use.
    static AdService& Get();
    /// Replaces the shared service (null restores the house-ad service on next use).
    static void Use(std::unique_ptr<AdService> service);
};
