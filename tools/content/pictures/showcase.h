#pragma once

#include <memory>

#include "content/kit/bundle.h"
#include "platform/base/ref.h"

namespace velmora {

class AssetLibrary;
class Camera;
class Object;

/// A studio set for the picture of one item of rolling stock: a straight track across an open
/// meadow under a fair afternoon sky, and a camera that frames whatever stands on the track. It
/// lives for one picture, inside a `Studio`.
class Showcase {
public:
    /// `models` holds the templates that will be shown; their game components are left out.
    explicit Showcase(const Bundle& models);

    /// The dormant top of one of the templates.
    Object& model(const std::string& template_path);
    /// A copy of `original` standing on the track. The first is the subject of the picture; each
    /// later one is coupled behind the one before.
    Object& show(Object& original);

    struct Framing {
        /// Above 1, the subject fills more of the picture.
        float closeness = 1;
        /// Degrees above the subject's middle that the camera looks from.
        float elevation = 6;
    };

    /// Turns the camera to the front quarter of what is shown, so that its nose, a side and its
    /// roof show in the sun, and moves it back until everything fits with room to spare.
    void frame(Framing framing);

private:
    std::shared_ptr<AssetLibrary> library;
    Ref<Object> stage;
    Ref<Object> subject;
    Ref<Object> last_shown;
    Ref<Camera> camera;
};

}  // namespace velmora
