/*
 * Connects the buttons of the developer panel to an AssetsManager that it adds to its own object,
 * so closing the panel ends the manager as well. Presses go to the manager by package index;
 * Update reads its state back each frame, and its result event puts the loaded template into the
 * scene.
 */
#include "core/packages/legacy/wrapper_class.h"

#include "core/packages/legacy/assets_manager.h"
#include "platform/assets/template.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace velmora {
namespace {

constexpr float kOffsetShare = 30;

constexpr int kStepsShown = 5;

Ref<WrapperClass> open_panel;

/// The latest steps, which are those at the end.
std::string lastLines(const std::string& steps) {
    // Each step begins with a line break, so walking back over five breaks finds the start of the
    // fifth-last step. Of six steps a to f, b to f remain. The loop stops at position 0, where
    // from - 1 would wrap around.
    std::size_t from = steps.size();
    for (int line = 0; line < kStepsShown && from != std::string::npos && from > 0; ++line)
        from = steps.rfind('\n', from - 1);
    return from == std::string::npos ? steps : steps.substr(from);
}

}  // namespace

// The gap beside the buttons: with three packages 1 / 90, about 0.011.
float WrapperClass::offset() {
    return 1.0f / (total_packages * kOffsetShare);
}

// What is left for a button once four gaps are taken off: about 0.3185, so that three buttons and
// four gaps fill the width exactly.
float WrapperClass::bwidth() {
    return 1.0f / total_packages - (offset() + offset() / total_packages);
}

void WrapperClass::toggle() {
    if (open_panel) {
        destroy(open_panel->object());
        open_panel = nullptr;
    } else {
        open_panel = buildDeveloperPanel();
    }
}

void WrapperClass::Awake() {
    assMan = object().add<AssetsManager>();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        auto& [web, local, erase] = rows.at(static_cast<std::size_t>(i));
        web->onClick.add(this, [this, i] { assMan->LoadAsset(i); });
        local->onClick.add(this, [this, i] { fromLocal(i); });
        erase->onClick.add(this, [this, i] { remove(i); });
    }
    close->onClick.add(this, [] { toggle(); });
    assMan->downloadResultEvent.add(this, [this](const DownloadResultData& result) {
        if (!result.success || !result.asset) return log::info("download failure");
        // Done inside the event, because the manager loads packages as Temporary, whose template
        // does not outlast the delivery.
        instantiate(*result.asset);
        log::info("download success");
    });
}

void WrapperClass::Update() {
    const auto known = static_cast<int>(assMan->online_asset_bundles.size());
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        // A list of two packages leaves the third set disabled, which keeps presses within the
        // manager's list.
        for (const Ref<Button>& button : rows.at(static_cast<std::size_t>(i)))
            button->interactable = assMan->isInitialized && i < known;
    }
    statusText->text = std::to_string(assMan->percentage) + "\nStatus:" + lastLines(assMan->status);
}

void WrapperClass::fromLocal(int i) {
    if (assMan->checkIfExists(i)) return assMan->LoadAssetFromLocal(i);
    log::info("Does not exist");
    assMan->status += "\nDoes not exist";
}

void WrapperClass::remove(int i) {
    if (assMan->checkIfExists(i)) assMan->deleteLocalData(i);
}

}  // namespace velmora
