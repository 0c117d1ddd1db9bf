#pragma once
#include <exception>
#include <string>

#include "platform/core/Log.h"

/// Loads a record holder for a screen; false (and a log line) when the holder is missing or its
/// record cannot be read, so the screen can leave its read-outs alone.
template <class Holder>
bool LoadHolder(Holder* holder, const char* screen, const char* what) {
    if (!holder) {
        ql::Log::Error(std::string(screen) + ": no " + what + " holder");
        return false;
    }
    try {
        holder->Load();
        return true;
    } catch (const std::exception& e) {
        ql::Log::Error(std::string(screen) + ": cannot load " + what + ": " + e.what());
        return false;
    }
}
