#pragma once

/// The device's network reachability. On this platform it is the setting "online" (default
/// true), which the command-line flag --offline turns off.
class CheckInternet {
public:
    /// The connectivity test screens run before they ask for something that needs the network
    /// (the lucky wheel's video spin). Logs "Internet :)" or "No Internet :(".
    static bool IsConnected();
    /// The same test without the log line (for services that check on every request).
    static bool Online();
};
