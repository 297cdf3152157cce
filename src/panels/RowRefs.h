#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "panels/ListRowBases.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

// The references of a row copied onto its clone: the clone's parts do not
// exist yet when its components are copied, so each reference keeps its
// path below the row and is found again in the clone once its children are
// there (Resolve). A part outside the row is not copied.
class RowRefs {
public:
    template <class T>
    void Copy(const engine::Transform& root, const engine::Ref<T>& from, engine::Ref<T>& to)
    {
        const T* part = from.Get();
        if (!part)
            return;
        const std::string path = PathOf(root, PartTransform(*part));
        if (path.empty())
            return;
        pending_.push_back([path, &to](const engine::Transform& clone) { to = Find<T>(clone, path); });
    }
    template <class T>
    void Copy(const engine::Transform& root, const std::vector<engine::Ref<T>>& from, std::vector<engine::Ref<T>>& to)
    {
        to.assign(from.size(), engine::Ref<T>());
        for (std::size_t i = 0; i < from.size(); ++i) {
            const T* part = from[i].Get();
            if (!part)
                continue;
            const std::string path = PathOf(root, PartTransform(*part));
            if (path.empty())
                continue;
            pending_.push_back([path, &to, i](const engine::Transform& clone) { to[i] = Find<T>(clone, path); });
        }
    }
    // Finds the copied parts below `clone`; later calls do nothing.
    void Resolve(const engine::Transform& clone)
    {
        for (const auto& resolve : pending_)
            resolve(clone);
        pending_.clear();
    }

private:
    template <class T>
    static const engine::Transform& PartTransform(const T& part)
    {
        return part.GetTransform();
    }
    static std::string PathOf(const engine::Transform& root, const engine::Transform& part)
    {
        const std::optional<std::string> path = RelativePath(root, part);
        if (!path)
            return {};
        return path->empty() ? "." : *path;
    }
    template <class T>
    static T* Find(const engine::Transform& clone, const std::string& path)
    {
        const engine::Transform* found = path == "." ? &clone : clone.Find(path);
        if (!found)
            return nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return &found->GetGameObject();
        else
            return found->GetGameObject().template GetComponent<T>();
    }

    std::vector<std::function<void(const engine::Transform&)>> pending_;
};

} // namespace game
