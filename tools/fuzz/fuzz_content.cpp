// Feeds the content loader with damaged files: a template, an asset and a second template, split at lines of "---",
// so that they can extend and name each other. Bad content must be refused with a ContentError, and nothing else may
// escape the loader.
#include <cstdlib>

#include "engine/app/application.h"
#include "engine/assets/content.h"
#include "engine/assets/type_registry.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "framework/framework_types.h"

namespace {

using namespace engine;

constexpr std::string_view Separator = "\n---\n";
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Files{
    {{"Fuzz/A", ".prefab"}, {"Fuzz/B", ".asset"}, {"Fuzz/C", ".prefab"}}};

struct Fuzzing {
    Fuzzing() : application(ApplicationOptions{.dataFolder = folder.Path()}) {
        framework::RegisterFrameworkTypes(Service<TypeRegistry>());
        SetLogSink([](LogLevel, std::string_view) {});
    }

    TemporaryFolder folder;
    Application application;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Fuzzing fuzzing;
    std::string_view input(reinterpret_cast<const char*>(bytes), size);

    Content& content = Provide<Content>();
    content.AddText("palette.json", R"({"white": "#ffffff", "sky": "#8ab4e0c0"})");
    for (const auto& [path, extension] : Files) {
        const size_t end = input.find(Separator);
        content.AddText(std::string(path) + std::string(extension), std::string(input.substr(0, end)));
        input = end == input.npos ? std::string_view() : input.substr(end + Separator.size());
    }
    for (const auto& [path, extension] : Files) {
        try {
            content.Load(path);
        } catch (const ContentError&) {
        } catch (const std::exception& error) {
            fmt::print(stderr, "{} escaped the loader: {}\n", typeid(error).name(), error.what());
            std::abort();
        }
    }
    return 0;
}
