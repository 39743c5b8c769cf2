// Feeds the save reader with damaged files. An input that starts with a zero byte is a file's bytes; any other is the
// JSON text that a file would hold. Whatever is read must write back as text that reads to the same values, and
// nothing may throw past the reader.
#include <cstdlib>
#include <fstream>

#include "engine/app/application.h"
#include "engine/platform/files.h"
#include "framework/economy/currencies/currency_save_data.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/player/player_clocks.h"
#include "framework/save/save_table.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/services/purchases/in_app_manager.h"
#include "framework/state/statistics_data.h"
#include "framework/ui/tutorial/common_tutorial_manager.h"
#include "framework/utils/safe_dictionary.h"

namespace {

using namespace framework;

enum class Fruit { Apple, Pear };
BOOST_DESCRIBE_ENUM(Fruit, Apple, Pear)

struct Crate {
    int Size = 3;
    std::optional<std::string> Note;
    float Weight = 1.5f;

    BOOST_DESCRIBE_CLASS(Crate, (), (Size, Note, Weight), (), ())
};

/// A field of every form that a save can hold.
class EveryForm : public TolmiraSaveData {
public:
    static inline AppStatic<bool> Flag;
    static inline AppStatic<int> Count{5};
    static inline AppStatic<int64_t> Big;
    static inline AppStatic<uint8_t> Small;
    static inline AppStatic<float> Single;
    static inline AppStatic<double> Real;
    static inline AppStatic<std::string> Name{"first"};
    static inline AppStatic<Fruit> Kind;
    static inline AppStatic<DateTime> When;
    static inline AppStatic<TimeSpan> Span;
    static inline AppStatic<std::vector<std::vector<float>>> Grid;
    static inline AppStatic<SafeDictionary<Fruit, Crate>> Crates;
    static inline AppStatic<std::map<int, std::string>> Numbered;
    static inline AppStatic<std::optional<OrderedMap<std::string, Fruit>>> ByName;
    static inline AppStatic<ChangeableValue<int>> Watched;
    static inline AppStatic<ChangeableValueObject<std::optional<std::string>>> Nick;
    int Instance = 7;

    BOOST_DESCRIBE_CLASS(EveryForm, (),
                         (Flag, Count, Big, Small, Single, Real, Name, Kind, When, Span, Grid, Crates, Numbered, ByName,
                          Watched, Nick),
                         (), (Instance))
};

struct Fuzzing {
    Fuzzing() : application(engine::ApplicationOptions{.dataFolder = folder.Path()}) {
        AddSaveClass<EveryForm>();
        AddSaveClass<CommonLevelsManagerSaveData>();
        AddSaveClass<CommonTutorialManagerSaveData>();
        AddSaveClass<GameExitManagerSaveData>();
        AddSaveClass<CommonStatisticsManagerData>();
        AddSaveClass<CommonDateSaveData>();
        AddSaveClass<AdvertisementManagerSaveData>();
        AddSaveClass<InAppManagerSaveData>();
        AddSaveClass<MainCurrencySaveData>();
        AddSaveClass<OwnTolmiraSaveData>();
    }

    engine::TemporaryFolder folder;
    engine::Application application;
    std::filesystem::path file = folder.Path() / "Fuzzed.tolmsave";
    BinaryFileProxy proxy;
};

[[noreturn]] void Finding(std::string_view what, std::string_view detail) {
    fmt::print(stderr, "{}\n{}\n", what, detail);
    std::abort();
}

/// What a class writes after reading `json`; aborts when that is not JSON.
std::string ReadAndWrite(const TolmiraSave::SaveClass& type, const Json& json) {
    const std::shared_ptr<TolmiraSaveData> data = type.create();
    type.read(*data, json);
    return type.write(*data);
}

Json ParseWritten(const TolmiraSave::SaveClass& type, const std::string& written) {
    try {
        return Json::Parse(written);
    } catch (const JsonError& error) {
        Finding(fmt::format("{} wrote text that does not parse: {}", type.fullName, error.what()), written);
    }
}

/// A value read back from its own text may differ once (an observable read from a file counts as set), and from then
/// on stays as it is.
void ReadEveryClass(const Json& json) {
    for (const TolmiraSave::SaveClass& type : *TolmiraSave::Classes) {
        const std::string first = ReadAndWrite(type, json);
        const std::string second = ReadAndWrite(type, ParseWritten(type, first));
        if (const std::string third = ReadAndWrite(type, ParseWritten(type, second)); third != second)
            Finding(type.fullName + " does not read back what it wrote", second + "\n" + third);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Fuzzing fuzzing;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);

    std::optional<std::string> text;
    if (!input.empty() && input[0] == 0) {
        std::ofstream(fuzzing.file, std::ios::binary | std::ios::trunc).write(input.data(), input.size());
        text = fuzzing.proxy.Load(fuzzing.file);
    } else {
        fuzzing.proxy.Save(input, fuzzing.file);
        text = fuzzing.proxy.Load(fuzzing.file);
        if (text != input)
            Finding("a saved text does not load as it was", input);
    }
    if (!text)
        return 0;
    Json json;
    try {
        json = Json::Parse(*text);
    } catch (const JsonError&) {
        return 0;
    }
    if (json.IsObject())
        ReadEveryClass(json);
    return 0;
}
