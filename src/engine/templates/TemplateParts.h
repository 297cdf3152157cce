#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/templates/TemplateValues.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Whether a component's code needs a part of its template or does without.
enum class PartNeed { Required, Optional };

// How many entries a required list of any length must have: at least one
// unless the list says otherwise. Each entry it has must lead to its object,
// so AtLeast(0) asks only that.
struct PartCount {
    std::size_t least = 1;
    std::size_t most = std::numeric_limits<std::size_t>::max();

    static constexpr PartCount Exactly(std::size_t count) { return {count, count}; }
    static constexpr PartCount AtLeast(std::size_t count) { return {count, std::numeric_limits<std::size_t>::max()}; }
    constexpr bool Holds(std::size_t count) const { return least <= count && count <= most; }
};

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
// each an object of keys that a part list of its own reads. Beside the parts
// a list may read plain values (a template name, a colour), which a template
// may leave out. A bad value is reported through the context and leaves the
// member as it was, so a damaged template still loads and Missing names what
// its code will lack.
template <class Owner>
class TemplateParts {
public:
    using Reading = std::function<void(Owner&, const nlohmann::json&, TemplateContext&)>;

    // `usual` is the need of a part that does not state its own: a row whose
    // code looks for each part before it uses it lists them all as optional.
    explicit TemplateParts(PartNeed usual = PartNeed::Required) : usual_(usual) {}

    // "@path" to an object.
    TemplateParts& Object(std::string key, Ref<GameObject> Owner::*member, std::optional<PartNeed> need = {})
    {
        return Single(std::move(key), member, need);
    }
    // "@path" to an object that carries a component of type T.
    template <class T>
    TemplateParts& Component(std::string key, Ref<T> Owner::*member, std::optional<PartNeed> need = {})
    {
        return Single(std::move(key), member, need);
    }
    // "@path" to an object, kept as the object, whose code needs a component
    // of type T on it: an object without one is missing.
    template <class T>
    TemplateParts& ObjectWith(std::string key, Ref<GameObject> Owner::*member, std::optional<PartNeed> need = {})
    {
        Single(std::move(key), member, need);
        parts_.back().missing = [member](const Owner& owner, const std::string& name,
                                         std::vector<std::string>& missing) {
            const GameObject* object = (owner.*member).Get();
            if (!object || !object->GetComponent<T>()) missing.push_back(name);
        };
        return *this;
    }

    // "@path" to an object, of which the member keeps the transform.
    TemplateParts& TransformOf(std::string key, Ref<Transform> Owner::*member, std::optional<PartNeed> need = {})
    {
        return Add(
            key, need,
            [key, member](Owner& owner, const nlohmann::json& p, TemplateContext& x) {
                TemplateValues::Reference(p, key.c_str(), x, [&owner, member](GameObject& object) {
                    owner.*member = &object.GetTransform();
                });
            },
            [member](const Owner& owner, const std::string& name, std::vector<std::string>& missing) {
                if (!(owner.*member)) missing.push_back(name);
            });
    }

    // A list of any length; a required one needs as many entries as `count`
    // says (at least one), and each entry it has must lead to its object.
    TemplateParts& Objects(std::string key, std::vector<Ref<GameObject>> Owner::*member,
                           std::optional<PartNeed> need = {})
    {
        return Listed(std::move(key), member, PartCount{}, need);
    }
    TemplateParts& Objects(std::string key, std::vector<Ref<GameObject>> Owner::*member, PartCount count,
                           std::optional<PartNeed> need = {})
    {
        return Listed(std::move(key), member, count, need);
    }
    template <class T>
    TemplateParts& Components(std::string key, std::vector<Ref<T>> Owner::*member, std::optional<PartNeed> need = {})
    {
        return Listed(std::move(key), member, PartCount{}, need);
    }
    template <class T>
    TemplateParts& Components(std::string key, std::vector<Ref<T>> Owner::*member, PartCount count,
                              std::optional<PartNeed> need = {})
    {
        return Listed(std::move(key), member, count, need);
    }

