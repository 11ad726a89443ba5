#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/scene/component.h"

namespace velmora {

class Button;
class Canvas;
class Image;
class Text;
struct Texture;

/// The screenshot panel of the paused drive: it shows the drive as it was, without the pause
/// menu, and saves the picture to the "screenshots" folder of the data folder or hands it on to
/// the system. It lives in the hub, as `screenShot`.
class CameraToGallery : public Component {
public:
    std::shared_ptr<const Texture> texture;

    void layOut();
    void Init();
    /// Captures the next frame, drawn without the pause menu, and shows it.
    void MakeScreenShot();
    void ScreenShoptAutoSave();
    void Share();
    void CancelButtons();

    bool shown() const;
    /// Writes the picture as a PNG file named for the date into `folder`, and says where, or
    /// nothing when it could not.
    static std::optional<std::filesystem::path> savePicture(const Texture& picture,
                                                            const std::filesystem::path& folder);

private:
    Routine TakeSnapshot();
    /// Saves the latest capture once; later calls give the same file.
    std::optional<std::filesystem::path> saved();
    void tell(const std::string& key, const std::string& detail = "");

    std::optional<std::filesystem::path> saved_file;

    Ref<Canvas> bgScreenShot;
    Ref<Object> screenshotParent;
    Ref<Image> screenShot;
    Ref<Object> ButtonParent;
    Ref<Button> save;
    Ref<Button> socailShare;
    Ref<Button> CancelButton;
    Ref<Text> note;
};

}  // namespace velmora
