#include <gtest/gtest.h>

#include "content/kit/studio.h"
#include "content/kit/template_node.h"
#include "content/pictures/showcase.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

constexpr Color kPaint = Color::hex(0xD02020);

/// A locomotive as long and tall as a real one, with a component that no engine knows.
Bundle boxLocomotive() {
    Bundle bundle;
    MeshBuilder body;
    body.block({-0.7f, 0.1f, -5}, {0.7f, 2, 5}, kPaint);
    TemplateNode top("box");
    top.addChild("EngineModel")
        .add("UnheardOfComponent", {{"length", 10}})
        .addChild("body")
        .add("MeshRenderer", {{"mesh", bundle.addMesh("stock/box/body", body)}});
    bundle.addTemplate("stock/box/box", top);
    return bundle;
}

bool reddish(Pixel pixel) {
    return pixel.r > pixel.g + 40 && pixel.r > pixel.b + 40;
}

TEST(StockPictures, TheModelFillsTheMiddleUnderTheSky) {
    Studio studio({96, 54}, 1);
    Showcase set(boxLocomotive());
    set.show(*set.model("stock/box/box").findChild("EngineModel"));
    set.frame({});
    const Picture picture = studio.photograph();

    EXPECT_TRUE(reddish(picture.at(48, 30)));
    // The whole model is in the picture, with room round it.
    for (int x = 0; x < picture.width; ++x) {
        EXPECT_FALSE(reddish(picture.at(x, 2))) << x;
        EXPECT_FALSE(reddish(picture.at(x, picture.height - 3))) << x;
    }
    for (int y = 0; y < picture.height; ++y) {
        EXPECT_FALSE(reddish(picture.at(2, y))) << y;
        EXPECT_FALSE(reddish(picture.at(picture.width - 3, y))) << y;
    }
    const Pixel sky = picture.at(48, 1);
    EXPECT_GT(sky.b, sky.r);
}

}  // namespace
}  // namespace velmora
