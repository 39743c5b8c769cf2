/*
 * Shows small interface trees and checks the pixels, hits and renderer counts that come out of
 * them: sorting, masks, partial drawing, pictures made ahead, cameras, batching and animated
 * values. Positions are in design units from the middle of the canvas, so an element of size 300
 * reaches 150 to each side. A change shows only after a draw, and layout, tweens and late updates
 * need a step before it.
 */
#include <sanitizer/allocator_interface.h>

#include "engine/render/draw_queue.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_tweens.h"
#include "ui_test.h"

namespace engine {
namespace {

// An image that is drawn where the mask around it is not, so that a test can see both sides of a
// mask's edge.
class Surround : public Image {
    bool InvertsMask() const override { return true; }
};

using CanvasTest = UiTest;

/// Does something once, in its first late update.
struct LateMaker : Component {
    // Set after the component is added. While it is empty the late update does nothing.
    std::function<void()> make;

    void LateUpdate() override {
        if (make)
            std::exchange(make, {})();
    }
};

TEST_F(CanvasTest, NestedCanvasesKeepTheirPlaceUnlessTheyOverrideIt) {
    // Without the override the nested canvas's order of 5 has no effect, and B covers A as the
    // later sibling.
    Show(R"("A": {"Canvas": {"sortingOrder": 5}, "Image": {"color": "#ff0000", "raycastTarget": true}},
            "B": {"Image": {"color": "#00ff00", "raycastTarget": true}})");
    const auto expectOnTop = [&](Pixel colour, std::string_view hit) {
        Draw();
        EXPECT_EQ(Seen(0, 0), colour);
        EXPECT_EQ(HitAt(0, 0), hit);
    };
    expectOnTop(Green, "B");
    Get<Canvas>("A")->SetOverrideSorting(true);
    expectOnTop(Red, "A");
    Get<Canvas>("A")->SetReceivesPointers(false);
    // A is still drawn on top but lets pointers through to B below it.
    expectOnTop(Red, "B");
    _canvas->SetEnabled(false);
    // Switching off the outer canvas also removes the nested one, although that sorts by itself.
    expectOnTop(Black, "");
}

TEST_F(CanvasTest, SpritesAndParticlesTakeTheirPlaceInTheHierarchy) {
    // The particle system is set to a single still particle that does not fade, of the same size
    // and colour as the sprite, so both guests must give the same picture.
    for (std::string_view guest : {R"("SpriteRenderer": {"size": 400, "color": "#00ff00"})",
                                   R"("ParticleSystem": {"burst": 1, "rate": 0, "speed": 0, "size": 400,
                                       "lifetime": 9, "fadeOut": 0, "colors": ["#00ff00"]})"}) {
        SCOPED_TRACE(guest);
        Show(fmt::format(R"("Back": {{"Image": {{"color": "#ff0000"}}}},
            "Window": {{"RectTransform": 300, "Mask": {{}}, "CanvasGroup": {{}}, "Canvas": {{}},
                        "children": {{"Guest": {{{}}}}}}},
            "Front": {{"RectTransform": 100, "Image": {{"color": "#0000ff"}}}})",
                         guest));
        Draw();
        EXPECT_EQ(Seen(0, 0), Blue);
        EXPECT_EQ(Seen(100, 0), Green);
        // The guest reaches 200 but its window only 150, so at 175 it is cut off and the back
        // shows. At 100 it is seen beyond the front, which ends at 50.
        EXPECT_EQ(Seen(175, 0), Red);

        Get<CanvasGroup>("Window")->SetAlpha(0.5f);
        Draw();
        // Half of green over red gives 128 in both channels, so the group's alpha reaches guests
        // that are not graphics.
        EXPECT_THAT(Seen(100, 0), Shows(Pixel{128, 128, 0, 255}));

        Get<Drawable>("Window/Guest")->SetSortingOrder(1);
        Draw();
        // With an order of its own the guest leaves its place in the hierarchy and covers the
        // front. It is plain green again, although the window's alpha is still one half.
        EXPECT_EQ(Seen(0, 0), Green);
    }
}

