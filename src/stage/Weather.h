#pragma once
#include <string>

/// One weather the battle may draw (scene values of WeatherControll).
class Weather {
public:
    /// A label for people reading the scene; nothing reads it.
    std::string weatherName;
    /// Template name of the effect, spawned under the main camera so it stays in view.
    std::string Content;
};
