#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace velmora {

class Animator;
class Button;
class Text;

/// A list to try the log with: the key A puts 10 in front and logs the first entry.
class GameDataController : public Component {
public:
    std::vector<int> data;

private:
    void Start() override;
    void Update() override;
};

/// The key S gathers up to six permits that a career scenario could suggest.
class Testing : public Component {
public:
    std::vector<int> unusedPermit;

    void Data();

private:
    void Update() override;
};

/// Releasing 0, 1, 2 or 3 sets the integer of the first animator of the drive to that number.
class AnimatorAccess : public Component {
public:
    Ref<Animator> animator;
    Vec3 position{};

private:
    void Start() override;
    void Update() override;
};

/// A floating card with a permit picked at random: the key D shows it, its button hides it.
class PermitFloat : public Component {
public:
    static constexpr int kPicked = 30;

    Ref<Object> panel;
    Ref<Text> permitName;
    Ref<Text> permitCategory;
    Ref<Text> creditPrice;
    Ref<Object> creditRing;
    Ref<Button> buy;

private:
    void Awake() override;
    void Update() override;
};

/// Adds the drive's debug aids; each acts only with the `debugKeys` setting on.
void addDriveDebugAids(Object& parent);

}  // namespace velmora
