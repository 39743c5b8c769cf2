/*
 * Checks when the physics module enters the process and what an unsuccessful opening reports. The
 * first test reads the process's own memory map before and after worlds are made, and the second
 * points OpenModule at a folder without a usable module. The count of openings belongs to the
 * whole process, not to one test, so earlier tests can affect what is seen here.
 */
#include "engine/physics/physics_backend.h"

#include <fstream>
#include <set>

#include "engine/physics/physics_world.h"
#include "engine/platform/files.h"
#include "engine/platform/installation.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// The distinct files of the process's mappings whose names hold `part`.
std::set<std::string> MappedFiles(std::string_view part) {
    // A path starts at the first slash of a line, and `part` is looked for from there on. One
    // library is usually mapped in several segments, which the set folds into one name.
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> files;
    for (std::string line; std::getline(maps, line);)
        if (const size_t slash = line.find('/');
            slash != std::string::npos && line.find(part, slash) != std::string::npos)
            files.insert(line.substr(slash));
    return files;
}

class PhysicsBackendTest : public EngineTest {};

TEST_F(PhysicsBackendTest, TheLibraryIsMappedOnlyOnceAWorldIsMadeAndTheModuleIsOpenedOnce) {
    // Alone in its process, as the test runner starts it, nothing of physics is loaded yet.
    if (physics_backend::ModuleOpenings() == 0) {
        EXPECT_THAT(MappedFiles(physics_backend::ModuleFileName), testing::IsEmpty());
        EXPECT_THAT(MappedFiles("libBullet"), testing::IsEmpty());
    }
    {
        PhysicsWorld first;
        PhysicsWorld second;
        EXPECT_EQ(first.BodyCount(), 0);
        EXPECT_EQ(second.BodyCount(), 0);
    }
    // Made after the first two worlds are gone: the module must still count a single opening, so
    // ending the last world does not lead to a second one.
    PhysicsWorld third;
    EXPECT_EQ(physics_backend::ModuleOpenings(), 1);
    EXPECT_EQ(MappedFiles(physics_backend::ModuleFileName),
              std::set<std::string>{(ExecutableFolder() / physics_backend::ModuleFileName).string()});
    EXPECT_THAT(MappedFiles("libBullet"), testing::Not(testing::IsEmpty()));
}

TEST_F(PhysicsBackendTest, AModuleThatCannotBeOpenedIsNamedInTheError) {
    const TemporaryFolder folder;
    const std::string path = (folder.Path() / physics_backend::ModuleFileName).string();
    auto messageOf = [&] {
        try {
            physics_backend::OpenModule(folder.Path());
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_THAT(messageOf(), testing::StartsWith("cannot load the physics module " + path + ": "));
    // The first call met a missing file; now the file exists but cannot be loaded, and the message
    // must begin the same way.
    std::ofstream(path) << "not a library";
    EXPECT_THAT(messageOf(), testing::StartsWith("cannot load the physics module " + path + ": "));
}

} // namespace
} // namespace engine
