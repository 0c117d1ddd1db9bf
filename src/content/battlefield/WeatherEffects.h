#pragma once

/// Registers the weather templates, each a set of particle emitters meant to be spawned under the
/// main camera (origin = the view's centre): "WeatherRain", "WeatherSnow", "WeatherLeaves",
/// "WeatherFog" and "WeatherEmbers".
void RegisterWeatherTemplates();