TEST_F(CanvasTest, AMaskShowsItsInsideAndAnInvertedGraphicItsOutside) {
    Show(R"("Hole": {"RectTransform": 400, "Image": {"sprite": "Disc"}, "Mask": {}, "children": {
                "In": {"RectTransform": 900, "Image": {"color": "#00ff00", "raycastTarget": true}}}},
            "After": {"RectTransform": 50, "position": [0, 300], "Image": {}})");
    Draw();
    EXPECT_EQ(Seen(150, 0), Green);
    // The disc has a radius of 200 and this point is about 255 from its centre, yet inside its
    // square. So the mask follows the shape and not the rectangle.
    EXPECT_EQ(Seen(180, 180), Black);
    // The mask ends with its children and does not touch the sibling after it.
    EXPECT_EQ(Seen(0, 300), White);
    EXPECT_EQ(HitAt(150, 0), "In");
    // The inner image reaches 450 to the side, but outside the mask it takes no pointers either.
    EXPECT_EQ(HitAt(300, 0), "");

    // Added as the last child of the mask, so without the inversion it would cover the inner
    // image.
    const Ref<Surround> surround = SceneObject::Create("Out", &Get("Hole")->GetSceneObject())->AddComponent<Surround>();
    surround->GetRectTransform().SetSizeDelta({500, 500});
    surround->SetColor({1, 0, 0, 1});
    surround->SetRaycastTarget(true);
    Draw();
    EXPECT_EQ(Seen(150, 0), Green);
    EXPECT_EQ(Seen(180, 180), Red);
    // The inverted graphic takes pointers only where it is seen, so inside the disc the hit passes
    // to the image below.
    EXPECT_EQ(HitAt(150, 0), "In");
    EXPECT_EQ(HitAt(300, 0), "Out");
}

TEST_F(CanvasTest, ADrawingOfWhatChangedInMasksAndClipsShowsWhatAWholeDrawingShows) {
    Show(R"("Back": {"RectTransform": 1000, "Image": {"color": "#203040"}},
            "Hole": {"RectTransform": 400, "Image": {"sprite": "Disc"}, "Mask": {}, "children": {
                "In": {"RectTransform": 900, "Image": {"color": "#00ff00"}},
                "Dot": {"RectTransform": 60, "position": [150, 0], "Image": {"color": "#ff0000"}}}},
            "Window": {"RectTransform": 300, "position": [0, 600], "Mask": {}, "children": {
                "Slider": {"RectTransform": 100, "position": [60, 0], "Image": {"sprite": "Flag"}}}})");
    ExpectPartLikeWhole("the first picture");
    // The changes build on one another: each starts from the picture that the last one left. The
    // dot at 185 spans 155 to 215, across the disc's edge at 200, and the slider at 130 spans 80
    // to 180, across its window's edge at 150.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move across a mask's edge", [&] { Get("Hole/Dot")->GetSceneObject().SetLocalPosition({185, 10, 0}); }},
        {"a move out of a clip", [&] { Get("Window/Slider")->GetSceneObject().SetLocalPosition({130, 0, 0}); }},
        {"a moved mask", [&] { Get("Hole")->GetSceneObject().SetLocalPosition({10, 0, 0}); }},
        {"a new colour inside a mask", [&] { Get<Image>("Hole/In")->SetColor({0, 0, 1, 1}); }},
        {"moves inside a mask and in a clip at once",
         [&] {
             Get("Hole/Dot")->GetSceneObject().SetLocalPosition({-150, 20, 0});
             Get("Window/Slider")->GetSceneObject().SetLocalPosition({-60, 0, 0});
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        const double share = ExpectPartLikeWhole(name).drawnShare;
        // Nothing redrawn would mean that the change was missed, and half or more that too much of
        // the picture was drawn again.
        EXPECT_GT(share, 0) << name;
        EXPECT_LT(share, 0.5) << name;
    }

    // Drawn straight to the window, masks and clips show as they do in the kept picture.
    const auto place = [&](float dotX, float sliderX, float holeX) {
        // The numbers are copied into the returned function, because it runs after this call has
        // ended and references to them would dangle.
        return [=, this] {
            Get("Hole/Dot")->GetSceneObject().SetLocalPosition({dotX, 10, 0});
            Get("Window/Slider")->GetSceneObject().SetLocalPosition({sliderX, 0, 0});
            Get("Hole")->GetSceneObject().SetLocalPosition({holeX, 0, 0});
        };
    };
    // Each entry sets all three positions, so what really changes is the difference to the entry
    // before: the dot, then the slider, then the mask, then all of them.
    const Frame frames[] = {
        {"the first picture", place(185, 130, 10)},
        {"a move across a mask's edge", place(170, 130, 10)},
        {"a move out of a clip", place(170, 100, 10)},
        {"a moved mask", place(170, 100, -20)},
        {"all at once", place(150, 60, 0)},
    };
    // These settings must make each frame go straight to the window, as the loop below confirms.
    // Otherwise the comparison would only repeat the one above.
    const std::vector<Drawn> drawn = ExpectFramesLikeWhole(frames, {.busyShare = 0, .busyFrames = 1});
    for (std::size_t index = 0; index < std::size(frames); ++index)
        EXPECT_TRUE(drawn[index].isStraight) << frames[index].name;
}

TEST_F(CanvasTest, ChangesApartInMasksNestedAsDeepAsTheyGoShowWhatAWholeDrawingShows) {
    // Each mask a little smaller than the one around it, and two dots at its two sides in the innermost.
    std::string masks = R"("Left": {"RectTransform": 20, "position": [-60, 0], "Image": {"color": "#ff0000"}},
                           "Right": {"RectTransform": 20, "position": [60, 0], "Image": {"color": "#00ff00"}})";
    // Wraps from the inside out: the dots go into Mask8, which goes into Mask7, and so on. Mask1
    // ends up outermost, so the path further down is joined from 1 to 8.
    for (int depth = 8; depth >= 1; --depth)
        masks = fmt::format(R"("Mask{}": {{"RectTransform": {}, "Image": {{"sprite": "Disc"}}, "Mask": {{}},
                                           "children": {{{}}}}})",
                            depth, 200 + depth * 20, masks);
    Show(R"("Back": {"RectTransform": 1000, "Image": {"color": "#203040"}}, )" + masks);
    ExpectPartLikeWhole("the first picture");
    std::string path;
    for (int depth = 1; depth <= 8; ++depth)
        path += fmt::format("Mask{}/", depth);
    // Both dots move before the next drawing, so a single partial drawing has to handle two
    // changes within all eight masks.
    Get(path + "Left")->GetSceneObject().SetLocalPosition({-70, 5, 0});
    Get(path + "Right")->GetSceneObject().SetLocalPosition({70, -5, 0});
    EXPECT_LT(ExpectPartLikeWhole("two moves").drawnShare, 0.2);
}

