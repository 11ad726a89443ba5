/*
 * Takes a picture of the drive without the pause menu, shows it in a panel and lets the player
 * save or share it. MakeScreenShot starts a routine that captures the frame and resets the panel.
 * Both buttons go through saved(), which writes the picture on first need and remembers its path
 * until the next capture. Closing ends the pause, and the panel is hidden by the listener that
 * Init adds to the pause event.
 */
#include "services/camera_to_gallery.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <chrono>

#include "core/localization/localization_manager.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "platform/base/log.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "platform/services/links.h"
#include "platform/storage/folders.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/pause/pause_menu_manager.h"

namespace velmora {

void CameraToGallery::Init() {
    bgScreenShot->setEnabled(false);
    // Removing the old handlers first keeps a repeated Init from making one press act twice.
    save->onClick.remove(this);
    CancelButton->onClick.remove(this);
    socailShare->onClick.remove(this);
    save->onClick.add(this, &CameraToGallery::ScreenShoptAutoSave);
    CancelButton->onClick.add(this, &CameraToGallery::CancelButtons);
    socailShare->onClick.add(this, &CameraToGallery::Share);
    // However the drive goes on, and also when the trip ends, the panel goes with the pause.
    Game::hub().pauseMenuManager->pauseEvent.add(this, [this](bool paused) {
        if (!paused) bgScreenShot->setEnabled(false);
    });
}

bool CameraToGallery::shown() const {
    return bgScreenShot->enabled();
}

// Returns before the picture exists; the panel appears only after the routine has waited for a
// frame.
void CameraToGallery::MakeScreenShot() {
    startRoutine(TakeSnapshot());
}

Routine CameraToGallery::TakeSnapshot() {
    Game::hub().pauseMenuManager->hideMenu();
    // A whole frame has to be drawn without the menu before it can be read back.
    co_await nextFrame();
    co_await endOfFrame();
    texture = std::make_shared<Texture>(screen::capture());
    // Forgets the previous picture's file; otherwise saved() would return the old path for the new
    // picture.
    saved_file.reset();
    screenShot->sprite = texture;
    note->text.clear();
    // Saving and sharing hide their buttons, so each new picture has to bring them back.
    save->object().setActive(true);
    socailShare->object().setActive(true);
    ButtonParent->setActive(true);
    screenshotParent->setActive(true);
    bgScreenShot->setEnabled(true);
}

std::optional<std::filesystem::path> CameraToGallery::savePicture(
    const Texture& picture, const std::filesystem::path& folder) {
    // The count of whole seconds is carried over unchanged into a system time, which fmt can
    // format, so no time zone is applied here.
    const std::chrono::sys_seconds stamp{
        std::chrono::floor<std::chrono::seconds>(timing::date()).time_since_epoch()};
    const std::string stem = fmt::format("velmora-{:%Y-%m-%d-%H%M%S}", stamp);
    std::filesystem::path file = folder / (stem + ".png");
    // The stamp is only exact to the second. A second picture within it gets the ending -2, the
    // next one -3, and no existing file is overwritten.
    for (int again = 2; std::filesystem::exists(file); ++again)
        file = folder / fmt::format("{}-{}.png", stem, again);
    try {
        std::filesystem::create_directories(folder);
        picture.picture().savePng(file);
        return file;
    } catch (const std::exception& failure) {
        log::warning("the screenshot cannot be saved to {}: {}", file.string(), failure.what());
        return {};
    }
}

// Saving and then sharing writes one file. After a failure the path stays empty, so the next press
// tries again; without a picture the result is empty too.
std::optional<std::filesystem::path> CameraToGallery::saved() {
    if (!saved_file && texture)
        saved_file = savePicture(*texture, folders::userData() / "screenshots");
    return saved_file;
}

// Only the key is translated; the detail, such as a file name, is appended as it is.
void CameraToGallery::tell(const std::string& key, const std::string& detail) {
    const std::string said = LocalizationManager::GetLocalizedValue(key);
    note->text = detail.empty() ? said : fmt::format("{} {}", said, detail);
}

void CameraToGallery::ScreenShoptAutoSave() {
    if (const auto file = saved()) {
        // Hidden only on success, so that a failed save can be repeated.
        save->object().setActive(false);
        tell("ZRL_ShotSaved", file->filename().string());
    } else {
        tell("ZRL_ShotNotSaved");
    }
}

void CameraToGallery::Share() {
    const auto file = saved();
    if (!file) return tell("ZRL_ShotNotSaved");
    // By now the file exists, even if the player never pressed save, so that button has nothing
    // left to do.
    save->object().setActive(false);
    if (links::open("file://" + file->string())) {
        socailShare->object().setActive(false);
        tell("ZRL_ShotShared");
    } else {
        // The share button stays for another try, and the note names the file that was saved.
        tell("ZRL_ShotNotShared", file->filename().string());
    }
}

void CameraToGallery::CancelButtons() {
    Game::hub().pauseMenuManager->PauseBtn(false);
}

}  // namespace velmora
