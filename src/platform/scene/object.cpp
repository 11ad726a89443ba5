/*
 * Keeps the scene as a tree in which each object owns its children and components. Lifecycle
 * supplies two roots, one for the scene and one for kept objects; a root is the object without a
 * parent. Pose is lazy: setters mark a subtree stale, and the next read recomputes it from the
 * ancestors down. Activity is eager: a change spreads through the subtree at once, and then
 * Lifecycle refreshes the affected components.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/lifecycle.h"

namespace velmora {
namespace {

std::uint64_t components_made = 0;

// Searches depth first, so a match below an early child comes before a later sibling. An inactive
// child is skipped with its whole subtree, since nothing below it can be active.
Ref<Object> findActive(Object& holder, std::string_view name) {
    for (int i = 0; i < holder.childCount(); ++i) {
        Object& child = holder.child(i);
        if (!child.activeSelf()) continue;
        if (child.name == name) return child;
        if (const Ref<Object> found = findActive(child, name)) return found;
    }
    return {};
}

}  // namespace

Object& Object::create(std::string name, Ref<Object> parent) {
    Object& holder = parent ? *parent : Lifecycle::sceneRoot();
    Object& made = *holder.child_list.emplace_back(new Object(std::move(name)));
    made.parent_object = &holder;
    // A new object is active itself, so its state in the tree is simply the holder's.
    made.active_in_hierarchy = holder.active_in_hierarchy;
    ++hierarchy_revision;
    return made;
}

void Object::setActive(bool active) {
    if (std::exchange(active_self, active) == active) return;
    ++hierarchy_revision;
    refreshActivity();
}

void Object::refreshActivity() {
    // The whole tree changes before any callback runs, as a callback may change it again.
    std::vector<Ref<Component>> affected;
    spreadActivity(affected);
    for (const Ref<Component>& component : affected) {
        if (component) Lifecycle::refresh(*component);
    }
}

void Object::spreadActivity(std::vector<Ref<Component>>& affected) {
    // A parent is updated before its children, which read its flag here. Where the result is
    // unchanged the walk stops, as when an object is switched on under an inactive parent.
    const bool active = active_self && parent_object->active_in_hierarchy;
    if (std::exchange(active_in_hierarchy, active) == active) return;
    for (const auto& component : component_list) {
        if (!active) component->stopRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : child_list) child->spreadActivity(affected);
}

Ref<Object> Object::parent() const {
    // Top objects hang under a hidden root, which alone has no parent.
    return parent_object && parent_object->parent_object ? parent_object : nullptr;
}

void Object::setParent(Ref<Object> new_parent, Keep keep) {
    Object* holder = new_parent.get();
    // Starts at the new parent itself, so an object cannot go under itself either. The throw comes
    // before anything changes.
    for (const Object* above = holder; above != nullptr; above = above->parent_object) {
        if (above == this) throw std::logic_error("\"" + name + "\" cannot be its own ancestor");
    }
    if (holder == nullptr) {
        // With no parent given, climb to the root already above, so a kept object stays kept.
        for (holder = this; holder->parent_object != nullptr;) holder = holder->parent_object;
    }
    if (keep == Keep::world_pose) {
        const auto scaleOf = [](const Mat4& m) {
            return Vec3(glm::length(m[0]), glm::length(m[1]), glm::length(m[2]));
        };
        local_position = holder->toLocal(position());
        local_rotation = glm::inverse(holder->rotation()) * rotation();
        // Scale is matched per axis: moving from a parent of world scale 2 to one of 4 turns a
        // local scale of 1 into 0.5.
        local_scale *= scaleOf(parent_object->worldMatrix()) / scaleOf(holder->worldMatrix());
    }
    moveUnder(*holder);
}

void Object::keepAcrossScenes() {
    setParent(Lifecycle::keptRoot());
}

void Object::moveUnder(Object& holder) {
    holder.child_list.push_back(detach());
    parent_object = &holder;
    ++hierarchy_revision;
    invalidatePose();
    refreshActivity();
}

// Hands over ownership but leaves `parent_object` as it was, which `setSiblingIndex` relies on.
// The caller must store the result, or the object dies with it.
std::unique_ptr<Object> Object::detach() {
    auto& siblings = parent_object->child_list;
    const auto place = siblings.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    ++hierarchy_revision;
    return self;
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(child_list.size());
    for (const auto& child : child_list) snapshot.emplace_back(child.get());
    return snapshot;
}

int Object::siblingIndex() const {
    const auto& siblings = parent_object->child_list;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    return static_cast<int>(place - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    std::unique_ptr<Object> self = detach();
    auto& siblings = parent_object->child_list;
    // The object is already out of the list, so the count is one lower: among three siblings,
    // index 9 becomes 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_object->childCount()),
                    std::move(self));
    ++hierarchy_revision;
}

// Matches the first part of the path, then recurses with the rest. When siblings share a name, a
// failure below one goes on to the next.
Ref<Object> Object::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : child_list) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (const Ref<Object> found = child->findChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::findDescendant(std::string_view wanted) const {
    for (const auto& child : child_list) {
        if (child->name == wanted) return child.get();
        if (const Ref<Object> found = child->findDescendant(wanted)) return found;
    }
    return {};
}

void Object::forEachInTree(const std::function<void(Object&)>& visit) {
    visit(*this);
    for (int i = 0; i < childCount(); ++i) child(i).forEachInTree(visit);
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& attached = *component_list.emplace_back(std::move(component));
    attached.owner = this;
    // Owner and serial are set before the refresh, as it may run callbacks.
    attached.serial = ++components_made;
    ++hierarchy_revision;
    if (active_in_hierarchy) Lifecycle::refresh(attached);
    return attached;
}

void Object::setLocalPosition(Vec3 value) {
    local_position = value;
    invalidatePose();
}

void Object::setLocalRotation(const Quat& value) {
    local_rotation = value;
    invalidatePose();
}

void Object::setLocalScale(Vec3 value) {
    local_scale = value;
    invalidatePose();
}

Quat Object::rotation() const {
    worldMatrix();
    return world_rotation;
}

void Object::setPosition(Vec3 value) {
    // A root's pose stays the identity, so at the top world and local position agree.
    setLocalPosition(parent() ? parent_object->toLocal(value) : value);
}

void Object::setRotation(const Quat& value) {
    setLocalRotation(glm::conjugate(parent_object->rotation()) * value);
}

void Object::rotate(Vec3 degrees) {
    setLocalRotation(glm::normalize(local_rotation * fromEuler(degrees)));
}

const Mat4& Object::worldMatrix() const {
    if (!pose_stale || parent_object == nullptr) return world_matrix;
    Mat4 local = glm::mat4_cast(local_rotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= local_scale[axis];
    local[3] = Vec4(local_position, 1);
    world_matrix = parent_object->worldMatrix() * local;
    // The parent's cached rotation is current only because its `worldMatrix` was called just
    // before.
    world_rotation = parent_object->world_rotation * local_rotation;
    pose_stale = false;
    ++pose_version;
    return world_matrix;
}

// With an unrotated parent at x = 10 and scale 2, world x = 14 gives (14 - 10) / 2 = 2.
Vec3 Object::toLocal(Vec3 world_point) const {
    // Subtracting first keeps the precision far from the origin.
    return glm::inverse(glm::mat3(worldMatrix())) * (world_point - position());
}

void Object::invalidatePose() {
    // Below a stale object other than a root everything is stale already, because computing a pose
    // refreshes its ancestors first. So the walk can stop here.
    if (std::exchange(pose_stale, true)) return;
    for (const auto& child : child_list) child->invalidatePose();
}

void destroy(Ref<Object> object, float delay) {
    Lifecycle::destroyLater(object, delay);
}

Ref<Object> findObject(std::string_view name) {
    const Ref<Object> found = findActive(Lifecycle::sceneRoot(), name);
    return found ? found : findActive(Lifecycle::keptRoot(), name);
}

std::vector<Ref<Object>> topObjects() {
    std::vector<Ref<Object>> tops = Lifecycle::sceneRoot().children();
    std::ranges::copy(Lifecycle::keptRoot().children(), std::back_inserter(tops));
    return tops;
}

void assemble(const std::function<void()>& build) {
    Lifecycle::assemble(build);
}

}  // namespace velmora