TEST_F(CanvasTest, ImagesFillAndKeepTheirAspect) {
    Show(R"("Bar": {"RectTransform": [400, 100], "position": [0, 400], "Image": {"fillAmount": 0.25}},
            "Flag": {"RectTransform": [800, 200], "Image": {"sprite": "Flag", "preserveAspect": true}})");
    Draw();
    // The bar runs from -200 to 200, and a quarter of its 400 ends at -100. The two points lie 10
    // to either side of that.
    EXPECT_EQ(Seen(-110, 400), White);
    EXPECT_EQ(Seen(-90, 400), Black);
    // The flag keeps its square shape in a rectangle of 800 by 200, so it shrinks to 200 by 200
    // and ends at -100.
    EXPECT_EQ(Seen(-90, 50), Red);
    EXPECT_EQ(Seen(-110, 50), Black);
}

TEST_F(CanvasTest, ALargePictureOverARectangleOfItsSizeIsMadeAheadAndItsFirstFrameTakesIt) {
    // Halves of red and blue, large enough to hold up the frame that makes them.
    for (const char* name : {"Wide", "Wide2", "Wide3"})
        AddPicture(
            name, R"(viewBox="0 0 1080 400")",
            R"(<rect width="540" height="400" fill="#f00"/><rect x="540" width="540" height="400" fill="#00f"/>)");
    // The first draw creates the renderer, which the next line needs.
    App().Draw();
    Renderer& renderer = *App().GetRenderer();
    // As the components of a template loaded ahead of need: not drawn yet.
    Show(R"("Later": {"active": false, "children": {
                "Backdrop": {"RectTransform": [1080, 400], "position": [0, 300], "Image": {"sprite": "Wide"}},
                "Squeezed": {"RectTransform": [1080, 200], "position": [0, -300], "Image": {"sprite": "Wide2"}},
                "Small": {"RectTransform": 160, "Image": {"sprite": "Flag"}}}},
            "Kept": {"active": false, "RectTransform": [1080, 400], "Image": {"sprite": "Wide3"}})");
    for (const char* path : {"Later/Backdrop", "Later/Squeezed", "Later/Small", "Kept"})
        Get<Image>(path)->MakeAhead();
    // A few frames pass under a cover before it shows.
    for (int frame = 0; frame < 5; ++frame)
        App().Draw();
    _canvas->GetSceneObject().Find("Later")->SetActive(true);
    Step();
    Draw();
    // The counts are those of the last drawing. Three pictures appear, and the one made ahead for
    // the backdrop counts as well.
    EXPECT_EQ(renderer.RastersMade(), 3);
    EXPECT_EQ(renderer.RastersTakenAhead(), 1) << "only the one drawn at the design size's scale";
    // The left half is red and the right half blue in both large pictures, whether the picture was
    // made ahead or during the draw.
    for (const auto [x, y, seen] : {std::tuple{-200, 300, Red}, {200, 300, Blue}, {-200, -300, Red}, {200, -300, Blue}})
        EXPECT_EQ(Seen(static_cast<float>(x), static_cast<float>(y)), seen) << x << ", " << y;

    // One that nothing shows for a while is dropped, and made where it is first drawn.
    for (int frame = 0; frame < Renderer::LoadedAheadDraws; ++frame)
        App().Draw();
    _canvas->GetSceneObject().Find("Kept")->SetActive(true);
    Step();
    Draw();
    // Only the kept picture is made now. The four that the test has drawn in all would show here
    // if the count ran on.
    EXPECT_EQ(renderer.RastersMade(), 1);
    EXPECT_EQ(renderer.RastersTakenAhead(), 0);
    EXPECT_EQ(Seen(-200, 0), Red);
    EXPECT_EQ(Seen(200, 0), Blue);
}

