// Feeds the board's layout reader with damaged layouts: the input is what a level's layout adds to the shared one (its
// map, origin and legend), so that the symbols of the game's own content are at hand. A bad layout must be refused
// with a ContentError, and whatever loads must describe a board that can be built.
#include <cstdlib>

#include "engine/app/application.h"
#include "engine/assets/content.h"
#include "engine/assets/type_registry.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "framework/framework_types.h"
#include "game/board/level/level_create_data.h"
#include "game/game_types.h"

namespace {

using namespace engine;

struct Fuzzing {
    Fuzzing() : application(ApplicationOptions{.dataFolder = folder.Path()}) {
        framework::RegisterFrameworkTypes(Service<TypeRegistry>());
        game::RegisterGameTypes(Service<TypeRegistry>());
        SetLogSink([](LogLevel, std::string_view) {});
        // Whatever a layout can name is loaded now, outside any layout: a refused layout would otherwise take with it
        // the templates first loaded for it, and load them anew the next time, while the old ones stay in memory.
        for (const std::string& path : Service<Content>().AllPaths())
            if (path.starts_with("Characters/") || path.starts_with("Board/"))
                Load<Object>(path);
    }

    TemporaryFolder folder;
    Application application;
};

[[noreturn]] void Finding(std::string_view what) {
    fmt::print(stderr, "{}\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Fuzzing fuzzing;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);

    Content& content = Service<Content>();
    content.AddText("Fuzz/Layout.asset", fmt::format(R"({{"extends": "Board/Layout", {}}})", input));
    try {
        const Ref<game::LevelCreateData> layout = Load<game::LevelCreateData>("Fuzz/Layout");
        if (!layout)
            return 0;
        const Vector2Int size = layout->MainData.Grid.GridSize;
        if (size.x < 1 || size.y < 1 || size.x > 24 || size.y > 24)
            Finding(fmt::format("a board of {} x {} was let through", size.x, size.y));
        for (const game::LevelTileSpawnInfo& tile : layout->Tiles)
            if (!layout->HasCell(tile.Index))
                Finding("a cell of the layout is not on its board");
    } catch (const ContentError&) {
    } catch (const std::exception& error) {
        Finding(fmt::format("{} escaped the loader: {}", typeid(error).name(), error.what()));
    }
    return 0;
}
