#include "core/SingletonBase.h"

#include "core/GameRuntime.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game::detail {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces (and enclosing classes) in front of the name itself,
    // leaving template arguments as they are.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name.compare(i, 2, "::") == 0) start = i + 2;
    }
    return name.substr(start);
}

bool ApplicationIsShuttingDown() { return GameRuntime::IsShuttingDown(); }

} // namespace game::detail
