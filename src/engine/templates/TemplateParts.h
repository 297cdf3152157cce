#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateReferences.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Whether a component's code needs a part of its template or does without.
enum class PartNeed { Required, Optional };

// The parts of a template that a component's code uses, each stated once:
// its key in the template, the member it fills, a count where it is an
// array, and whether the code can do without it. The template's reader
// (Reader) and the check of what is missing (Missing) both come from this
// one list, so that what is read and what is checked cannot drift apart.
//
//     static const TemplateParts<PanelNews> parts = TemplateParts<PanelNews>()
//         .Object("btnBack", &PanelNews::btnBack, PartNeed::Optional)
//         .Component("lbPageCount", &PanelNews::lbPageCount);
//
// A part is a reference ("@path") to an object of the template's tree, or to
// a component on one; a list of references; or a group, or a list of groups,
// each an object of keys that a part list of its own reads. A bad value is reported
// through the context and leaves the member as it was, so a damaged template
// still loads and Missing names what its code will lack.
template <class Owner>
class TemplateParts {
public:
    using Reading = std::function<void(Owner&, const nlohmann::json&, TemplateContext&)>;

    // "@path" to an object.
    TemplateParts& Object(const char* key, Ref<GameObject> Owner::*member, PartNeed need = PartNeed::Required)
    {
        return Single(key, member, need);
    }
    // "@path" to an object that carries a component of type T.
    template <class T>
    TemplateParts& Component(const char* key, Ref<T> Owner::*member, PartNeed need = PartNeed::Required)
    {
        return Single(key, member, need);
    }

    // A list of any length; a required one needs at least one entry, and
    // each entry it has must lead to its object.
    TemplateParts& Objects(const char* key, std::vector<Ref<GameObject>> Owner::*member,
                           PartNeed need = PartNeed::Required)
    {
        return Listed(key, member, need);
    }
    template <class T>
    TemplateParts& Components(const char* key, std::vector<Ref<T>> Owner::*member, PartNeed need = PartNeed::Required)
    {
        return Listed(key, member, need);
    }

    // A list of exactly N references, to objects or to components of type T.
    template <std::size_t N>
    TemplateParts& Objects(const char* key, std::array<Ref<GameObject>, N> Owner::*member,
                           PartNeed need = PartNeed::Required)
    {
        return Counted(key, member, need);
    }
    template <class T, std::size_t N>
    TemplateParts& Components(const char* key, std::array<Ref<T>, N> Owner::*member, PartNeed need = PartNeed::Required)
    {
        return Counted(key, member, need);
    }

    // One group: an object of keys that `parts` reads; what it lacks is named
    // "key.part".
    template <class G>
    TemplateParts& Group(const char* key, G Owner::*member, TemplateParts<G> parts, PartNeed need = PartNeed::Required)
    {
        auto shared = std::make_shared<const TemplateParts<G>>(std::move(parts));
        return Add(
            key, need,
            [key, member, shared](Owner& owner, const nlohmann::json& p, TemplateContext& x) {
                const auto found = p.find(key);
                if (found == p.end()) return;
                if (!found->is_object()) {
                    x.Error(std::string("\"") + key + "\" must be an object");
                    return;
                }
                shared->Read(owner.*member, *found, x);
            },
            [member, shared](const Owner& owner, const std::string& name, std::vector<std::string>& missing) {
                shared->AppendMissing(owner.*member, name + ".", missing);
            });
    }

    // A list of exactly N groups, each an object of keys that `parts` reads;
    // what a group lacks is named "key[i].part".
    template <class Group, std::size_t N>
    TemplateParts& Groups(const char* key, std::array<Group, N> Owner::*member, TemplateParts<Group> parts,
                          PartNeed need = PartNeed::Required)
    {
        auto shared = std::make_shared<const TemplateParts<Group>>(std::move(parts));
        return Add(
            key, need,
            [key, member, shared](Owner& owner, const nlohmann::json& p, TemplateContext& x) {
                auto& groups = owner.*member;
                ReadCounted(p, key, x, N, "groups", [&groups, &x, &shared](const nlohmann::json& entry, std::size_t i) {
                    if (!entry.is_object()) return false;
                    shared->Read(groups[i], entry, x);
                    return true;
                });
            },
            [member, shared](const Owner& owner, const std::string& name, std::vector<std::string>& missing) {
                const auto& groups = owner.*member;
                for (std::size_t i = 0; i < N; ++i) shared->AppendMissing(groups[i], Entry(name, i) + ".", missing);
            });
    }

    // Reads every part the template gives.
    void Read(Owner& owner, const nlohmann::json& properties, TemplateContext& context) const
    {
        for (const Part& part : parts_) part.read(owner, properties, context);
    }
    // The reader to register the component with.
    Reading Reader() const
    {
        return [this](Owner& owner, const nlohmann::json& properties, TemplateContext& context) {
            Read(owner, properties, context);
        };
    }

