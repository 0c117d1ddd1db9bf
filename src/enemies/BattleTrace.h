#pragma once
#include <functional>
#include <string>
#include <string_view>

/// A line for the battle's trace: what a boss's attacks spawned and what hurt the hero. The app
/// sets a sink under --trace; without one nothing is written.
class BattleTrace {
public:
    using Sink = std::function<void(std::string_view event, std::string_view name, int value)>;
    static void SetSink(Sink sink) { Sink_() = std::move(sink); }
    static void Write(std::string_view event, std::string_view name, int value = 0) {
        if (Sink_()) Sink_()(event, name, value);
    }

private:
    static Sink& Sink_() {
        static Sink sink;
        return sink;
    }
};
