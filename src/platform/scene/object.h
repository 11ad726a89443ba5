#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace velmora {

/// A named node of the scene: a place in space, components and children. It lives until it or an
/// ancestor is destroyed, or its scene ends.
class Object final : public Entity {
public:
    /// At the top of the current scene when no parent is given.
    static Object& create(std::string name, Ref<Object> parent = {});
    Object& addChild(std::string child_name) { return create(std::move(child_name), this); }

    std::string name;

    bool activeSelf() const { return active_self; }
    bool activeInHierarchy() const { return active_in_hierarchy; }
    void setActive(bool active);

    /// Absent at the top of a scene.
    Ref<Object> parent() const;
    enum class Keep { world_pose, local_pose };
    /// Makes this the last child of `new_parent`, or a top object when that is absent.
    void setParent(Ref<Object> new_parent, Keep keep = Keep::world_pose);
    /// Makes this a top object that outlives scene loads, with all its descendants.
    void keepAcrossScenes();

    int childCount() const { return static_cast<int>(child_list.size()); }
    /// Throws when there is no such child.
    Object& child(int index) const { return *child_list.at(static_cast<std::size_t>(index)); }
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Object>> children() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    /// A child by name, or a descendant by "a/b/c", active or not.
    Ref<Object> findChild(std::string_view path) const;
    /// The first object of that name anywhere below, active or not.
    Ref<Object> findDescendant(std::string_view wanted) const;
    /// This object and everything below it, parents first. `visit` must not move objects.
    void forEachInTree(const std::function<void(Object&)>& visit);

    template <class T, class... Args>
    T& add(Args&&... arguments) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(arguments)...)));
    }

    /// The first component of that type, or absent.
    template <class T>
    Ref<T> component() const {
        for (const auto& candidate : component_list) {
            if (auto* match = dynamic_cast<T*>(candidate.get())) return match;
        }
        return {};
    }

    /// Those on this object and below it, inactive ones too, parents first.
    template <class T>
    std::vector<Ref<T>> componentsInTree() {
        std::vector<Ref<T>> found;
        forEachInTree([&](Object& object) {
            for (const auto& candidate : object.component_list) {
                if (auto* match = dynamic_cast<T*>(candidate.get())) found.emplace_back(match);
            }
        });
        return found;
    }

    template <class T>
    Ref<T> componentInTree() const {
        Ref<T> found = component<T>();
        for (int i = 0; !found && i < childCount(); ++i) found = child(i).componentInTree<T>();
        return found;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> componentInParents() const {
        const Ref<T> found = component<T>();
        return found || !parent_object ? found : parent_object->componentInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return component_list; }
    Component& attach(std::unique_ptr<Component> component);

    Vec3 localPosition() const { return local_position; }
    Quat localRotation() const { return local_rotation; }
    Vec3 localScale() const { return local_scale; }
    Vec3 localEuler() const { return toEuler(local_rotation); }
    void setLocalPosition(Vec3 value);
    void setLocalRotation(const Quat& value);
    void setLocalScale(Vec3 value);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }

    Vec3 position() const { return worldMatrix()[3]; }
    Quat rotation() const;
    Vec3 euler() const { return toEuler(rotation()); }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void setPosition(Vec3 value);
    void setRotation(const Quat& value);
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void lookAt(Vec3 target) { setRotation(lookRotation(target - position())); }
    /// About the object's own axes.
    void rotate(Vec3 degrees);

    const Mat4& worldMatrix() const;
    Vec3 toWorld(Vec3 local_point) const { return worldMatrix() * Vec4(local_point, 1); }
    Vec3 toLocal(Vec3 world_point) const;
    /// Changes whenever the world pose does, for those who cache something derived from it.
    std::uint32_t poseVersion() const { return worldMatrix(), pose_version; }
    /// Changes whenever any object is made, moved, reordered, activated, deactivated or removed,
    /// or gains or loses a component, for those who cache something derived from the hierarchy.
    static std::uint64_t hierarchyRevision() { return hierarchy_revision; }

private:
    friend class Lifecycle;
    explicit Object(std::string object_name) : name(std::move(object_name)) {}

    void moveUnder(Object& holder);
    std::unique_ptr<Object> detach();
    void refreshActivity();
    void spreadActivity(std::vector<Ref<Component>>& affected);
    void invalidatePose();

    static inline std::uint64_t hierarchy_revision = 0;

    Object* parent_object = nullptr;
    std::vector<std::unique_ptr<Object>> child_list;
    std::vector<std::unique_ptr<Component>> component_list;
    bool active_self = true;
    bool active_in_hierarchy = true;

    Vec3 local_position{0};
    Quat local_rotation = kNoRotation;
    Vec3 local_scale{1};
    mutable bool pose_stale = true;
    mutable std::uint32_t pose_version = 0;
    mutable Quat world_rotation = kNoRotation;
    mutable Mat4 world_matrix{1};
};

/// Removes the object and its descendants in this frame's destruction phase, or in that of the
/// frame `delay` scaled seconds on.
void destroy(Ref<Object> object, float delay = 0);

/// The first active object of that name.
Ref<Object> findObject(std::string_view name);

/// The top objects: those of the scene, then those that outlive it.
std::vector<Ref<Object>> topObjects();

/// Every component of that type on an active object. It walks the whole scene.
template <class T>
std::vector<Ref<T>> findComponents() {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& top : topObjects()) {
        for (const Ref<T>& match : top->componentsInTree<T>()) {
            if (match->object().activeInHierarchy()) found.push_back(match);
        }
    }
    return found;
}

template <class T>
Ref<T> findComponent() {
    const std::vector<Ref<T>> found = findComponents<T>();
    return found.empty() ? Ref<T>() : found.front();
}

/// Runs `build` and only then wakes the components that it made, so that their `Awake` finds
/// their fields wired. Scene and layout builders already run this way.
void assemble(const std::function<void()>& build);

}  // namespace velmora
