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

TEST(HiddenItemsTest, WhatTheCoversDrawnAfterItHoldWhollyIsHiddenAndNeverAMasksShape) {
    const PixelBox card{{10, 10}, {60, 60}};
    const std::vector<DrawItem> items{
        Item({{20, 20}, {30, 30}}),                                 // 0: within the card, drawn before it
        Item({{5, 20}, {30, 30}}),                                  // 1: reaches out of the card
        Item({{20, 20}, {30, 30}}, {}, BatchState::Stencil::Write), // 2: shapes a mask under the card
        Item({{20, 20}, {30, 30}}, {}, BatchState::Stencil::Erase), // 3: erases it
        Item({{0, 0}, {70, 70}}, card),                             // 4: the card
        Item({{40, 40}, {50, 50}}),                                 // 5: on the card, drawn after it
        Item({{100, 100}, {140, 140}}, {{100, 100}, {140, 140}}),   // 6: a cover that a larger one holds
        Item({{90, 90}, {150, 150}}, {{90, 90}, {150, 150}}),       // 7: which hides it wholly
        Item({{60, 0}, {100, 40}}),                                 // 8: across two covers that meet
        Item({{65, 0}, {125, 40}}),                                 // 9: across the same two, and a pixel more
        Item({{60, 0}, {90, 40}}, {{60, 0}, {90, 40}}),             // 10
        Item({{90, 0}, {124, 40}}, {{90, 0}, {124, 40}}),           // 11
        Item({{200, 200}, {260, 300}}),                             // 12: half off the screen, under a cover
        Item({{190, 190}, {256, 256}}, {{190, 190}, {256, 256}}),   // 13: which holds all that is on it
        Item({{-20, 500}, {-10, 510}}),                             // 14: wholly off the screen, after every cover
    };
    HiddenItems hidden;
    const std::vector<bool> expected{true, false, false, false, false, false, true, false,
                                     true, false, false, false, true,  false, false};
    EXPECT_EQ(hidden.Find(items, {256, 256}), 4u);
    for (std::size_t item = 0; item < items.size(); ++item)
        EXPECT_EQ(hidden.IsHidden(item), expected[item]) << "item " << item;
    // What it found of one list says nothing of the next, nor of a screen of another size.
    EXPECT_EQ(hidden.Find(std::span(items).first(4), {256, 256}), 0u);
    EXPECT_FALSE(hidden.IsHidden(0));
    EXPECT_EQ(hidden.Find(std::span(items).subspan(12, 2), {300, 300}), 0u);
    EXPECT_EQ(hidden.Find(items, {}), 0u);
}

} // namespace
} // namespace engine