    // The keys of the required parts that the owner lacks, in the list's
    // order ("key[i]" for an entry of a list).
    std::vector<std::string> Missing(const Owner& owner) const
    {
        std::vector<std::string> missing;
        AppendMissing(owner, {}, missing);
        return missing;
    }
    void AppendMissing(const Owner& owner, const std::string& prefix, std::vector<std::string>& missing) const
    {
        for (const Part& part : parts_)
            if (part.need == PartNeed::Required) part.missing(owner, prefix + part.key, missing);
    }

    // The keys of the list, in its order.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const Part& part : parts_) keys.push_back(part.key);
        return keys;
    }

private:
    using Check = std::function<void(const Owner&, const std::string& name, std::vector<std::string>& missing)>;
    struct Part {
        std::string key;
        PartNeed need;
        Reading read;
        Check missing;
    };

    TemplateParts& Add(const char* key, PartNeed need, Reading read, Check missing)
    {
        parts_.push_back({key, need, std::move(read), std::move(missing)});
        return *this;
    }

    static std::string Entry(const std::string& name, std::size_t index)
    {
        return name + "[" + std::to_string(index) + "]";
    }

    template <class T>
    TemplateParts& Single(const char* key, Ref<T> Owner::*member, PartNeed need)
    {
        return Add(
            key, need,
            [key, member](Owner& owner, const nlohmann::json& p, TemplateContext& x) {
                if constexpr (std::is_same_v<T, GameObject>)
                    TemplateValues::ObjectRef(p, key, x, owner.*member);
                else
                    TemplateValues::ComponentRef(p, key, x, owner.*member);
            },
            SingleCheck(member));
    }

    template <class T>
    TemplateParts& Listed(const char* key, std::vector<Ref<T>> Owner::*member, PartNeed need)
    {
        return Add(
            key, need,
            [key, member](Owner& owner, const nlohmann::json& p, TemplateContext& x) {
                if constexpr (std::is_same_v<T, GameObject>)
                    TemplateValues::ObjectRefs(p, key, x, owner.*member);
                else
                    TemplateValues::ComponentRefs(p, key, x, owner.*member);
            },
            ListCheck(member));
    }

    template <class Slot>
    static Check SingleCheck(Slot Owner::*member)
    {
        return [member](const Owner& owner, const std::string& name, std::vector<std::string>& missing) {
            if (!(owner.*member)) missing.push_back(name);
        };
    }

    // An empty list lacks itself; a list lacks each entry that is empty.
    template <class Slots>
    static Check ListCheck(Slots Owner::*member)
    {
        return [member](const Owner& owner, const std::string& name, std::vector<std::string>& missing) {
            const Slots& slots = owner.*member;
            if (slots.empty()) missing.push_back(name);
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (!slots[i]) missing.push_back(Entry(name, i));
        };
    }

    template <class T, std::size_t N>
    TemplateParts& Counted(const char* key, std::array<Ref<T>, N> Owner::*member, PartNeed need)
    {
        return Add(
            key, need,
            [key, member](Owner& owner, const nlohmann::json& p, TemplateContext& x) {
                auto& slots = owner.*member;
                ReadCounted(p, key, x, N, "references", [&slots, &x, key](const nlohmann::json& entry, std::size_t i) {
                    if (!entry.is_string()) return false;
                    x.Resolve(entry.get<std::string>(), [&slots, &x, i, key](GameObject& object) {
                        if constexpr (std::is_same_v<T, GameObject>) {
                            (void)x;
                            (void)key;
                            slots[i] = &object;
                        } else if (T* component = object.GetComponent<T>()) {
                            slots[i] = component;
                        } else {
                            x.Error(std::string("\"") + key + "\" points at " + object.Name() +
                                    ", which has no such component");
                        }
                    });
                    return true;
                });
            },
            ListCheck(member));
    }

    // Reads a list that must have `count` entries with `each` (which says
    // whether the entry had the right kind). A list of another length is
    // reported, and its first entries are read all the same.
    static void ReadCounted(const nlohmann::json& p, const char* key, TemplateContext& x, std::size_t count,
                            const char* what, const std::function<bool(const nlohmann::json&, std::size_t)>& each)
    {
        const auto found = p.find(key);
        if (found == p.end()) return;
        const std::string fault =
            std::string("\"") + key + "\" must be a list of " + std::to_string(count) + " " + what;
        if (!found->is_array()) {
            x.Error(fault);
            return;
        }
        if (found->size() != count) x.Error(fault);
        bool reported = found->size() != count;
        for (std::size_t i = 0; i < count && i < found->size(); ++i) {
            if (!each((*found)[i], i) && !reported) {
                x.Error(fault);
                reported = true;
            }
        }
    }

    std::vector<Part> parts_;
};

} // namespace engine
