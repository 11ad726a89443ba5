#pragma once

#include <string_view>

#include "core/app/scene_index.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

class Image;
class Text;
class Widget;

/// Switches scenes, and owns the loading panel that covers the boot and the building of a drive.
/// One lives for the whole run, as `MainController::dynamicLoad`.
class DynamicLoad : public Component {
public:
    Ref<Object> container;
    Ref<Image> progressBar;
    Ref<Text> progressPercent;
    /// The boot's status, or a tip.
    Ref<Text> loadingDescription;
    /// Runs along the line once the bar is full, while the drive is still being built.
    Ref<Widget> runner;

    /// The drive scene is about to open; the menu frame puts its bars away.
    Event<> driveOpening;

    /// Opens the menu or the debriefing at once, and the drive behind the panel after saving the
    /// profile. Any other index does nothing.
    void OpenScene(int scene);
    /// Shows the panel, empty. It stays across scenes until it is closed.
    void Initialize();
    void CloseLoadingScreen();
    bool isShowing() const;
    /// Takes a localisation key.
    void showStatus(std::string_view key);

private:
    void openDrive();
    Routine LoadRoutine(int scene);
    Routine keepRunning();
    void showProgress(int percent);
};

}  // namespace velmora
