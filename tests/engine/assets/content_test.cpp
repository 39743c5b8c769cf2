/*
 * Writes small JSON files into the content service, loads them and checks the objects, references
 * and refusals that come out. The types at the top describe their fields to Boost, so that JSON
 * keys can set them by name. The fixture registers four of these types and adds the files "Loud"
 * and "Post", which many tests load, extend or refer to. Two more types log calls in static lists,
 * so the tests that use them register the type and clear its list first. Later tests cover
 * folders, loading ahead over several frames, and scenes.
 */
#include "engine/assets/scene_loader.h"
#include "engine/assets/type_registry.h"
#include "engine/platform/files.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Tuning : Asset {
    int volume = 1;
    Ref<Tuning> next;

    BOOST_DESCRIBE_CLASS(Tuning, (Asset), (volume, next), (), ())
};

struct Mode : Object {
    virtual int Power() const = 0;
};

// A part that a lamp owns. Its default rate of 1 is what a file gets when it names the class
// without fields. The check in WhenLoaded runs after the fields are set, and the loader puts the
// file and path in front of its message.
struct Blink : Mode {
    int Power() const override { return rate; }
    void WhenLoaded() override {
        if (rate < 0)
            throw ContentError("the rate is negative");
    }

    int rate = 1;
    Ref<SceneObject> target;

    BOOST_DESCRIBE_CLASS(Blink, (Mode), (rate, target), (), ())
};

struct Lamp : Component {
    float period = 0.5f;
    Color color;
    Layer layers = Layer::None;
    Ref<Lamp> partner;
    Ref<Tuning> tuning;
    // Owned parts are copied with their lamp and die with it; a Ref to one does not keep it alive.
    std::vector<Owned<Mode>> modes;

    BOOST_DESCRIBE_CLASS(Lamp, (Component), (period, color, layers, partner, tuning, modes), (), ())
};

struct WiredLamp : Lamp {
    // A file that leaves this out is refused when it loads, rather than giving a lamp with an
    // empty socket.
    Required<SceneObject> socket;

    BOOST_DESCRIBE_CLASS(WiredLamp, (Lamp), (socket), (), ())
};

/// Tells the order in which its files finish loading.
struct Counted : Tuning {
    // Static, so it outlives a test: clear it before counting on its contents.
    static inline std::vector<std::string> Order;

    void WhenLoaded() override { Order.push_back(label); }

    std::string label;
    std::vector<std::string> notes;

    BOOST_DESCRIBE_CLASS(Counted, (Tuning), (label, notes), (), ())
};

/// Tells what its template makes ahead, and whether any hook ran.
struct Forethought : Component {
    static inline std::vector<std::string> Made;

    // The suffix would give away a WhenCreated that ran before this call, so expecting bare names
    // also proves that no hook ran.
    void MakeAhead() const override { Made.push_back(GetSceneObject().Name() + (isCreated ? " created" : "")); }
    void WhenCreated() override { isCreated = true; }

    bool isCreated = false;

    BOOST_DESCRIBE_CLASS(Forethought, (Component), (), (), ())
};

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        Service<TypeRegistry>().Add<Tuning, Blink, Lamp, WiredLamp>();
        // The asset names itself as its next, so loading must cope with a reference to a file that
        // is still being loaded.
        AddContent("Loud.asset", R"({"class": "Tuning", "volume": 9, "next": "Loud"})");
        // "@Arm" finds a child by name, while a bare "@" means the root of the template, even when
        // written inside Arm. The tuning of Arm is written in place instead of naming a file, and
        // the second mode is a class name alone, which gives a Blink with default fields.
        AddContent("Post.prefab", R"({
            // A comment.
            "scale": 2,
            "Lamp": {"color": "$white", "layers": ["UI", "Editor"], "partner": "@Arm", "tuning": "Loud",
                     "modes": [{"class": "Blink", "rate": 3, "target": "@"}, "Blink"]},
            "children": {"Arm": {"Lamp": {"partner": "@", "tuning": {"volume": 4}}}, "Sign": {}}})");
    }
};

