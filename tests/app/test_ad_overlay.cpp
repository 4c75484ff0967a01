// The simulated ads drawn over the stage: the banner on the bottom edge where the network placed
// it once it has loaded, nothing there before, and the overlay's signature moving with it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "Support.h"
#include "app/AdOverlay.h"
#include "display/Runtime.h"
#include "platform/Ads.h"
#include "platform/Settings.h"

namespace {

struct Px {
    int r, g, b;
};

class AdOverlayTest : public testing::Test {
protected:
    void SetUp() override {
        platform::Settings::current() = platform::Settings::defaults();
        display::Runtime::get().reset();
        platform::AdMob::get().reset();
    }
    void TearDown() override { platform::AdMob::get().reset(); }

    // The stage (empty: black) with the ads over it, as the screenshot shows it.
    Px pixel(int x, int y) {
        std::string path = support::tempFile("ads.png");
        std::string error;
        EXPECT_TRUE(app::screenshotPng(display::Runtime::get().stage(), support::kFixture, path, &error)) << error;
        SDL_Surface* raw = IMG_Load(path.c_str());
        std::remove(path.c_str());
        if (!raw) {
            ADD_FAILURE() << IMG_GetError();
            return {-1, -1, -1};
        }
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
        SDL_FreeSurface(s);
        return {r, g, b};
    }
    static bool light(Px p) { return p.r > 200 && p.g > 200 && p.b > 200; }
    static bool black(Px p) { return p.r == 0 && p.g == 0 && p.b == 0; }
};

TEST_F(AdOverlayTest, LoadedBannerIsDrawnWhereTheNetworkPlacedItAndGoneWhenDisposed) {
    auto& ads = platform::AdMob::get();
    ads.prepareBanner("unit");
    ads.loadBanner();
    const uint64_t requested = app::adOverlaySignature();
    EXPECT_TRUE(black(pixel(600, 470)));  // not loaded yet: nothing over the stage
    display::Runtime::get().advance(1000);
    ASSERT_TRUE(ads.banner().loaded);
    ads.moveBanner(0, display::Stage::kHeight - ads.banner().height);
    EXPECT_NE(app::adOverlaySignature(), requested);
    EXPECT_TRUE(light(pixel(600, 470)));    // inside the bottom 50 units
    EXPECT_TRUE(light(pixel(600, 432)));
    EXPECT_TRUE(black(pixel(600, 420)));    // the stage above it is left alone
    ads.moveBanner(0, 0);                   // where the network places it, it is drawn
    EXPECT_TRUE(light(pixel(600, 20)));
    EXPECT_TRUE(black(pixel(600, 470)));
    ads.disposeBanner();
    EXPECT_TRUE(black(pixel(600, 20)));
}

TEST_F(AdOverlayTest, ABannerThatFailedIsNotDrawn) {
    platform::Settings::current().ads.admobFill = platform::AdFill::None;
    auto& ads = platform::AdMob::get();
    ads.prepareBanner("unit");
    ads.loadBanner();
    display::Runtime::get().advance(1000);
    EXPECT_FALSE(ads.banner().loaded);
    EXPECT_TRUE(black(pixel(600, 470)));
}

}  // namespace
