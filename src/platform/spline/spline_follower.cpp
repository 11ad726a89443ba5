/*
 * Moves followers along their splines and writes the outcome to their objects. The roster holds
 * the enabled followers that place; `advanceAll` steps each of them, and `refresh` clamps, places
 * and records what it placed by, so that an unchanged follower is skipped.
 */
#include "platform/spline/spline_follower.h"

#include "platform/assets/component_type.h"
#include "platform/base/log.h"
#include "platform/scene/roster.h"
#include "platform/scene/timing.h"
#include "platform/spline/spline.h"

namespace velmora {

VELMORA_COMPONENT(SplineFollower);

void SplineFollower::OnEnable() {
    if (is_placing) Roster<SplineFollower>::join(*this);
}

void SplineFollower::OnDisable() {
    if (is_placing) Roster<SplineFollower>::leave(*this);
}

void SplineFollower::setPlacing(bool placing) {
    if (placing == is_placing) return;
    is_placing = placing;
    // A disabled follower is not on the roster; `OnEnable` reads the new flag later.
    if (!active()) return;
    if (placing) {
        Roster<SplineFollower>::join(*this);
    } else {
        Roster<SplineFollower>::leave(*this);
    }
}

void SplineFollower::refresh() {
    if (!spline) return;
    const SplineCurve& curve = spline->curve();
    position = std::clamp(position, 0.0, double{curve.length()});
    const SplineCurve::Sample sample = curve.at(position, segment);
    object().setPosition(sample.position);
    object().setRotation(lookRotation(backward ? -sample.tangent : sample.tangent));
    placed = {spline, position, backward};
}

void SplineFollower::advanceAll() {
    const float delta = timing::delta();
    for (SplineFollower* follower : Roster<SplineFollower>::all()) {
        follower->step(delta);
        if (follower->placed ==
            Placement{follower->spline, follower->position, follower->backward}) {
            continue;
        }
        // Taken before `refresh` clamps the position: from 98, a step of 5 on a spline of length
        // 100 wants 103, and the overrun is 3.
        const double wanted = follower->position;
        log::guarded(follower->name(), [follower] { follower->refresh(); });
        follower->overrun = std::abs(wanted - follower->position);
    }
}

}  // namespace velmora
