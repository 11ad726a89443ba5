#pragma once

#include "platform/graphics/bounds.h"
#include "platform/scene/rostered.h"

namespace velmora {

/// Fills the screen with what lies along its object's z axis, while it is enabled.
class Camera : public Rostered<Camera> {
public:
    /// From the bottom of the screen to the top.
    float field_of_view = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographic_size = 5;
    float near_clip = 0.1f;
    float far_clip = 300;
    /// Shows where there is no `Sky`.
    Color background = Color::hex(0x14345A);
    /// Draws over the main camera's picture, in a neutral light and with no sky.
    bool overlay = false;
    /// It shows the renderers of this layer.
    int layer = 0;

    VELMORA_FIELDS(Camera, field_of_view, orthographic, orthographic_size, near_clip, far_clip,
                   background, overlay, layer);

    /// The camera that was enabled last, overlays aside. It is also where the player's ears are.
    static Ref<Camera> main();

    /// The screen's width over its height.
    static float aspect();
    Mat4 projection() const;
    /// Through a point of the screen, in pixels from the bottom left; its direction has length 1.
    Ray rayThrough(Vec2 screen_point) const;
    /// Pixels from the bottom left, and the distance in front of the camera.
    Vec3 toScreen(Vec3 world_point) const;
};

}  // namespace velmora
