#pragma once

#include <cstdint>
#include <string>

#include "platform/base/fields.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"

namespace velmora {

class Object;

/// A piece of behaviour or data on an `Object`, which owns it. Make one with `Object::add`. To
/// appear in templates it needs `VELMORA_COMPONENT` (component_type.h) and, for its settings, a
/// field table.
class Component : public Entity {
public:
    ~Component() override;

    /// Not yet usable in a constructor.
    Object& object() const { return *owner; }
    /// The object's name.
    const std::string& name() const;
    /// The type and the object's name, for the log.
    std::string describe() const;

    bool enabled() const { return is_enabled; }
    /// A disabled component gets no per-frame calls; its routines run on.
    void setEnabled(bool enable);
    /// Enabled, on an active object, and told so.
    bool active() const { return is_active; }
    /// Unlike its address, never that of another component, even after it is gone.
    std::uint64_t identity() const { return serial; }

    /// Runs the first step at once. The routine ends when this component is destroyed or its
    /// object deactivated; on an inactive object it does not start.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutines();

protected:
    /// Once, as soon as the component is on an active object.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which it is active.
    virtual void Start() {}
    // Components that keep these two defaults drop out of the per-frame lists.
    virtual void Update() { wants_update = false; }
    virtual void LateUpdate() { wants_late_update = false; }
    virtual void OnDisable() {}
    /// Only after an `Awake`.
    virtual void OnDestroy() {}

    /// Stops or resumes the calls of `LateUpdate`, which keep their place in creation order. Asked
    /// before a frame's late updates, it holds for them; asked during them, from the next frame.
    void setLateUpdating(bool wanted);

private:
    friend class Object;
    friend class Lifecycle;
    friend struct detail::RoutineState;
    friend void detail::stopRoutinesOf(Component&);

    Object* owner = nullptr;
    std::uint64_t serial = 0;
    std::uint32_t routine_epoch = 0;
    /// The first of its running routines, which are linked to each other.
    detail::RoutineState* first_routine = nullptr;
    bool is_enabled = true;
    bool is_active = false;
    bool awake = false;
    bool started = false;
    bool wants_update = true;
    bool wants_late_update = true;
    /// In the list of late updates, or about to join it.
    bool late_listed = false;
};

/// Removes the component in this frame's destruction phase.
void destroy(Ref<Component> component);

}  // namespace velmora
