#include <gtest/gtest.h>

#include "engine/render/hidden_items.h"

namespace engine {
namespace {

DrawItem Item(PixelBox bounds, PixelBox cover = {}, BatchState::Stencil stencil = BatchState::Stencil::Test) {
    DrawItem item;
    item.state.stencil = stencil;
    item.bounds = bounds;
    item.cover = cover;
    return item;
}

TEST(HiddenItemsTest, OnlyWhatLaterCoversHoldWhollyIsHiddenAndNeverAMasksShape) {
    const PixelBox card{{10, 10}, {60, 60}};
    const std::vector<DrawItem> items{
        Item({{20, 20}, {30, 30}}),                                 // 0: within the card, drawn before it
        Item({{5, 20}, {30, 30}}),                                  // 1: reaches out of the card
        Item({{20, 20}, {30, 30}}, {}, BatchState::Stencil::Write), // 2: shapes a mask under the card
        Item({{0, 0}, {70, 70}}, card),                             // 3: the card
        Item({{40, 40}, {50, 50}}),                                 // 4: on the card, drawn after it
        Item({{40, 40}, {50, 50}}, {}, BatchState::Stencil::Erase), // 5: erases the mask, above
        Item({{100, 100}, {140, 140}}, {{100, 100}, {140, 140}}),   // 6: a cover that a larger one holds
        Item({{90, 90}, {150, 150}}, {{90, 90}, {150, 150}}),       // 7: which hides it wholly
        Item({{200, 0}, {260, 40}}),                                // 8: across two covers
        Item({{200, 0}, {230, 40}}, {{200, 0}, {230, 40}}),         // 9
        Item({{230, 0}, {260, 40}}, {{230, 0}, {260, 40}}),         // 10
    };
    HiddenItems hidden;
    EXPECT_EQ(hidden.Find(items), 3u);
    const std::vector<bool> expected{true, false, false, false, false, false, true, false, true, false, false};
    for (std::size_t item = 0; item < items.size(); ++item)
        EXPECT_EQ(hidden.IsHidden(item), expected[item]) << "item " << item;
    // What it found of one list says nothing of the next.
    EXPECT_EQ(hidden.Find(std::span(items).first(3)), 0u);
    EXPECT_FALSE(hidden.IsHidden(0));
}

} // namespace
} // namespace engine
