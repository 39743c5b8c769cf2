#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/fast_cast.h"

namespace engine {
namespace {

struct Base {
    virtual ~Base() = default;
    int base = 1;
};
struct Named {
    virtual ~Named() = default;
    std::string name = "named";
};
struct Sized {
    virtual ~Sized() = default;
    double size = 2;
};
/// Its interfaces lie after its base, at distances of their own.
struct Both : Base, Named, Sized {};
struct OnlyNamed : Base, Named {};
struct Plain : Base {};

TEST(FastCastTest, AnswersAsTheLanguageDoesForEveryPairOfTypes) {
    const std::unique_ptr<Base> objects[] = {std::make_unique<Both>(), std::make_unique<OnlyNamed>(),
                                             std::make_unique<Plain>(), std::make_unique<Base>()};
    // Twice over, so that the second answers come from the kept table.
    for (int round = 0; round < 2; ++round) {
        for (const auto& object : objects) {
            Base* base = object.get();
            EXPECT_EQ(FastCast<Named>(base), dynamic_cast<Named*>(base));
            EXPECT_EQ(FastCast<Sized>(base), dynamic_cast<Sized*>(base));
            EXPECT_EQ(FastCast<Both>(base), dynamic_cast<Both*>(base));
            EXPECT_EQ(FastCast<const Plain>(static_cast<const Base*>(base)), dynamic_cast<const Plain*>(base));
            if (Named* named = dynamic_cast<Named*>(base)) {
                // Across, from one interface to another and back to the base.
                EXPECT_EQ(FastCast<Sized>(named), dynamic_cast<Sized*>(named));
                EXPECT_EQ(FastCast<Base>(named), base);
            }
        }
    }
}

TEST(FastCastTest, ReachesTheRightPartsAndTakesNull) {
    Both both;
    both.name = "both";
    both.size = 3;
    Base* base = &both;
    ASSERT_NE(FastCast<Named>(base), nullptr);
    EXPECT_EQ(FastCast<Named>(base)->name, "both");
    EXPECT_EQ(FastCast<Sized>(FastCast<Named>(base))->size, 3);
    EXPECT_EQ(FastCast<Named>(static_cast<Base*>(nullptr)), nullptr);
}

} // namespace
} // namespace engine