TEST_F(ContentTest, ATemplateIsInertAndItsCopiesAreDeep) {
    Ref<Lamp> original = Load<Lamp>("Post");
    EXPECT_FALSE(original->IsActiveAndEnabled());
    EXPECT_FALSE(original->GetSceneObject().Parent());
    // The copy below still has the default period of 0.5, so a change made to the loaded template
    // does not reach its copies.
    original->period = 7;

    Ref<Lamp> copy = Instantiate(original, {1, 2, 3}, {});
    EXPECT_TRUE(copy->IsActiveAndEnabled());
    EXPECT_EQ(copy->Name(), "Post");
    EXPECT_EQ(copy->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->period, 0.5f);
    EXPECT_EQ(copy->color, Color::White());
    EXPECT_EQ(copy->layers, Layer::UI | Layer::Editor);
    EXPECT_NE(copy->partner, original->partner);
    // References within the template are turned towards the copy: its partner is its own Arm,
    // whose partner is the copy again.
    EXPECT_EQ(copy->partner->partner, copy);
    EXPECT_EQ(copy->modes[0].As<Blink>()->target, &copy->GetSceneObject());
    EXPECT_EQ(copy->modes[1]->Power(), 1);

    Ref<Mode> part = copy->modes[0];
    copy->GetSceneObject().DestroyNow();
    EXPECT_FALSE(part);
}

TEST_F(ContentTest, AssetsAreSharedAndMissingFilesAreEmpty) {
    Ref<Lamp> a = Instantiate(Load<Lamp>("Post")), b = Instantiate(Load<Lamp>("Post"));
    EXPECT_EQ(a->tuning, Load<Tuning>("Loud"));
    EXPECT_EQ(a->tuning->next, b->tuning);
    EXPECT_EQ(a->tuning->Name(), "Loud");
    // An asset written in place is shared between copies as well, just like one that has its own
    // file.
    EXPECT_EQ(a->partner->tuning, b->partner->tuning);
    // Asking for a missing file gives an empty reference. A file that names a missing one is
    // refused instead, as the table of bad content shows.
    EXPECT_FALSE(Load<Lamp>("Nowhere"));

    TaskOf<Ref<Object>> loading = Service<Content>().LoadAsync("Loud");
    // Even an asset that is already loaded is not handed over before the next frame.
    EXPECT_FALSE(loading.IsDone());
    Step();
    EXPECT_EQ(loading.Result(), a->tuning);
}

// A child that extends a template keeps what it does not override. Naming a class inside "Lamp"
// turns the inherited component into a WiredLamp that still has its modes, null removes the
// inherited Sign, and "@Left" is looked up in the outer tree, beyond the template.
TEST_F(ContentTest, TemplatesExtendNestAndOverride) {
    Ref<SceneObject> street = Spawn(R"({"children": {
        "Left": {"extends": "Post"},
        "Right": {"extends": "Post", "Lamp": {"class": "WiredLamp", "period": 2, "socket": "@Left"},
                  "children": {"Sign": null, "Arm": {"active": false}}}}})");
    Ref<Lamp> left = street->Find("Left")->GetComponent<Lamp>();
    Ref<WiredLamp> right = street->Find("Right")->GetComponent<WiredLamp>();

    EXPECT_EQ(left->partner->partner, left);
    EXPECT_EQ(right->partner->partner, right);
    EXPECT_EQ(right->socket, street->Find("Left"));
    EXPECT_EQ(right->period, 2);
    EXPECT_EQ(right->modes[0]->Power(), 3);
    EXPECT_FALSE(street->Find("Right/Sign"));
    // Left and its Arm give two lamps and Right gives one; the Arm of Right is inactive and is not
    // counted.
    EXPECT_EQ(street->GetComponentsInChildren<Lamp>().size(), 3u);

    Ref<WiredLamp> twin = Instantiate(right, street);
    EXPECT_EQ(twin->partner->partner, twin);
    // The socket lies outside the copied object, so the twin keeps pointing at the same Left,
    // while its partner was copied along with it.
    EXPECT_EQ(twin->socket, street->Find("Left"));
}

