/*
 * Builds object trees from JSON and copies existing trees, each in two passes. The first pass
 * makes the objects and their components, and records them by id or by original; the second fills
 * in the component fields, when whatever they refer to within the tree already exists. While
 * parsing, `FieldReader` calls back into `TemplateParser::resolve` through the `FieldSource`.
 * While copying, the `CopyMap` plays that part, leading from each original to its twin.
 */
#include "platform/assets/template.h"

#include <algorithm>

#include "platform/assets/component_type.h"
#include "platform/scene/lifecycle.h"

namespace velmora {
namespace {

// Bounds the recursion of `makeTree`. The top has depth 0, so 65 levels of objects are accepted.
constexpr int kDeepestNesting = 64;
constexpr std::array<std::string_view, 8> kObjectKeys{
    "name", "id", "active", "position", "rotation", "scale", "components", "children"};

template <class T>
T memberOr(const FieldReader& in, std::string_view key, T value) {
    // Only an absent entry gives the fallback. One of the wrong kind throws.
    if (const auto member = in.member(key)) readField(*member, value);
    return value;
}

template <class Visit>
void forEachIn(const FieldReader& in, std::string_view key, Visit visit) {
    const auto list = in.member(key);
    // An absent list counts as empty, while an entry that is not a list fails in `size`.
    for (std::size_t i = 0; list && i < list->size(); ++i) visit(list->element(i), i);
}

/// Makes the whole tree first and reads the fields after, so references can point anywhere.
class TemplateParser {
public:
    TemplateParser(Object& template_top, AssetLibrary& assets)
        : top(template_top), library(assets) {}

    void makeTree(const FieldReader& in, Object& object, int depth) {
        if (depth > kDeepestNesting) in.fail("is nested too deeply");
        readObject(in, object);
        forEachIn(in, "components", [&](const FieldReader& entry, std::size_t) {
            const auto name = memberOr<std::string>(entry, "component", "");
            const ComponentType* type = ComponentType::named(name);
            if (type == nullptr) entry.fail("names the unknown component \"" + name + "\"");
            // Attached in the file's order, because `readComponents` finds the component of an
            // entry by its index.
            object.attach(type->make()).setEnabled(memberOr(entry, "enabled", true));
        });
        forEachIn(in, "children", [&](const FieldReader& entry, std::size_t) {
            makeTree(entry, object.addChild(""), depth + 1);
        });
    }

    // The second pass. It walks the JSON and the finished tree side by side, so both must still
    // have the same order of components and children.
    static void readComponents(const FieldReader& in, Object& object) {
        forEachIn(in, "components", [&](const FieldReader& entry, std::size_t index) {
            Component& component = *object.components()[index];
            const ComponentType& type = ComponentType::of(component);
            entry.forEachMember([&](const std::string& key, const FieldReader& value) {
                // These two keys were used up by `makeTree` and are not fields of the component.
                if (key != "component" && key != "enabled") type.read(component, key, value);
            });
        });
        forEachIn(in, "children", [&](const FieldReader& entry, std::size_t index) {
            readComponents(entry, object.child(static_cast<int>(index)));
        });
    }

    // Needs the whole tree and `by_id` to be complete, so it may be called only from the second
    // pass. An empty result becomes an error in `FieldReader::object`.
    Ref<Object> resolve(std::string_view reference) {
        // `substr(1)` would throw on an empty text, and `front` needs a character.
        if (reference.empty()) return {};
        const std::string_view name = reference.substr(1);
        switch (reference.front()) {
            case '#': return by_id[std::string(name)];
            // "/" alone is the top itself, and "/a/b" looks for "a/b" below it.
            case '/': return name.empty() ? Ref<Object>(top) : top.findChild(name);
            case '@': return library.loadTemplate(name);
            default: return {};
        }
    }

private:
    void readObject(const FieldReader& in, Object& object) {
        // Checked before anything is read, so a misspelt key is reported instead of silently
        // leaving a default.
        in.forEachMember([](const std::string& key, const FieldReader& value) {
            if (std::ranges::count(kObjectKeys, key) == 0) value.fail("is not a known entry");
        });
        object.name = memberOr<std::string>(in, "name", "");
        object.setActive(memberOr(in, "active", true));
        object.setLocalPosition(memberOr(in, "position", Vec3(0)));
        object.setLocalRotation(memberOr(in, "rotation", kNoRotation));
        object.setLocalScale(memberOr(in, "scale", Vec3(1)));
        if (const auto id = in.member("id")) {
            // `emplace` keeps the first object with an id and reports the second, as "#id" could
            // not tell them apart.
            if (!by_id.emplace(id->text(), object).second) id->fail("is used twice");
        }
    }

    Object& top;
    AssetLibrary& library;
    std::unordered_map<std::string, Ref<Object>> by_id;
};

// Makes a component of the same type but copies only its enabled state. `instantiate` fills in the
// fields once all twins exist.
Component& attachTwin(const Component& original, Object& target) {
    Component& twin = target.attach(ComponentType::of(original).make());
    twin.setEnabled(original.enabled());
    return twin;
}

Object& copyTree(const Object& original, Ref<Object> parent, CopyMap& copies) {
    // Counted first: the copy may be going under the original.
    const int child_count = original.childCount();
    Object& copy = Object::create(original.name, parent);
    // Objects are recorded as well as components, since a reference may lead to either.
    copies[&original] = &copy;
    copy.setActive(original.activeSelf());
    copy.setLocalPosition(original.localPosition());
    copy.setLocalRotation(original.localRotation());
    copy.setLocalScale(original.localScale());
    for (const auto& component : original.components()) {
        copies[component.get()] = &attachTwin(*component, copy);
    }
    for (int i = 0; i < child_count; ++i) copyTree(original.child(i), copy, copies);
    return copy;
}

}  // namespace

Object& parseTemplate(std::string_view json, std::string file, AssetLibrary& library) {
    Object& top = Lifecycle::dormantRoot().addChild("");
    TemplateParser parser(top, library);
    const FieldSource source{std::move(file), &library,
                             [&](std::string_view reference) { return parser.resolve(reference); }};
    try {
        FieldReader::parse(json, source, [&](const FieldReader& in) {
            parser.makeTree(in, top, 0);
            TemplateParser::readComponents(in, top);
        });
    } catch (...) {
        // Takes the half-built tree out of the dormant root, then rethrows the error as it was.
        Lifecycle::destroyNow(top);
        throw;
    }
    return top;
}

Object& instantiate(Object& original, Ref<Object> parent) {
    Ref<Object> copy;
    assemble([&] {
        // Gathered before copying. If `parent` lies inside the original, a later search would also
        // find the twins, which have no entry in `copies`.
        const auto components = original.componentsInTree<Component>();
        CopyMap copies;
        copy = copyTree(original, parent, copies);
        // Only the top is renamed; the objects below keep their names.
        copy->name += "(Clone)";
        for (const Ref<Component>& component : components) {
            auto& twin = static_cast<Component&>(*copies.at(component.get()));
            // Comes after the whole tree is copied, so a reference to a component further down
            // already has its twin in `copies`.
            ComponentType::of(twin).copy(*component, twin, copies);
        }
    });
    return *copy;
}

}  // namespace velmora
