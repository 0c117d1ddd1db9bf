#pragma once
#include <functional>
#include <string>

/// Registers every scene and object template of the game with the engine's registry.
/// Safe to call more than once.
void RegisterContent();

/// Record field access for scenario scripts (expect-record / set-record), through the record store.
void BindRecordAccess(
    std::function<bool(const std::string& cls, const std::string& field, std::string& value, std::string& error)>& get,
    std::function<bool(const std::string& cls, const std::string& field, const std::string& value, std::string& error)>& set);
