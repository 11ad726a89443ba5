#pragma once

#include <vector>

#include "platform/base/fields.h"
#include "platform/scene/component.h"

namespace velmora {

class Camera;
class CamRotate;
class Image;
class MouseOrbit;
class Permit;
class SmoothFollow;
class SmoothLookAt;
class Text;

/// A showpiece: the model of a permit, with the points that the showcase films.
class PreviewClass : public Component {
public:
    Ref<Object> previewObject;
    /// At least two.
    std::vector<Ref<Object>> cameraTargets;
    int positionIndex = 0;
    Ref<Permit> perm;
    VELMORA_FIELDS(PreviewClass, previewObject, cameraTargets, positionIndex, perm);
};

/// The showcase, a developer aid in a scene of its own: the key L films a permit's model with a
/// title card, two slow zooms and an endless turn. Each press starts another model and sequence.
class PreviewController : public Component {
public:
    Ref<Object> CanvasContainer;
    Ref<Image> permitIcon;
    Ref<Text> permitName;
    Ref<Camera> previewCam;
    Ref<SmoothFollow> smoothFollow;
    Ref<SmoothLookAt> smoothLookAt;
    Ref<CamRotate> camRotate;
    Ref<MouseOrbit> mouseOrbit;
    Ref<PreviewClass> preview;
    std::vector<Ref<Object>> placementPos;
    bool zooming = false;

    void resetCamera();

    Routine openingSequence(Ref<Permit> p);
    Routine sampleSequence(Ref<PreviewClass> shown);
    Routine GimbalZoomShot(Ref<Object> target);
    Routine CameraOrbit(Ref<Object> target);

private:
    void Start() override;
    void Update() override;
};

}  // namespace velmora
