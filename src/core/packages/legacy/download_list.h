#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class AssetBundleClass;
class Button;
class Image;
class Text;

/// One card of the download queue.
struct DownloadCard {
    Ref<Object> card;
    Ref<Text> name;
    Ref<Text> size;
    Ref<Image> thumbnail;
    Ref<Text> category;
    Ref<Text> status;
    Ref<Text> progress;
    Ref<Object> progressBar;
    Ref<Image> progressFill;
};

/// The download queue: a card for each package that is still to be downloaded, and a button that
/// downloads them one after the other through the game's loader. Above the current scene while it
/// is open.
class DownloadList : public Component {
public:
    std::vector<Ref<AssetBundleClass>> assetsList;
    std::vector<DownloadCard> btns;
    Ref<Object> downloadListParent;
    Ref<Button> download;
    Ref<Button> close;
    /// The card being downloaded, or -1.
    int startingDownload = -1;

    /// Opens the queue, or closes the open one when no download runs.
    static void toggle();

    void DrawScreen();

private:
    void Awake() override;
    void downloadFrom(int card);
    Routine showProgress(int card);
    void finished(int card, bool success);
};

/// In download_list_layout.cpp.
DownloadList& buildDownloadList();
DownloadCard addDownloadCard(Ref<Object> list);

}  // namespace velmora
