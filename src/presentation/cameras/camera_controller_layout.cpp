#include "driving/input_controller.h"
#include "platform/assets/resources.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/motion/smooth_follow.h"
#include "platform/graphics/motion/smooth_look_at.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/cameras/camera_motion.h"
#include "presentation/display/auto_hide_cvn.h"
#include "progression/permits/permit_ids.h"
#include "theme/theme.h"

namespace velmora {
namespace {

using namespace theme;

constexpr int kPooledButtons = 10;
constexpr float kBarWidth = 196;
/// The part of the handle that lies off the screen, so that only its rounded end shows.
constexpr float kHandleTuck = 12;
/// What shows of it is a whole touch target.
constexpr float kHandleWidth = kTouchSize + kHandleTuck;

void makeAngle(Object& viewpoint, CameraCategory category, CameraPermitType kind) {
    auto& angle = viewpoint.add<AngleClass>();
    angle.category = category;
    angle.angle = kind;
    angle.Angle_id = permitIdOf(kind);
}

const resources::Layout kMainCamera("Assets/Main Camera", [](Object& top) {
    top.add<Camera>().far_clip = 300;
    top.add<CamRotate>().setEnabled(false);
    top.add<MouseOrbit>().setEnabled(false);
    top.add<SmoothFollow>().setEnabled(false);
    top.add<SmoothLookAt>().setEnabled(false);
    top.add<CameraShake>();
});

const resources::Layout kEnvironmentAngles("environmentAngles", [](Object& top) {
    makeAngle(top.addChild("BirdEye"), CameraCategory::Environment, CameraPermitType::BirdEye);
    makeAngle(top.addChild("Signal"), CameraCategory::Environment, CameraPermitType::Signal);
});

const resources::Layout kOrbit("Orbit", [](Object& top) {
    makeAngle(top, CameraCategory::Driver, CameraPermitType::Orbit);
});

const resources::Layout kReverse("Reverse", [](Object& top) {
    makeAngle(top, CameraCategory::Driver, CameraPermitType::Reverse);
});

/// An icon over a name, with the category's colour down its left edge.
AngleButton tile(Node parent, std::string name) {
    Node face = cardButton(parent, std::move(name)).height(kTouchSize).asColumn(0);
    face.justify(Align::Centre).padding(14, 0, 6, 0);
    AngleButton made{.button = face};
    made.icon = icon(face, "videocam", 40);
    made.name = text(face, "Name", Role::Strong).fontSize(22).centreText().height(30);
    made.band = box(face, "Band", kYellow, 3).size(6, 52).pin(Align::Start, Align::Centre, 6);
    made.lock =
        icon(face, "lock", 22).named("Lock").color(kRed).pin(Align::End, Align::Start, 6).hidden();
    return made;
}

/// A tab at the left edge of the screen while the bar is away; pressing there brings it back.
Node handle(Node bar, float slide) {
    // Beside the bar, so that it lands at the edge of the screen when the bar has slid away.
    const float beyond = slide - kMargin - kBarWidth - kHandleTuck;
    Node tab = cardButton(bar, "CameraHandle").color(kNavy).size(kHandleWidth, kTouchSize);
    tab.pin(Align::End, Align::Start).margin(0, 0, -beyond - kHandleWidth, 0);
    Node marks = row(tab, "Marks", 0).centred().margin(kHandleTuck, 0, 0, 0);
    icon(marks, "videocam", 40).color(kWhite);
    icon(marks, "chevron_right", 36).color(kWhite);
    return tab.hidden();
}

}  // namespace

void CameraController::layOut() {
    Node screen = canvas(object(), kControlsLayer);
    container = screen;
    container->setEnabled(false);

    Node bar = column(screen, "CameraBar", 12).width(kBarWidth).align(Align::Start, Align::Fill);
    bar.margin(kMargin, 152, 0, kMargin);
    auto& hiding = Ref<Object>(bar)->add<AutoHideCVN>();
    // Wholly out of sight, shadow and all: a sliver would show clipped names.
    hiding.distance = kBarWidth + kMargin + kGap;
    hiding.handle = handle(bar, hiding.distance);
    const AngleButton category = tile(bar, "CameraCategory");
    Node(category.button->object()).color(kNavy);
    category_btn = category.button;
    category_Icon = category.icon;
    category_Band = category.band;
    category_text = category.name;

    Node angles = column(bar, "Angles", 8);
    for (int i = 0; i < kPooledButtons; ++i) {
        angleobjectPooling.push_back(tile(angles, "Angle_btn" + std::to_string(i)));
    }

    Node cars = row(screen, "CarButtons", 8).align(Align::Start, Align::End).margin(kMargin);
    carButtons = cars;
    camPrev_btn = iconButton(cars, "PreviousCar", "chevron_left");
    camNext_btn = iconButton(cars, "NextCar", "chevron_right");
}

}  // namespace velmora
