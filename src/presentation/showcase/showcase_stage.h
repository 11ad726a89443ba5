#pragma once

#include "network/assembly/train_manager.h"
#include "platform/scene/component.h"

namespace velmora {

class PreviewController;

/// Sets up the showcase scene: it loads the model of the first locomotive permit whose package is
/// at hand, makes it the showpiece, and goes back to the menu on Escape.
class ShowcaseStage : public Component {
public:
    Ref<PreviewController> controller;
    Ref<Object> hint;

    /// Opens the showcase scene.
    static void open();

private:
    void Start() override;
    void Update() override;
    Routine stage();

    TrainModels models;
};

}  // namespace velmora
