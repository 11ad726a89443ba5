#pragma once

/// How much work goes into the picture. A run starts at level 0 with shadows off.
namespace velmora::quality {

inline constexpr int kLevels = 4;

struct Preset {
    /// Stretches the distances at which meshes give way to simpler ones.
    float detail_reach;
    float grain_reach;
    /// 0 for a level without shadows.
    int shadow_map_side;
    float shadow_reach;
    /// The share of rain and snow that is drawn.
    float precipitation;
    /// Whether edges are smoothed even in software, where a filter over the picture does it. A
    /// graphics card always smooths them with several samples a pixel.
    bool smooth_edges;
};

/// A level out of range becomes the nearest there is.
void setLevel(int level);
int level();
const Preset& preset();

/// Shadows show from level 2 on.
void setShadows(bool wanted);
bool shadows();

}  // namespace velmora::quality
