#pragma once

#include <functional>
#include <limits>
#include <span>

#include <fmt/format.h>

#include "engine/platform/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace engine {

constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

MATCHER_P(Shows, expected, "") {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <= 4;
}

/// Draws whatever its `paint` adds to the list.
class Painter : public Drawable {
public:
    std::function<void(DrawList&)> paint;

    void Draw(DrawList& list, const Material&) override { paint(list); }
};

/// A camera that shows the world's origin in the middle of a black screen, at 100 pixels to the unit.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        // One unit wide: red at the top left, green at the top right, blue below.
        AddPicture("Flag", R"(viewBox="0 0 160 160")",
                   R"(<rect width="160" height="160" fill="#00f"/><rect width="80" height="80" fill="#f00"/>
                      <rect x="80" width="80" height="80" fill="#0f0"/>)");
        AddPicture("Disc", R"(viewBox="0 0 160 160")", R"(<circle cx="80" cy="80" r="80" fill="#fff"/>)");
    }

    void AddPicture(const std::string& name, std::string_view attributes, std::string_view shapes) {
        AddContent(name + ".svg", fmt::format("<svg {}>{}</svg>", attributes, shapes));
    }

    /// Draws the frame that At reads.
    void Draw() { _frame = Capture(); }

    /// What a frame drew of the screen, beside a drawing of the whole of it.
    struct PartAndWhole {
        double drawnShare = 0;
        int sentItems = 0, allItems = 0;
    };

    /// Draws the frame as the game does, which draws only what changed, and then the whole screen afresh; the two
    /// pictures must be the same, pixel for pixel.
    PartAndWhole ExpectPartLikeWhole(std::string_view what) {
        App().Draw();
        Renderer& renderer = *App().GetRenderer();
        // What is drawn whole for the check is no frame of the game's, and must not count toward going straight.
        renderer.SetStraightFrames(NeverStraight);
        EXPECT_FALSE(renderer.IsStraight()) << what;
        PartAndWhole drawn;
        for (const PixelBox& box : renderer.DrawnBoxes())
            drawn.drawnShare +=
                static_cast<double>(box.Area()) / static_cast<double>(Screen::Size().x * Screen::Size().y);
        drawn.sentItems = renderer.SentItems();
        const Bitmap part = renderer.ReadPixels(Screen::WindowSize());
        renderer.ForgetPicture();
        App().Draw();
        drawn.allItems = renderer.SentItems();
        const Bitmap whole = renderer.ReadPixels(Screen::WindowSize());
        EXPECT_EQ(renderer.DrawnBoxes().size(), 1u) << what;
        ExpectSamePixels(part, whole, what);
        return drawn;
    }

    static constexpr StraightFrames NeverStraight{.busyFrames = std::numeric_limits<int>::max()};

    /// A frame of a sequence: `set` puts the scene as it stands in that frame, whatever came before.
    struct Frame {
        const char* name;
        std::function<void()> set;
    };
    /// How a frame of the sequence was drawn.
    struct Drawn {
        bool isNew = false, isStraight = false;
        double drawnShare = 0;
    };

    /// Draws the frames one after another as the game does, with those choices of going straight, and then each again
    /// on its own, whole, through the kept picture: the window must show the same pixels, frame by frame.
    std::vector<Drawn> ExpectFramesLikeWhole(std::span<const Frame> frames, const StraightFrames& straight) {
        std::vector<Drawn> drawn;
        std::vector<Bitmap> shown;
        if (!App().GetRenderer())
            App().Draw();
        Renderer& renderer = *App().GetRenderer();
        renderer.SetStraightFrames(straight);
        renderer.ForgetPicture();
        for (const Frame& frame : frames) {
            frame.set();
            App().Draw();
            Drawn& one =
                drawn.emplace_back(Drawn{.isNew = renderer.HasNewPicture(), .isStraight = renderer.IsStraight()});
            for (const PixelBox& box : renderer.DrawnBoxes())
                one.drawnShare +=
                    static_cast<double>(box.Area()) / static_cast<double>(Screen::Size().x * Screen::Size().y);
            shown.push_back(renderer.ReadPixels(Screen::WindowSize()));
        }
        renderer.SetStraightFrames(NeverStraight);
        for (std::size_t index = 0; index < frames.size(); ++index) {
            frames[index].set();
            renderer.ForgetPicture();
            App().Draw();
            EXPECT_FALSE(renderer.IsStraight());
            ExpectSamePixels(shown[index], renderer.ReadPixels(Screen::WindowSize()), frames[index].name);
        }
        renderer.SetStraightFrames(straight);
        return drawn;
    }

    static void ExpectSamePixels(const Bitmap& part, const Bitmap& whole, std::string_view what) {
        ASSERT_EQ(part.size, whole.size) << what;
        int differing = 0;
        std::optional<Vector2Int> first;
        for (int y = 0; y < whole.size.y; ++y) {
            for (int x = 0; x < whole.size.x; ++x) {
                if (part.At(x, y) != whole.At(x, y)) {
                    ++differing;
                    first = first.value_or(Vector2Int{x, y});
                }
            }
        }
        EXPECT_EQ(differing, 0) << what << ": the first at (" << (first ? first->x : 0) << ", "
                                << (first ? first->y : 0) << ")";
    }

    Pixel At(float x, float y) const {
        const Vector3 screen = _camera->WorldToScreenPoint({x, y, 0});
        return _frame.At(FloorToInt(screen.x), FloorToInt(screen.y));
    }

    /// The test flag's colours about its centre, `reach` from it: red above to the left, green above to the right and
    /// blue below.
    void ExpectFlagAt(Vector2 centre, float reach) const {
        const auto where = [&] { return fmt::format("the flag at ({}, {})", centre.x, centre.y); };
        EXPECT_EQ(At(centre.x - reach, centre.y + reach), Red) << where();
        EXPECT_EQ(At(centre.x + reach, centre.y + reach), Green) << where();
        EXPECT_EQ(At(centre.x, centre.y - reach), Blue) << where();
    }

    Ref<Camera> _camera =
        Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 4.8, "cullingMask": "Default"}})")
            ->GetComponent<Camera>();
    Bitmap _frame;
};

} // namespace engine
