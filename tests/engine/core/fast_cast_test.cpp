#include <gtest/gtest.h>
#include <link.h>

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

/// Every thread of the process, each of the graphics driver's many among them, starts with a copy of the program's own
/// thread data, so the kept answers must not be part of it.
TEST(FastCastTest, KeepsItsTablesOutOfEachThreadsOwnData) {
    Both both;
    ASSERT_EQ(FastCast<Sized>(static_cast<Named*>(&both)), &both);
    std::size_t threadBytes = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* object, std::size_t, void* bytes) {
            // The program itself has no name.
            for (int header = 0; *object->dlpi_name == '\0' && header < object->dlpi_phnum; ++header)
                if (object->dlpi_phdr[header].p_type == PT_TLS)
                    *static_cast<std::size_t*>(bytes) += object->dlpi_phdr[header].p_memsz;
            return 0;
        },
        &threadBytes);
    EXPECT_LT(threadBytes, 1024u);
}

} // namespace
} // namespace engine
