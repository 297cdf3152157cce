#include "scenes/SceneSwitchHooks.h"

#include <utility>
#include <vector>

namespace game {

namespace {

struct Entry {
    int id = 0;
    SceneSwitchHooks::Hook hook;
};

struct Hooks {
    int nextID = 1;
    std::vector<Entry> entries;
};

Hooks& AllHooks()
{
    static Hooks hooks;
    return hooks;
}

} // namespace

int SceneSwitchHooks::Add(Hook hook)
{
    Hooks& hooks = AllHooks();
    const int id = hooks.nextID++;
    hooks.entries.push_back({id, std::move(hook)});
    return id;
}

void SceneSwitchHooks::Remove(int id)
{
    std::vector<Entry>& entries = AllHooks().entries;
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
}

void SceneSwitchHooks::BeforeSwitch(const std::string& sceneName)
{
    // A hook may remove hooks, its own or another's (a battle scene destroyed
    // on the way out): walk the ids present now and skip those gone since.
    std::vector<int> ids;
    for (const Entry& entry : AllHooks().entries)
        ids.push_back(entry.id);
    for (const int id : ids) {
        Hook hook;
        for (const Entry& entry : AllHooks().entries) {
            if (entry.id == id)
                hook = entry.hook;
        }
        if (hook)
            hook(sceneName);
    }
}

} // namespace game
