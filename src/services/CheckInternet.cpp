/*
 * Answers both connectivity tests from one setting, read on each call and taken as true when
 * unset.
 */
#include "services/CheckInternet.h"

#include "platform/core/Log.h"
#include "platform/files/Settings.h"

bool CheckInternet::Online() { return ql::Settings::Bool("online", true); }

bool CheckInternet::IsConnected() {
    const bool online = Online();
    ql::Log::Info(online ? "Internet :)" : "No Internet :(");
    return online;
}
