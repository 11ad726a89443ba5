#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class AssetsManager;
class Button;
class Text;

/// The developer panel over `AssetsManager`: for each of the first packages of its list, a button
/// that downloads it, one that loads it from the cache and one that deletes it, and below them the
/// manager's progress and steps. Shown above the current scene while it is open.
class WrapperClass : public Component {
public:
    static constexpr int total_packages = 3;

    Ref<AssetsManager> assMan;
    /// By package: from the web, from the cache, delete.
    std::vector<std::array<Ref<Button>, 3>> rows;
    Ref<Text> statusText;
    Ref<Button> close;

    /// Of the screen's width.
    static float offset();
    static float bwidth();

    /// Opens the panel, or closes the open one.
    static void toggle();

private:
    void Awake() override;
    void Update() override;
    void fromLocal(int i);
    void remove(int i);
};

/// In wrapper_class_layout.cpp.
WrapperClass& buildDeveloperPanel();

}  // namespace velmora
