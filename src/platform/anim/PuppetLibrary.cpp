#include "platform/anim/PuppetLibrary.h"

#include "platform/anim/PuppetData.h"
#include "platform/core/Log.h"

namespace ql {
namespace {
struct Entry {
    std::string name;
    std::string category;
    PuppetLibrary::Builder builder;
    std::shared_ptr<const PuppetData> data;
    bool failed = false;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> e;
    return e;
}
Entry* Find(std::string_view name) {
    for (auto& e : Entries())
        if (e.name == name) return &e;
    return nullptr;
}
}  // namespace

void PuppetLibrary::Register(std::string name, Builder builder, std::string category) {
    if (Entry* e = Find(name)) {
        *e = Entry{std::move(name), std::move(category), std::move(builder), nullptr, false};
        return;
    }
    Entries().push_back(Entry{std::move(name), std::move(category), std::move(builder), nullptr, false});
}

std::shared_ptr<const PuppetData> PuppetLibrary::Get(std::string_view name) {
    Entry* e = Find(name);
    if (!e) {
        Log::Warning("no puppet named \"" + std::string(name) + "\" is registered");
        return nullptr;
    }
    if (!e->data && !e->failed && e->builder) {
        e->data = e->builder();
        e->failed = !e->data;  // the builder logged why
    }
    return e->data;
}

bool PuppetLibrary::Has(std::string_view name) { return Find(name) != nullptr; }

std::vector<std::string> PuppetLibrary::Names() {
    std::vector<std::string> out;
    for (auto& e : Entries()) out.push_back(e.name);
    return out;
}

std::string PuppetLibrary::CategoryOf(std::string_view name) {
    Entry* e = Find(name);
    return e ? e->category : std::string();
}

}  // namespace ql