// Each message is a prefix that names the file at fault, the path inside it and the reason. The
// file need not be the one asked for: a mistake in an extended template is reported under
// Typo.prefab, and a cycle under the file whose "extends" closes it.
TEST_F(ContentTest, BadContentIsRefusedWithFilePathAndReason) {
    AddContent("Loop.prefab", R"({"extends": "Bad"})");
    // Being abstract does not hide the mistake: it comes out once another file extends this one.
    AddContent("Typo.prefab", R"({"abstract": true, "Lamp": {"perod": 1}})");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Lamp": {"perod": 1}})", R"(Bad.prefab: /Lamp/perod: Lamp has no field "perod")"},
        {R"({"extends": "Typo"})", R"(Typo.prefab: /Lamp/perod: Lamp has no field "perod")"},
        {R"({"children": {"A": {"Lump": {}}}})", R"(Bad.prefab: /children/A/Lump: unknown class "Lump")"},
        {R"({"Lamp": {"modes": ["Flash"]}})", R"(Bad.prefab: /Lamp/modes/0: unknown class "Flash")"},
        {R"({"Lamp": {"modes": ["Tuning"]}})", "Bad.prefab: /Lamp/modes/0: a Tuning is not a Mode"},
        {R"({"Lamp": {"period": "long"}})", "Bad.prefab: /Lamp/period: expected a number"},
        {R"({"Lamp": {"layers": "Sky"}})", R"(Bad.prefab: /Lamp/layers: "Sky" is not a Layer)"},
        {R"({"Lamp": {"color": "$plaid"}})", R"(Bad.prefab: /Lamp/color: palette.json has no colour "plaid")"},
        {R"({"Lamp": {"partner": "@Arm"}})", R"(Bad.prefab: /Lamp/partner: "@Arm" refers to nothing)"},
        {R"({"Lamp": {"tuning": "Soft"}})", R"(Bad.prefab: /Lamp/tuning: "Soft" refers to nothing)"},
        {R"({"Lamp": {"tuning": "Post"}})", "Bad.prefab: /Lamp/tuning: Post is not, and does not have, a Tuning"},
        {R"({"WiredLamp": {}})", R"(Bad.prefab: /WiredLamp: "socket" is required)"},
        {R"({"Lamp": {"modes": [{"class": "Blink", "rate": -1}]}})", "Bad.prefab: /Lamp/modes/0: the rate is negative"},
        {R"({"Lamp": {"modes": [{"class": "Blink", "rate": 1e12}]}})",
         "Bad.prefab: /Lamp/modes/0/rate: 1000000000000 is out of range: a whole number here lies between"},
        {R"({"Lamp": {"modes": [{"class": "Blink", "rate": 1e300}]}})",
         "Bad.prefab: /Lamp/modes/0/rate: 1e+300 is too large for a whole number"},
        {R"({"Lamp": {"modes": [{"class": "Blink", "rate": 2.5}]}})",
         "Bad.prefab: /Lamp/modes/0/rate: expected a whole number, not 2.5"},
        {R"({"extends": "Loop"})", R"(Loop.prefab: /extends: extending "Bad" closes a cycle)"},
        {R"({"scale": 1, "scale": 2})", "Bad.prefab: /scale: the key occurs twice"},
        {R"({"postion": 1})", R"(Bad.prefab: /postion: a scene object has no attribute "postion")"},
        {R"({"scale": })", "Bad.prefab: /: parse error at line 1, column 11"},
        {std::string(100'000, '['), "Bad.prefab: /: nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        AddContent("Bad.prefab", text);
        // The second attempt must fail with the same message, so a refused file may not be
        // remembered as loaded or as missing.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT([] { Load<SceneObject>("Bad"); },
                        testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
    }
}

// A bad palette entry is reported under palette.json, not under the prefab that uses it. It harms
// just its users: "$check" still loads beside two bad entries.
TEST_F(ContentTest, ABadColourOfThePaletteIsNamedWithItsEntry) {
    AddContent("palette.json", R"({"plaid": "#12345", "tartan": 5, "check": "#102030"})");
    for (const auto& [name, found] : {std::pair{"plaid", R"("#12345")"}, {"tartan", "another value"}}) {
        AddContent("Bad.prefab", fmt::format(R"({{"Lamp": {{"color": "${}"}}}})", name));
        EXPECT_THAT([] { Load<SceneObject>("Bad"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fmt::format(
                        R"(palette.json, at "{}": expected a colour such as "#ff8800", found {})", name, found))));
    }
    AddContent("Bad.prefab", R"({"Lamp": {"color": "$check"}})");
    EXPECT_TRUE(Load<SceneObject>("Bad"));
}

// Paths are given without an extension. Soft lies in the older folder alone, Quiet in the newer
// alone, Dim in both, and Twin in both under different extensions.
TEST_F(ContentTest, FilesAreFoundInTheNewestFolderThatHoldsThem) {
    TemporaryFolder older, newer;
    const auto write = [](const std::filesystem::path& file, int volume) {
        WriteFileAtomically(file, fmt::format(R"({{"class": "Tuning", "volume": {}}})", volume));
    };
    write(older.Path() / "Lamps/Soft.asset", 1);
    write(older.Path() / "Lamps/Dim.asset", 2);
    write(older.Path() / "Lamps/Twin.prefab", 3);
    write(newer.Path() / "Lamps/Dim.asset", 4);
    write(newer.Path() / "Lamps/Quiet.asset", 5);
    write(newer.Path() / "Lamps/Twin.asset", 6);
    Content& content = Service<Content>();
    content.AddFolder(older.Path());
    EXPECT_EQ(Load<Tuning>("Lamps/Soft")->volume, 1);
    // This miss must not be remembered, since the same path has to be found once the newer folder
    // is added.
    EXPECT_FALSE(Load<Tuning>("Lamps/Quiet"));

    // A new folder is looked at first, although the folder's names were read before it came.
    content.AddFolder(newer.Path());
    EXPECT_EQ(Load<Tuning>("Lamps/Quiet")->volume, 5);
    EXPECT_EQ(Load<Tuning>("Lamps/Dim")->volume, 4);
    // The newer folder does not win here: two extensions for one path leave it open which file is
    // meant, so the load is refused.
    EXPECT_THAT([] { Load<Tuning>("Lamps/Twin"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("has the same path as Lamps/Twin.prefab")));
    // Added text goes before the folders and also replaces an asset that was loaded already: Soft
    // had volume 1 above.
    content.AddText("Lamps/Soft.asset", R"({"class": "Tuning", "volume": 7})");
    EXPECT_EQ(Load<Tuning>("Lamps/Soft")->volume, 7);
    // The file exists, but a path with ".." or a leading slash finds nothing.
    for (const std::string path : {"Lamps/../Lamps/Dim", "/Lamps/Dim"})
        EXPECT_FALSE(Load<Tuning>(path)) << path;
}

TEST_F(ContentTest, LoadingAheadTakesWhatAFileNamesFirstAndLeavesRefusalsToTheLoadThatNeedsThem) {
    Service<TypeRegistry>().Add<Counted>();
    Counted::Order.clear();
    AddContent("Ahead/Lamp.prefab", R"({"Lamp": {"tuning": "Ahead/Loud"},
                                        "children": {"Arm": {"Lamp": {"tuning": "Ahead/Soft"}}}})");
    // The notes are plain strings, some of which look like paths. They lead to a missing file, one
    // that is refused and an abstract one, and the rest name no file at all; none of them may stop
    // or fail the loading ahead.
    AddContent("Ahead/Loud.asset", R"({"class": "Counted", "label": "loud", "next": "Ahead/Soft",
        "notes": ["Ahead/Nowhere", "Ahead/Broken", "Ahead/Base", "Ahead/Lamp is lit", "@Arm", "$white"]})");
    AddContent("Ahead/Soft.asset", R"({"class": "Counted", "label": "soft"})");
    AddContent("Ahead/Broken.asset", R"({"class": "Counted", "label": 5})");
    AddContent("Ahead/Base.asset", R"({"abstract": true, "class": "Counted", "label": "base"})");
    Content& content = Service<Content>();
    int refused = 0;
    content.OnRefused = [&](const ContentError&) { ++refused; };
    const Ref<SceneObject> owner = Spawn("{}");

    // With no time to spare, each frame reads or loads one file.
    const Task ahead = LoadAhead(owner, "Ahead/Lamp", std::chrono::microseconds(0));
    EXPECT_FALSE(content.IsLoaded("Ahead/Soft")) << "nothing before the next frame";
    int frames = 0;
    // The limit lets a task that never ends fail the test instead of hanging it.
    for (; !ahead.IsDone() && frames < 50; ++frames)
        Step();
    EXPECT_TRUE(ahead.IsDone());
    // Five files can be read and three of them load, which at one a frame makes at least eight
    // frames.
    EXPECT_GE(frames, 8);
    // Loud names Soft, so Soft has to finish first. Base is missing from the list because an
    // abstract file is not loaded for itself.
    EXPECT_THAT(Counted::Order, testing::ElementsAre("soft", "loud"));
    EXPECT_TRUE(content.IsLoaded("Ahead/Lamp"));
    EXPECT_FALSE(content.IsLoaded("Ahead/Broken"));
    EXPECT_EQ(refused, 0);

    const Ref<Lamp> lamp = Load<Lamp>("Ahead/Lamp");
    EXPECT_EQ(lamp->tuning, Load<Tuning>("Ahead/Loud"));
    EXPECT_EQ(lamp->tuning->next, Load<Tuning>("Ahead/Soft"));
    EXPECT_EQ(Counted::Order.size(), 2u) << "nothing is loaded twice";
    EXPECT_THAT([] { Load<Tuning>("Ahead/Broken"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Ahead/Broken.asset: /label")));
    // The refusal is counted now that a load needs the file; loading ahead left the count at 0.
    EXPECT_EQ(refused, 1);

    // With time to spare, one frame does it all.
    const Task post = LoadAhead(owner, "Post", std::chrono::seconds(1));
    Step();
    EXPECT_TRUE(post.IsDone());
    EXPECT_TRUE(content.IsLoaded("Loud"));
}

TEST_F(ContentTest, ATemplateLoadedAheadHasItsComponentsMakeAheadWithNoHook) {
    Service<TypeRegistry>().Add<Forethought>();
    Forethought::Made.clear();
    AddContent("Ahead/Sign.prefab", R"({"Forethought": {}, "children": {"Board": {"active": false, "Forethought": {}},
                                        "Post": {"extends": "Ahead/Pole"}}})");
    AddContent("Ahead/Pole.prefab", R"({"Forethought": {}})");
    const Task ahead = LoadAhead(Spawn("{}"), "Ahead/Sign", std::chrono::seconds(1));
    Step();
    EXPECT_TRUE(ahead.IsDone());
    // Every object of the template, also an inactive one and one that another template gives it.
    EXPECT_THAT(Forethought::Made, testing::ElementsAre("Sign", "Board", "Post"));

    // Already loaded, a template is asked again; a plain load asks nothing.
    Forethought::Made.clear();
    AddContent("Ahead/Flag.prefab", R"({"Forethought": {}})");
    ASSERT_TRUE(Load<SceneObject>("Ahead/Flag"));
    EXPECT_TRUE(Forethought::Made.empty());
    const Task again = LoadAhead(Spawn("{}"), "Ahead/Flag", std::chrono::seconds(1));
    Step();
    EXPECT_THAT(Forethought::Made, testing::ElementsAre("Flag"));
}

// Scenes are loaded by their index in the list given to SetScenes. Manager is marked to be kept
// before its scene is unloaded, which is why it outlives Splash.
TEST_F(ContentTest, ASceneWaitsForActivationAndUnloadsAllButWhatIsKept) {
    AddContent("First.scene", R"({"children": {"Splash": {}, "Manager": {"Lamp": {}}}})");
    AddContent("Second.scene", R"({"children": {"A": {"Lamp": {"partner": "@B"}}, "B": {"extends": "Post"}}})");
    SceneLoader& loader = Service<SceneLoader>();
    Scenes& scenes = Service<Scenes>();
    loader.SetScenes({"First", "Second"});
    loader.Load(0);
    scenes.FindActive("Manager")->KeepAcrossScenes();

    std::shared_ptr<SceneLoad> load = loader.LoadAsync(1);
    load->allowActivation = false;
    Step(5);
    // Without leave to activate, progress stays at 0.9 however many frames pass, and no object of
    // the new scene can be found.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone || scenes.FindActive("A"));
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    // The lamp of B comes from Post, but the object keeps the name that the scene gives it.
    EXPECT_EQ(scenes.FindActive("A")->GetComponent<Lamp>()->partner->Name(), "B");

    loader.UnloadAsync(0);
    Step();
    EXPECT_FALSE(scenes.FindActive("Splash"));
    // Arm came with Post under B, so finding it shows that the second scene is untouched.
    EXPECT_TRUE(scenes.FindActive("Manager") && scenes.FindActive("Arm"));
}

} // namespace
} // namespace engine