    // A list of exactly N references, to objects or to components of type T.
    template <std::size_t N>
    TemplateParts& Objects(std::string key, std::array<Ref<GameObject>, N> Owner::*member,
                           std::optional<PartNeed> need = {})
    {
        return Counted(std::move(key), member, need);
    }
    template <class T, std::size_t N>
    TemplateParts& Components(std::string key, std::array<Ref<T>, N> Owner::*member, std::optional<PartNeed> need = {})
    {
        return Counted(std::move(key), member, need);
    }

    // One group: an object of keys that `parts` reads; what it lacks is named
    // "key.part".
    template <class G>
    TemplateParts& Group(std::string key, G Owner::*member, TemplateParts<G> parts, std::optional<PartNeed> need = {})
    {
        auto shared = std::make_shared<const TemplateParts<G>>(std::move(parts));
        return Add(
            key, need,
            [key, member, shared](Owner& owner, const nlohmann::json& p, TemplateContext& x) {
                const auto found = p.find(key);
                if (found == p.end()) return;
                if (!found->is_object()) {
                    x.Error("\"" + key + "\" must be an object");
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
    template <class G, std::size_t N>
    TemplateParts& Groups(std::string key, std::array<G, N> Owner::*member, TemplateParts<G> parts,
                          std::optional<PartNeed> need = {})
    {
        auto shared = std::make_shared<const TemplateParts<G>>(std::move(parts));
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

    // A list of groups of any length, one for each entry of the template's
    // list; a required one needs as many as `count` says, and each group
    // what its own list requires ("key[i].part").
    template <class G>
    TemplateParts& Groups(std::string key, std::vector<G> Owner::*member, TemplateParts<G> parts,
                          std::optional<PartNeed> need = {})
    {
        return Groups(std::move(key), member, std::move(parts), PartCount{}, need);
    }
    template <class G>
    TemplateParts& Groups(std::string key, std::vector<G> Owner::*member, TemplateParts<G> parts, PartCount count,
                          std::optional<PartNeed> need = {})
    {
        auto shared = std::make_shared<const TemplateParts<G>>(std::move(parts));
        return Add(
            key, need,
            [key, member, shared](Owner& owner, const nlohmann::json& p, TemplateContext& x) {
                const auto found = p.find(key);
                if (found == p.end()) return;
                if (!found->is_array()) {
                    x.Error("\"" + key + "\" must be a list of groups");
                    return;
                }
                // The groups' references resolve into them once the tree is
                // built: the list is sized first and never moves afterwards.
                auto& groups = owner.*member;
                groups.resize(found->size());
                bool reported = false;
                for (std::size_t i = 0; i < found->size(); ++i) {
                    const nlohmann::json& entry = (*found)[i];
                    if (entry.is_object()) {
                        shared->Read(groups[i], entry, x);
                    } else if (!reported) {
                        x.Error("\"" + key + "\" must be a list of groups");
                        reported = true;
                    }
                }
            },
            [member, shared, count](const Owner& owner, const std::string& name, std::vector<std::string>& missing) {
                const auto& groups = owner.*member;
                if (!count.Holds(groups.size())) missing.push_back(name);
                for (std::size_t i = 0; i < groups.size(); ++i)
                    shared->AppendMissing(groups[i], Entry(name, i) + ".", missing);
            });
    }

    // The parts of a base class of the owner, read and checked as its own.
    template <class Base>
    TemplateParts& Include(const TemplateParts<Base>& parts)
    {
        static_assert(std::is_base_of_v<Base, Owner>, "the parts of a base class of the owner");
        for (const auto& part : parts.parts_) {
            Add(
                part.key, part.need,
                [read = part.read](Owner& owner, const nlohmann::json& p, TemplateContext& x) {
                    read(static_cast<Base&>(owner), p, x);
                },
                [check = part.missing](const Owner& owner, const std::string& name, std::vector<std::string>& missing) {
                    check(static_cast<const Base&>(owner), name, missing);
                });
            parts_.back().isPart = part.isPart;
        }
        return *this;
    }

    // A plain value of the template: a flag, a number, a text (a template's
    // or a material's name), a list of texts, a colour, a position or a curve. The
    // member keeps its own value when the template gives none.
    template <class T>
    TemplateParts& Value(std::string key, T Owner::*member)
    {
        return Add(
            key, PartNeed::Optional,
            [key, member](Owner& owner, const nlohmann::json& p, TemplateContext& x) {
                ReadValue(p, key, x, owner.*member);
            },
            NoCheck());
    }

    // A key that the owner's code reads in a way of its own (`read` is given
    // the template's whole properties); nothing is checked for it.
    TemplateParts& Custom(std::string key, Reading read)
    {
        return Add(std::move(key), PartNeed::Optional, std::move(read), NoCheck());
    }

    // A condition across parts that the owner's code relies on (two lists of
    // one length, say); when it fails, Missing names `name`.
    TemplateParts& Check(std::string name, std::function<bool(const Owner&)> holds)
    {
        Add(
            std::move(name), PartNeed::Required, [](Owner&, const nlohmann::json&, TemplateContext&) {},
            [holds = std::move(holds)](const Owner& owner, const std::string& as, std::vector<std::string>& missing) {
                if (!holds(owner)) missing.push_back(as);
            });
        parts_.back().isPart = false;
        return *this;
    }

    // Reads every part the template gives.
    void Read(Owner& owner, const nlohmann::json& properties, TemplateContext& context) const
    {
        for (const Part& part : parts_) part.read(owner, properties, context);
    }
    // The reader to register the component with; it carries its own copy
    // of the list, so a list may be built where it is registered.
    Reading Reader() const
    {
        auto list = std::make_shared<const TemplateParts>(*this);
        return [list](Owner& owner, const nlohmann::json& properties, TemplateContext& context) {
            list->Read(owner, properties, context);
        };
    }

    // The keys of the required parts that the owner lacks, in the list's
    // order ("key[i]" for an entry of a list), and the names of the checks
    // that fail.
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

    // The keys of the list, in its order (its checks aside).
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const Part& part : parts_)
            if (part.isPart) keys.push_back(part.key);
        return keys;
    }

private:
    template <class>
    friend class TemplateParts;

    using Checking = std::function<void(const Owner&, const std::string& name, std::vector<std::string>& missing)>;
    struct Part {
        std::string key;
        PartNeed need;
        Reading read;
        Checking missing;
        bool isPart = true;
    };

    TemplateParts& Add(std::string key, std::optional<PartNeed> need, Reading read, Checking missing)
    {
        parts_.push_back({std::move(key), need.value_or(usual_), std::move(read), std::move(missing)});
        return *this;
    }

    static std::string Entry(const std::string& name, std::size_t index)
    {
        return name + "[" + std::to_string(index) + "]";
    }

    static Checking NoCheck()
    {
        return [](const Owner&, const std::string&, std::vector<std::string>&) {};
    }

    template <class T>
    static void ReadValue(const nlohmann::json& p, const std::string& key, TemplateContext& x, T& value)
    {
        namespace values = TemplateValues;
        std::optional<T> read;
        if constexpr (std::is_same_v<T, bool>)
            read = values::Bool(p, key.c_str(), x);
        else if constexpr (std::is_same_v<T, int>)
            read = values::Int(p, key.c_str(), x);
        else if constexpr (std::is_same_v<T, float>)
            read = values::Float(p, key.c_str(), x);
        else if constexpr (std::is_same_v<T, std::string>)
            read = values::String(p, key.c_str(), x);
        else if constexpr (std::is_same_v<T, Color>)
            read = values::ColorValue(p, key.c_str(), x);
        else if constexpr (std::is_same_v<T, glm::vec2>)
            read = values::Vec2(p, key.c_str(), x);
        else if constexpr (std::is_same_v<T, glm::vec3>)
            read = values::Vec3(p, key.c_str(), x);
        else if constexpr (std::is_same_v<T, AnimationCurve>)
            read = values::Curve(p, key.c_str(), x);
        else if constexpr (std::is_same_v<T, std::vector<std::string>>)
            read = Texts(p, key, x);
        else
            static_assert(!sizeof(T), "a value kind the templates have no reader for");
        if (read) value = std::move(*read);
    }

    // A list of texts; an entry that is no text is reported and read as an
    // empty one, so the others keep their places.
    static std::optional<std::vector<std::string>> Texts(const nlohmann::json& p, const std::string& key,
                                                         TemplateContext& x)
    {
        std::vector<std::string> texts;
        bool reported = false;
        const bool given = TemplateValues::List(p, key.c_str(), x, [&](const nlohmann::json& entry, std::size_t) {
            if (entry.is_string()) {
                texts.push_back(entry.get<std::string>());
                return;
            }
            texts.emplace_back();
            if (!reported) x.Error("\"" + key + "\" must be a list of texts");
            reported = true;
        });
        if (!given) return std::nullopt;
        return texts;
    }

    template <class T>
    TemplateParts& Single(std::string key, Ref<T> Owner::*member, std::optional<PartNeed> need)
    {
        return Add(
            key, need,
            [key, member](Owner& owner, const nlohmann::json& p, TemplateContext& x) {
                if constexpr (std::is_same_v<T, GameObject>)
                    TemplateValues::ObjectRef(p, key.c_str(), x, owner.*member);
                else
                    TemplateValues::ComponentRef(p, key.c_str(), x, owner.*member);
            },
            [member](const Owner& owner, const std::string& name, std::vector<std::string>& missing) {
                if (!(owner.*member)) missing.push_back(name);
            });
    }

    template <class T>
    TemplateParts& Listed(std::string key, std::vector<Ref<T>> Owner::*member, PartCount count,
                          std::optional<PartNeed> need)
    {
        return Add(
            key, need,
            [key, member](Owner& owner, const nlohmann::json& p, TemplateContext& x) {
                if constexpr (std::is_same_v<T, GameObject>)
                    TemplateValues::ObjectRefs(p, key.c_str(), x, owner.*member);
                else
                    TemplateValues::ComponentRefs(p, key.c_str(), x, owner.*member);
            },
            ListCheck(member, count));
    }

    // A list of the wrong length lacks itself; a list lacks each entry that
    // is empty.
    template <class Slots>
    static Checking ListCheck(Slots Owner::*member, PartCount count)
    {
        return [member, count](const Owner& owner, const std::string& name, std::vector<std::string>& missing) {
            const Slots& slots = owner.*member;
            if (!count.Holds(slots.size())) missing.push_back(name);
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (!slots[i]) missing.push_back(Entry(name, i));
        };
    }

    template <class T, std::size_t N>
    TemplateParts& Counted(std::string key, std::array<Ref<T>, N> Owner::*member, std::optional<PartNeed> need)
    {
        return Add(
            key, need,
            [key, member](Owner& owner, const nlohmann::json& p, TemplateContext& x) {
                auto& slots = owner.*member;
                ReadCounted(p, key, x, N, "references", [&slots, &x, &key](const nlohmann::json& entry, std::size_t i) {
                    if (!entry.is_string()) return false;
                    x.Resolve(entry.get<std::string>(), [&slots, &x, i, key](GameObject& object) {
                        if constexpr (std::is_same_v<T, GameObject>) {
                            (void)x;
                            (void)key;
                            slots[i] = &object;
                        } else if (T* component = object.GetComponent<T>()) {
                            slots[i] = component;
                        } else {
                            x.Error("\"" + key + "\" points at " + object.Name() + ", which has no such component");
                        }
                    });
                    return true;
                });
            },
            // An array is never empty: it lacks only the entries not given.
            ListCheck(member, PartCount::AtLeast(0)));
    }

    // Reads a list that must have `count` entries with `each` (which says
    // whether the entry had the right kind). A list of another length is
    // reported, and its first entries are read all the same.
    static void ReadCounted(const nlohmann::json& p, const std::string& key, TemplateContext& x, std::size_t count,
                            const char* what, const std::function<bool(const nlohmann::json&, std::size_t)>& each)
    {
        const auto found = p.find(key);
        if (found == p.end()) return;
        const std::string fault = "\"" + key + "\" must be a list of " + std::to_string(count) + " " + what;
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

    PartNeed usual_;
    std::vector<Part> parts_;
};

} // namespace engine
