/*
 * Builds the window of the download queue and the cards inside it from the theme's parts.
 * buildDownloadList makes the window once and hands its list and buttons to the DownloadList
 * component; addDownloadCard is then called for each package and returns the parts that the
 * component fills and updates.
 */
#include <limits>

#include "core/packages/legacy/download_list.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

namespace {

// With a 32-bit int this is 2147483644, close to the top of the range, with three values left
// above it.
constexpr int kLayer = std::numeric_limits<int>::max() - 3;

}  // namespace

// The texts are made empty, and the caller fills them in. The state column has a fixed width while
// the words take up the rest, so the status and progress line up from card to card.
DownloadCard addDownloadCard(Ref<Object> list) {
    const Node sheet = card(*list, "DownloadCard").height(150).asRow(24).padding(24, 12);
    DownloadCard made{.card = sheet};
    made.thumbnail = picture(sheet, "Thumbnail").size(200, 120);
    const Node words = column(sheet, "Words", 4).flex().justify(Align::Centre);
    made.name = text(words, "Name", Role::Strong);
    made.category = text(words, "Category", Role::Caption);
    made.size = text(words, "Size", Role::Note);
    const Node state = column(sheet, "State", 6).width(360).justify(Align::Centre);
    made.status = text(state, "Status", Role::Action).textAlign(Align::End);
    made.progress = text(state, "Progress", Role::Note).textAlign(Align::End);
    const Gauge gauge = bar(state, "ProgressBar");
    // The track is what gets shown and hidden, and the fill is what grows with the download.
    made.progressBar = gauge.track;
    made.progressFill = gauge.fill;
    return made;
}

DownloadList& buildDownloadList() {
    Ref<DownloadList> made;
    assemble([&] {
        Object& root = Object::create("DownloadList");
        const Dialog shown = dialog(canvas(root, kLayer), "Downloads", 1400);
        shown.card.gap(kGap).height(960);
        const Node top = row(shown.card, "Top").height(kTouchSize);
        text(top, "Title", Role::Title, "DOWNLOADS").flex();
        const Ref<Button> close = iconButton(top, "Close", "close");
        const Ref<Object> list = scrollingCards(column(shown.card, "Cards", kGap).flex());
        const Ref<Button> download =
            button(shown.card, "Download", "", "download").color(kYellow).height(kTouchSize);
        download->object().componentInTree<Text>()->text = "DOWNLOAD ALL";
        made = root.add<DownloadList>();
        // The component's Awake uses both buttons, and DrawScreen the list, so these have to be
        // set before either runs.
        made->downloadListParent = list;
        made->download = download;
        made->close = close;
        // Not while it downloads, when its close button is away too.
        root.add<Overlay>().onBack = [made] {
            if (made->startingDownload < 0) DownloadList::toggle();
        };
    });
    return *made;
}

}  // namespace velmora
