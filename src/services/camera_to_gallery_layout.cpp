/*
 * Builds the screenshot panel as nested nodes: a canvas, a veil that fills it, a centred card,
 * then a heading row, the picture and a row of buttons. The handles the component needs later are
 * stored in its members as each widget is made. No click handler is attached here.
 */
#include "driving/input_controller.h"
#include "services/camera_to_gallery.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

namespace {

/// The picture is shown at this share of the canvas, so that the frame and buttons fit round it.
constexpr float kPictureShare = 0.62f;

}  // namespace

void CameraToGallery::layOut() {
    Node screen = canvas(object(), kScreenshotLayer);
    bgScreenShot = screen;
    Node veil = panel(screen, "ScreenshotPanel", kVeil).pin(Align::Fill, Align::Fill);
    Node frame = card(veil, "ScreenshotFrame").centred().asColumn(kGap).padding(kMargin);
    screenshotParent = frame;
    Node heading = row(frame, "Heading", kGap);
    label(heading, "Screenshot", Role::Title).flex();
    CancelButton = iconButton(heading, "CancelButton", "close");
    screenShot = picture(frame, "Picture")
                     .size(Canvas::kWidth * kPictureShare, Canvas::kHeight * kPictureShare)
                     .radius(12);
    Node buttons = row(frame, "Buttons", kGap);
    ButtonParent = buttons;
    // The flexible note takes the width left over by the two buttons of 300 each.
    note = text(buttons, "Note", Role::Body).flex();
    socailShare = button(buttons, "ShareButton", "Share", "share").width(300);
    save = button(buttons, "SaveButton", "Save", "download").color(kYellow).width(300);
}

}  // namespace velmora
