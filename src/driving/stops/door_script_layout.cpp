/*
 * Builds the door panel and its sound and stores them in doorControl for the rest of DoorScript.
 * The panel holds one button with two faces, shown one at a time, and a status box with the two
 * passenger bars and a tick. layOut() has to run before Initialize(), which attaches the button's
 * handler.
 */
#include "driving/input_controller.h"
#include "driving/stops/door_script.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "theme/theme.h"

namespace velmora {
namespace {

using namespace theme;

/// Clear of the cab panel, which comes back while the doors may still be open.
constexpr float kAboveCabPanel = 160;

Node buttonFace(Node button, std::string name, const char* symbol, std::string caption) {
    Node face = row(button, std::move(name)).padding(32, 0, 32, 12).justify(Align::Centre);
    icon(face, symbol, 64);
    label(face, std::move(caption), Role::Action).flex();
    return face;
}

Gauge exchangeBar(Node box, std::string caption, Color color) {
    // The caption is copied for the column's name first, as the label below takes it by move.
    Node part = column(box, caption, 10).width(220).justify(Align::Centre);
    label(part, std::move(caption), Role::Caption).centreText();
    // The whole column is returned as the track, so hiding a gauge hides its caption too.
    return {part, bar(part, "Bar", color).fill};
}

}  // namespace

void DoorScript::layOut() {
    Node screen = canvas(object(), kControlsLayer);
    doorControl.container = screen;
    // Starts disabled; refreshVisibility() decides when it shows.
    doorControl.container->setEnabled(false);
    Node panel = row(screen, "DoorPanel").height(124).align(Align::Centre, Align::End);
    panel.margin(0, 0, 0, kAboveCabPanel);

    Node button = cardButton(panel, "DoorButton").width(380);
    doorControl.DoorB = button;
    // Each face is named for the state of the doors but captioned with what a press will do.
    doorControl.doorClose = buttonFace(button, "Closed", "door_sliding", "Open doors");
    doorControl.doorOpen = buttonFace(button, "Open", "meeting_room", "Close doors").hidden();
    doorControl.statusBand =
        box(button, "Band", kRed, 6).height(12).align(Align::Fill, Align::End).margin(24, 12);

    Node status = card(panel, "StatusBox").asRow(kMargin).padding(kMargin, 0).hidden();
    doorControl.statusBox = status;
    const Gauge alighting = exchangeBar(status, "Alighting", kAmber);
    doorControl.detrain = alighting.track;
    doorControl.detrainProgress = alighting.fill;
    const Gauge boarding = exchangeBar(status, "Boarding", kGreen);
    doorControl.entrain = boarding.track;
    doorControl.entrainProgress = boarding.fill;
    doorControl.completedTick = icon(status, "check_circle", 72).color(kGreen).named("Done");

    doorControl.doorSoundOpen = object().add<AudioSource>();
    // Without spatial blend the sound does not depend on where the camera is.
    doorControl.doorSoundOpen->spatial_blend = 0;
    doorControl.doorSoundOpen->clip = resources::library().load<AudioClip>("sounds/doors.wav");
}

}  // namespace velmora