TEST_F(CanvasTest, ThroughACameraPointsConvertToWhereThingsAreDrawn) {
    Show(R"("Dot": {"RectTransform": 20, "position": [200, -300], "Image": {"raycastTarget": true}})");
    // The camera stands 100 to the side, yet all the points below are the same as without one,
    // because the canvas goes where its camera looks.
    _canvas->SetCamera(Spawn(R"({"position": [100, 0],
        "Camera": {"depth": 1, "cullingMask": "UI", "clearsBackground": false}})")
                           ->GetComponent<Camera>());
    Draw();
    EXPECT_EQ(Seen(200, -300), White);
    EXPECT_EQ(HitAt(200, -300), "Dot");
    EXPECT_THAT(_canvas->WorldToScreen(Get("Dot")->Position()), IsNear(Point(200, -300)));
    // Ten design units to the right on the screen are ten in the dot's own space, so scale and
    // offset are both undone.
    EXPECT_THAT(_canvas->ScreenToLocal(Point(210, -300), Get("Dot")->GetSceneObject()), IsNear(Vector2(10, 0)));
}

TEST_F(CanvasTest, ACanvasMadeDuringTheLateUpdatesIsDrawnThroughItsCameraInItsFirstFrame) {
    // As a level is made there and its camera framed at once: the canvas is fitted to the camera before the zoom, and
    // has no late update of its own in that frame.
    const Ref<Camera> camera =
        Spawn(R"({"position": [0, 0, -10], "Camera": {"depth": 1, "cullingMask": "UI", "clearsBackground": false}})")
            ->GetComponent<Camera>();
    // The work must wait for the late update of the step below. Done here, it would give the new
    // canvas an ordinary late update before its first draw.
    Spawn("{}")->AddComponent<LateMaker>()->make = [&] {
        Spawn(R"({"Canvas": {}, "children": {"Dot": {"RectTransform": 200, "position": [200, -300],
                                                         "Image": {"sprite": "Disc"}}}})")
            ->GetComponent<Canvas>()
            ->SetCamera(camera);
        // The zoom comes after the canvas was given its camera, so a size fitted only at that
        // moment would be wrong by now.
        camera->SetViewScale(4);
    };
    Step();
    Draw();
    // The disc has a radius of 100. A point 80 from its centre is white and one 120 away is black,
    // which fixes its size on the screen as well as its place.
    for (const auto [x, y, seen] : {std::tuple{200, -300, White}, {280, -300, White}, {200, -180, Black}})
        EXPECT_EQ(Seen(static_cast<float>(x), static_cast<float>(y)), seen) << x << ", " << y;
    // Its picture was made at the size that it keeps: the next frame has nothing new to draw.
    Step();
    App().Draw();
    EXPECT_FALSE(App().GetRenderer()->HasNewPicture());
}

TEST_F(CanvasTest, WorldCanvasesBatchWithSpritesAndAnIdleFrameAllocatesNothing) {
    // Twelve rows of five, each with a sprite, a disc and a letter that overlap. One draw call for
    // all of them means that neither the texture nor the kind of element splits the batch.
    for (int i = 0; i < 60; ++i) {
        const int row = i / 5, column = i % 5;
        Spawn(R"({"SortingGroup": {}, "SpriteRenderer": {"sprite": "Flag"}, "children": {
            "Badge": {"scale": 0.01, "Canvas": {"isWorldSpace": true, "sortingOrder": 1}, "RectTransform": 30,
                      "Image": {"sprite": "Disc"}, "children": {"Number": {"Label": {"text": "3"}}}}}})")
            ->SetPosition({static_cast<float>(column - 2), static_cast<float>(row) * 0.7f - 4, 0});
    }
    Step(2);
    Draw();
    EXPECT_EQ(App().GetRenderer()->DrawCalls(), 1);

#if __has_feature(address_sanitizer)
    TextureAtlas atlas;
    atlas.Reset(1024);
    DrawList list(atlas);
    DrawQueue queue;
    // Steps the game and builds the draw list without handing it to a renderer, so just this part
    // of a frame is measured.
    const auto frame = [&] {
        Step();
        list.Begin(Screen::Size());
        queue.Build(list);
    };
    // The first frame may allocate, as its buffers grow to the size that the later ones use again.
    frame();
    // The hooks are plain functions without captures, so the counter cannot be a normal local.
    // They also stay installed after the test, and a static outlives it. Being per thread, it
    // leaves out what other threads allocate.
    static thread_local int allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    // Drops whatever was counted since the hooks went in, so that only the next frame is measured.
    allocations = 0;
    frame();
    EXPECT_EQ(allocations, 0);
#endif
}

TEST_F(CanvasTest, TweensAndClipsDriveUiValues) {
    Show(R"("A": {"RectTransform": 100, "CanvasGroup": {}, "Image": {}},
            "B": {"RectTransform": 100, "Image": {}, "Animator": {"graph": {"layers": {"Base": {"states": {
                "On": {"clip": {"tracks": {".": {"fill": 0.25, "height": 30}}}}}}}}}})");
    UiTweens::SizeDelta(Get("A"), {300, 50}, 0.1f);
    UiTweens::Fade(Get<CanvasGroup>("A"), 0.5f, 0.1f);
    UiTweens::FillAmount(Get<Image>("A"), 0.75f, 0.1f);
    UiTweens::Tint(Get<Image>("A"), {1, 0, 0, 1}, 0.1f);
    // Two tweens work on the same colour. This one runs 0.1 seconds longer than the tint, so it is
    // the last to write the alpha, which ends at 0.25.
    UiTweens::FadeGraphic(Get<Image>("A"), 0.25f, 0.2f);
    Run(0.3f);
    // The new size of 300 by 50 is spread evenly around the middle. The values can be compared
    // exactly, since a tween ends on its end value.
    ExpectRect("A", {-150, -25}, {150, 25});
    EXPECT_EQ(Get<CanvasGroup>("A")->Alpha(), 0.5f);
    EXPECT_EQ(Get<Image>("A")->FillAmount(), 0.75f);
    EXPECT_EQ(Get<Image>("A")->GetColor(), (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(Get<Image>("B")->FillAmount(), 0.25f);
    // The clip's height of 30 is added to the element's own 100, giving 130 or 65 to each side,
    // while its fill amount replaces the old one.
    ExpectRect("B", {-50, -65}, {50, 65});
}

} // namespace
} // namespace engine
