/*
 * Pins down the save files to the byte, and what a start does when they are damaged, missing,
 * unreadable or from another version. The fixture registers its classes at every start and then
 * creates the save manager, which loads them. Tests change the live values, save or restart, and
 * compare file text, warnings and recorded calls. Restart closes the application with a save,
 * while RestartAbruptly leaves the files as they are, so a file planted before it is what the next
 * start reads. Values live per application, so what is seen after a restart was loaded or is an
 * initial value.
 */
#include "framework/save/tolmira_save.h"

#include <csignal>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/installation.h"
#include "framework/economy/currencies/currency_save_data.h"
#include "framework/save/save_table.h"
#include "framework/utils/safe_dictionary.h"
#include "support/engine_test.h"

namespace framework {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Fruit { Apple, Pear };
BOOST_DESCRIBE_ENUM(Fruit, Apple, Pear)

struct Crate {
    // The initial value is not zero, so a test can tell a field that was left alone from one that
    // was reset.
    int Size = 3;
    std::optional<std::string> Note;

    BOOST_DESCRIBE_CLASS(Crate, (), (Size, Note), (), ())
};

// Holds one static field for each kind of value that can be stored. Count and Name start with
// values of their own, so that a failed read, which leaves them at 5 and "first", differs from a
// reset.
class Kinds : public TolmiraSaveData {
public:
    static inline AppStatic<bool> Flag;
    static inline AppStatic<int> Count{5};
    static inline AppStatic<int64_t> Big;
    static inline AppStatic<std::vector<float>> Floats;
    static inline AppStatic<double> Real;
    static inline AppStatic<std::string> Name{"first"};
    static inline AppStatic<Fruit> Kind;
    static inline AppStatic<std::vector<DateTime>> Dates;
    static inline AppStatic<TimeSpan> Span;
    static inline AppStatic<SafeDictionary<Fruit, Crate>> Crates;
    static inline AppStatic<std::optional<OrderedMap<int, Fruit>>> ByNumber;
    static inline AppStatic<ChangeableValue<int>> Watched;
    static inline AppStatic<ChangeableValueObject<std::optional<std::string>>> Nick;

    // The order in this list is the order of the keys in the file.
    BOOST_DESCRIBE_CLASS(Kinds, (),
                         (Flag, Count, Big, Floats, Real, Name, Kind, Dates, Span, Crates, ByNumber, Watched, Nick), (),
                         ())
};

// Belongs to the application, so each start records its calls from an empty list.
AppStatic<std::vector<std::string>> calls;

class Hooked : public TolmiraSaveData {
public:
    // A static of a base class: it is described here, but must not show up in the files of Coins
    // or Gems.
    static inline AppStatic<int> NotInherited;
    int Balance = -1, Shadowed = 1;

    void Create() override { Note("create"); }
    void LoadFinish() override { Note("loaded"); }
    void SaveMigrate() override {
        Note("migrate");
        // With no old value stored, the fallback 0 replaces the initial -1. A Balance of -1
        // therefore means neither loaded nor migrated.
        Balance = Legacy("balance", 0);
    }
    void SaveApplicationUpdate(const AppVersion& old, const AppVersion& next) override {
        Note(old.Version() + " to " + next.Version());
    }

private:
    // The dynamic type is asked for, so calls are recorded under Coins or Gems and not under this
    // base.
    void Note(const std::string& call) const { calls->push_back(TypeName(typeid(*this)) + " " + call); }

    BOOST_DESCRIBE_CLASS(Hooked, (), (NotInherited, Balance, Shadowed), (), ())
};

class Coins : public Hooked {
public:
    // Hides the base's field of the same name. The file gets the key once, with this value 2.
    int Shadowed = 2;
    static inline AppStatic<int> Own{4};

private:
    // Private, yet saved, because the description lists it.
    int _hidden = 3;

    BOOST_DESCRIBE_CLASS(Coins, (Hooked), (Shadowed, Own), (), (_hidden))
};

class Gems : public Hooked {
    BOOST_DESCRIBE_CLASS(Gems, (Hooked), (), (), ())
};

// The s suffix keeps the zero bytes. Without it the string would end at the first of them.
const std::string StreamStart = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\6\1\0\0\0"s;

/// While it lives, the system refuses to let a file grow past that size.
class FullDisk {
public:
    // Growing a file past the limit raises SIGXFSZ, which ends the process by default. Once the
    // signal is ignored, the write fails with an error instead, as on a full disk.
    explicit FullDisk(rlim_t room) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard one stays, so that the destructor may raise the
        // soft one again without special rights.
        const rlimit limit{room, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes back before the signal handler, so no write can meet the low limit with
        // the default action in force.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    void (*_handler)(int);
};

class SaveTest : public EngineTest {
protected:
    SaveTest() {
        // The order of registration shows in the recorded calls: Coins comes before Gems in each
        // phase.
        OnEveryStart([] {
            AddSaveClass<Kinds>();
            AddSaveClass<Coins>();
            AddSaveClass<Gems>();
            AddSaveClass<OwnTolmiraSaveData>(OwnName);
            // The manager is created on first use, so this call is what makes each start load its
            // files.
            Saves();
        });
    }

    static constexpr const char* OwnName = "Tolmira.Save.OwnTolmiraSaveData";

    static TolmiraSave& Saves() { return *TolmiraSave::Instance(); }
    template <class T>
    static int& Balance() {
        // Refers to the live object, so assigning to it changes what the next save writes. It must
        // be asked for again after a restart.
        return Saves().GetData<T>()->Balance;
    }

    std::filesystem::path File(const std::string& name) const { return DataFolder() / (name + ".tolmsave"); }
    std::string Bytes(const std::string& name) const { return TryReadFile(File(name)).value_or("missing"); }
    std::string Text(const std::string& name) const { return BinaryFileProxy().Load(File(name)).value_or("missing"); }
    // Adds the framing around the text. Tests that need broken framing write raw bytes instead.
    void Put(const std::string& name, std::string_view text) const { BinaryFileProxy().Save(text, File(name)); }
    /// The bytes of a sound stream around any text.
    std::string Framed(std::string_view text) const {
        Put("Frame", text);
        return Bytes("Frame");
    }
};

TEST_F(SaveTest, AFileIsOneStringWithALengthOfSevenBitsAByte) {
    // Each length byte holds seven bits, lowest first, and its top bit says that another follows.
    // So 127 fits in one byte, 128 becomes 80 01, and 16,384 is the first size to need three.
    for (const auto& [size, length] :
         {std::pair{0, "\0"s}, {127, "\x7f"s}, {128, "\x80\x01"s}, {16'383, "\xff\x7f"s}, {16'384, "\x80\x80\x01"s}}) {
        const std::string text(size, 'a');
        EXPECT_TRUE(Framed(text) == fmt::format("{}{}{}\x0b", StreamStart, length, text)) << size;
        EXPECT_TRUE(Text("Frame") == text) << size;
    }
    // The length counts bytes, not characters: two for the letter and four for the emoji make 6.
    EXPECT_EQ(Framed("ë🤖"), StreamStart + "\6ë🤖\x0b");
}

TEST_F(SaveTest, EveryKindHasItsFormAndIsBackAfterClosing) {
    EXPECT_THAT(Text("Kinds"),
                testing::EndsWith(R"("ByNumber":null,"Watched":{"HasValue":false,"Value":0},"Nick":{"Value":null}})"));
    *Kinds::Flag = true;
    *Kinds::Count = -7;
    *Kinds::Big = 9'007'199'254'740'993;
    *Kinds::Floats = {1, 0.1f, 1e-5f};
    *Kinds::Real = 0.1 + 0.2;
    *Kinds::Name = "Zoë \"🤖\"\n\\\x01";
    *Kinds::Kind = Fruit{7};
    *Kinds::Dates = {DateTime(2024, 3, 1, 10, 15, 30),
                     DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc).AddSeconds(0.25)};
    *Kinds::Span = -TimeSpan(1, 2, 3, 4) - TimeSpan::FromSeconds(0.5);
    *Kinds::Crates = {{Fruit::Pear, {1, "ripe"}}, {Fruit::Apple, {}}};
    *Kinds::ByNumber = OrderedMap<int, Fruit>{{-2, Fruit::Pear}};
    Kinds::Watched->SetValue(9);
    Kinds::Nick->SetValue("");
    // Some of these values are chosen for their edges. The Big number is 2^53 + 1, which a double
    // cannot hold. An enum is written as its number, even 7, which has no name, but as a
    // dictionary key by its name. Pear stays before Apple, as inserted.
    const std::string json =
        R"({"Flag":true,"Count":-7,"Big":9007199254740993,"Floats":[1.0,0.1,1E-05],)"
        R"("Real":0.30000000000000004,"Name":"Zoë \"🤖\"\n\\\u0001","Kind":7,)"
        R"("Dates":["2024-03-01T10:15:30","2024-03-01T00:00:00.25Z"],"Span":"-1.02:03:04.5000000",)"
        R"("Crates":{"Pear":{"Size":1,"Note":"ripe"},"Apple":{"Size":3,"Note":null}},"ByNumber":{"-2":1},)"
        R"("Watched":{"HasValue":true,"Value":9},"Nick":{"Value":""}})";

    Restart();
    EXPECT_EQ(Text("Kinds"), json);
    // Deleting the files first makes sure that the next text comes from the loaded values and not
    // from the earlier save.
    TolmiraSave::RemoveTolmiraFiles();
    EXPECT_EQ(Text("Kinds"), "missing");
    Saves().Save<Kinds>();
    EXPECT_EQ(Text("Kinds"), json) << "written from what was loaded";
}

TEST_F(SaveTest, NumbersThatAreNotFiniteAreWrittenByNameButNeverReadBack) {
    *Kinds::Floats = {1, NAN, INFINITY, -INFINITY};
    *Kinds::Real = NAN;
    Saves().Save<Kinds>();
    EXPECT_THAT(Text("Kinds"), HasSubstr(R"("Floats":[1.0,"NaN","Infinity","-Infinity"],"Real":"NaN")"));
    // The save above left a backup, and with it the start would go back to that copy instead of
    // keeping what reads of the planted file.
    std::filesystem::remove(File("Kinds").string() + ".bak");
    Put("Kinds", R"({"Floats":[1,"NaN",1e300,2],"Real":"-Infinity","Count":1e300,"Crates":{"Pear":{"Size":"x"}}})");
    RestartAbruptly();
    // A list element that cannot be read becomes 0 instead of being dropped. 1e300 is a valid
    // number but too large for a float, so it counts as unreadable too.
    EXPECT_THAT(*Kinds::Floats, ElementsAre(1, 0, 0, 2)) << "the others keep their places";
    EXPECT_EQ(*Kinds::Real, 0);
    EXPECT_EQ(*Kinds::Count, 5);
    EXPECT_EQ(Kinds::Crates->at(Fruit::Pear).Size, 3);
    ASSERT_FALSE(Warnings().empty());
    // One warning names the file and the path of every value that was refused.
    for (const char* part :
         {"Kinds.tolmsave", "Floats[1]: NaN", "Floats[2]", "Real: -Infinity", "Count", "Crates.Pear.Size"})
        EXPECT_THAT(Warnings().back(), HasSubstr(part));
}

TEST_F(SaveTest, OwnStaticsComeFirstThenInstanceFieldsUpTheBases) {
    // NotInherited is absent, and the derived Shadowed has replaced the base's. Balance is 0
    // because the first launch has already migrated the class.
    EXPECT_EQ(Text("Coins"), R"({"Own":4,"Shadowed":2,"_hidden":3,"Balance":0})");
    EXPECT_EQ(Text("Gems"), R"({"Balance":0,"Shadowed":1})");
    // A base class that was not registered itself has no data, although classes derived from it
    // do.
    EXPECT_FALSE(Saves().GetData<Hooked>());
}

TEST_F(SaveTest, AValueThatDoesNotFitCostsOnlyItsOwnField) {
    // 2147483648 is one more than an int can hold, so Count keeps its 5. A number in quotes is
    // still read, and a fraction is cut off: 2.5 gives 2.
    for (const auto& [stored, count] : {std::pair{R"("abc")", 5},
                                        {"2147483648", 5},
                                        {"1e300", 5},
                                        {"null", 5},
                                        {"[1]", 5},
                                        {R"("12")", 12},
                                        {"2.5", 2}}) {
        Put("Kinds", fmt::format(R"({{"Stranger":1,"Count":{},"Name":null,"Floats":[1,"x"],"Span":3,"Kind":1,
                                     "Watched":{{"HasValue":false,"Value":0}}}})",
                                 stored));
        RestartAbruptly();
        EXPECT_EQ(*Kinds::Count, count) << stored;
        EXPECT_EQ(*Kinds::Name, "first");
        EXPECT_THAT(*Kinds::Floats, ElementsAre(1, 0));
        EXPECT_EQ(*Kinds::Kind, Fruit::Pear);
        // The stored HasValue was false, but reading a Value makes the field count as set.
        EXPECT_TRUE(Kinds::Watched->HasValue());
    }
}

TEST_F(SaveTest, ADamagedFileCountsAsNoneAndCostsNoOtherClass) {
    Balance<Gems>() = 40;
    Saves().SaveAll();
    const std::string sound = Framed(R"({"Balance":8})");
    // The list starts with a length that claims 2,147,483,647 bytes where three follow, and a
    // length whose bytes all announce another. Further on come 200,000 nested brackets, which must
    // not exhaust the stack, and valid JSON with 4 MiB of blanks behind it, which is refused as
    // well.
    std::vector<std::string> files{StreamStart + "\xff\xff\xff\xff\x07{}\x0b",
                                   StreamStart + std::string(20, '\xff'),
                                   R"({"Balance":8})",
                                   Framed("[8]"),
                                   Framed("null"),
                                   Framed(R"({"Balance":8)"),
                                   Framed(R"({"Balance":)" + std::string(200'000, '[')),
                                   Framed(R"({"Balance":8})" + std::string(4 << 20, ' '))};
    // Cuts the sound file at every possible place, from nothing at all to one byte short.
    for (size_t size = 0; size < sound.size(); ++size)
        files.push_back(sound.substr(0, size));
    // The fixed seed gives the same bytes on every run, so a failing index can be looked at again.
    std::mt19937 random(1);
    for (std::string bytes : {""s, StreamStart}) {
        std::generate_n(std::back_inserter(bytes), 500, [&] { return static_cast<char>(random()); });
        files.push_back(bytes);
    }

    for (size_t i = 0; i < files.size(); ++i) {
        WriteFileAtomically(File("Coins"), files[i]);
        RestartAbruptly();
        // All loading comes before any creating. Coins is neither loaded nor migrated, so its
        // Balance stays at -1, while Gems is untouched by the damage next to it.
        EXPECT_THAT(*calls, ElementsAre("Gems loaded", "Coins create", "Gems create")) << i;
        EXPECT_EQ(Balance<Coins>(), -1) << i;
        EXPECT_EQ(Balance<Gems>(), 40) << i;
    }
}

TEST_F(SaveTest, OnlyAClassWhoseTextChangedIsWrittenAgain) {
    Balance<Coins>() = 10;
    Balance<Gems>() = 1;
    Saves().SaveAll();
    // A write replaces the file by a new one.
    const auto written = [&](const std::string& name) {
        // A new file has another inode number, so comparing the numbers shows whether a write took
        // place, even if the text is the same.
        struct stat status{};
        return stat(File(name).c_str(), &status) == 0 ? status.st_ino : 0;
    };
    const auto coins = written("Coins"), gems = written("Gems");

    Balance<Coins>() = 20;
    Saves().SaveAll();
    EXPECT_EQ(written("Gems"), gems);
    EXPECT_NE(written("Coins"), coins);
    EXPECT_THAT(Text("Coins"), HasSubstr(R"("Balance":20)"));
    // A write keeps the text it replaces as the backup: 20 is in the file, 10 beside it.
    EXPECT_THAT(BinaryFileProxy().Load(File("Coins").string() + ".bak").value_or(""), HasSubstr(R"("Balance":10)"));

    // A file that someone took away is written again; one that was read at the start is written once it changes.
    std::filesystem::remove(File("Gems"));
    Saves().SaveAll();
    EXPECT_THAT(Text("Gems"), HasSubstr(R"("Balance":1)"));
    RestartAbruptly();
    const auto read = written("Coins");
    Saves().SaveAll();
    // The text read at the start is remembered, so the first save after it writes nothing that is
    // unchanged.
    EXPECT_EQ(written("Coins"), read);
    Balance<Coins>() = 30;
    Saves().SaveAll();
    EXPECT_THAT(BinaryFileProxy().Load(File("Coins").string() + ".bak").value_or(""), HasSubstr(R"("Balance":20)"));
}

TEST_F(SaveTest, AnUnreadableFileIsKeptAsidAndTheGameGoesOnFromItsLastGoodCopy) {
    Balance<Coins>() = 10;
    Saves().SaveAll();
    Balance<Coins>() = 20;
    Saves().SaveAll();
    EXPECT_THAT(BinaryFileProxy().Load(File("Coins").string() + ".bak").value_or(""), HasSubstr(R"("Balance":10)"));

    const std::filesystem::path damaged = DataFolder() / "damaged";
    const std::pair<std::string, std::string> damages[] = {
        {Bytes("Coins").substr(0, 30), "cut short"},
        {Framed(R"({"Balance":10,"Own":"many"})"), "Own: "},
        {Framed("[20]"), "not a JSON object"},
        {Framed(R"({"Balance":)"), "not JSON"},
    };
    for (int round = 1; round <= 7; ++round) {
        // Seven rounds over four kinds use the indices 1, 2, 3, 0, 1, 2, 3, so each kind of damage
        // occurs at least once.
        const auto& [bytes, reason] = damages[round % std::size(damages)];
        WriteFileAtomically(File("Coins"), bytes);
        RestartAbruptly();
        EXPECT_EQ(Balance<Coins>(), 10) << reason;
        ASSERT_FALSE(Warnings().empty());
        EXPECT_THAT(Warnings().back(), HasSubstr("Coins.tolmsave cannot be read"));
        EXPECT_THAT(Warnings().back(), HasSubstr(reason));
        EXPECT_THAT(Warnings().back(), HasSubstr(fmt::format("damaged/Coins.tolmsave.{}", round)));
        EXPECT_THAT(Warnings().back(), HasSubstr("last good copy"));
        EXPECT_EQ(TryReadFile(damaged / fmt::format("Coins.tolmsave.{}", round)), bytes);
        // Writes the recovered values back, so each round damages a restored file, and the good
        // copy has to outlast all seven.
        Saves().SaveAll();
        EXPECT_THAT(Text("Coins"), HasSubstr(R"("Balance":10)"));
    }
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(damaged))
        kept.push_back(entry.path().filename().string());
    std::ranges::sort(kept);
    // Only the five newest damaged files stay. Their numbers go on counting, so 1 and 2 are the
    // ones dropped.
    EXPECT_THAT(kept, ElementsAre("Coins.tolmsave.3", "Coins.tolmsave.4", "Coins.tolmsave.5", "Coins.tolmsave.6",
                                  "Coins.tolmsave.7"));
}

TEST_F(SaveTest, WithoutAGoodCopyADamagedFileKeepsWhatReadsAndAMissingOneComesBack) {
    Balance<Gems>() = 30;
    Saves().SaveAll();
    Balance<Gems>() = 31;
    Saves().SaveAll();
    // The lost file held 31 and its backup 30, so the 30 below can only come from the backup.
    std::filesystem::remove(File("Gems"));
    RestartAbruptly();
    EXPECT_EQ(Balance<Gems>(), 30);
    EXPECT_THAT(Warnings().back(), HasSubstr("Gems.tolmsave is missing, and the game went on from its last good copy"));

    // With no backup left, the start keeps the fields that read: Balance is taken, and only
    // Shadowed is reported.
    std::filesystem::remove(File("Gems").string() + ".bak");
    Put("Gems", R"({"Balance":44,"Shadowed":"x"})");
    RestartAbruptly();
    EXPECT_EQ(Balance<Gems>(), 44);
    EXPECT_THAT(Warnings().back(), HasSubstr("kept what read of it"));
}

TEST_F(SaveTest, ADirectoryInPlaceOfAFileIsPutAsideAndTheSaveGoesOn) {
    std::filesystem::remove(File("Gems"));
    std::filesystem::create_directory(File("Gems"));
    RestartAbruptly();
    EXPECT_THAT(Warnings().back(), HasSubstr("Is a directory"));
    Balance<Gems>() = 5;
    Saves().SaveAll();
    EXPECT_THAT(Text("Gems"), HasSubstr(R"("Balance":5)"));
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder() / "damaged" / "Gems.tolmsave.1"));
}

TEST_F(SaveTest, AFileThatMayNotBeReadStopsTheStartAndIsLeftAlone) {
    Balance<Gems>() = 12;
    Saves().SaveAll();
    const std::string before = Bytes("Gems");
    // The child below runs as another user, so every folder on the way and all the other files are
    // opened up. Gems alone is then closed, which leaves it as the only possible cause of an
    // error.
    for (auto folder = DataFolder(); folder != std::filesystem::temp_directory_path(); folder = folder.parent_path())
        std::filesystem::permissions(folder, std::filesystem::perms::all);
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
        std::filesystem::permissions(entry, std::filesystem::perms::all);
    std::filesystem::permissions(File("Gems"), std::filesystem::perms::none);
    // A forked copy without the rights of an administrator, who may read anything.
    const pid_t child = fork();
    if (child == 0) {
        // Giving up the rights cannot be undone within a process, which is why this happens in a
        // child.
        if (getuid() == 0 && setuid(65534) != 0)
            _exit(3);
        try {
            TolmiraSave::RequireReadableFiles();
        } catch (const std::runtime_error& error) {
            const std::string what = error.what();
            // The exit code tells the outcomes apart: 0 for the expected message, 1 for no error,
            // 2 for another message and 3 if the rights could not be dropped. _exit skips the
            // cleanup that belongs to the parent.
            _exit(what.find("Gems.tolmsave") != what.npos && what.find("Permission denied") != what.npos ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Must come before the bytes are compared, as an ordinary user could not read the file
    // otherwise.
    std::filesystem::permissions(File("Gems"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Bytes("Gems"), before);
}

TEST_F(SaveTest, AnAbsurdlyLongMapDoesNotHoldUpTheStart) {
    std::string json = R"({"Count":6,"ByNumber":{)";
    for (int key = 1; key < 90'000; ++key)
        json += fmt::format(R"("{}":0,)", key);
    Put("Kinds", json + R"("0":0}})");
    RestartAbruptly();
    EXPECT_EQ(*Kinds::Count, 6);
    // The map of 90,000 entries is given up as a whole, while Count, in the same file, is still
    // read.
    EXPECT_FALSE(Kinds::ByNumber->has_value());
}

TEST_F(SaveTest, AFullDiskLeavesTheOldFileWholeAndTheOtherClassesAreTried) {
    const std::string before = Bytes("Kinds");
    *Kinds::Count = Balance<Gems>() = 77;
    {
        // The text of Kinds is longer than 100 bytes. The file of Gems takes 51: 27 of text and 24
        // of framing. So one write fails and the next one succeeds.
        const FullDisk disk(100);
        Saves().SaveAll();
    }
    ExpectError("Can't save. NO SPACE!");
    ExpectError("Kinds.tolmsave");
    EXPECT_EQ(Bytes("Kinds"), before);
    EXPECT_THAT(Text("Gems"), HasSubstr("77"));
    // Drafts have names that start with a dot, and a failed write has to remove its own.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
        EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << "no draft is left";
}

TEST_F(SaveTest, FilesSavedAsideReadBackWholeAndAreWrittenBeforeAnyLaterSaveOrTheEnd) {
    std::string events;
    Saves().OnAllPreSavingEvent.Add([&] { events += "all "; });
    Saves().OnPreSavingEvent.Add([&] { events += "."; });
    *Kinds::Count = 41;
    Saves().SaveAllAside();
    // One dot for each of the four registered classes.
    EXPECT_EQ(events, "all ....") << "to whoever listens, it is a whole save";
    Saves().FinishWrites();
    EXPECT_THAT(Text("Kinds"), HasSubstr("\"Count\":41"));

    // A save that is asked for meanwhile waits, so that the files follow in the order of the passes.
    *Kinds::Count = 42;
    Saves().SaveAllAside();
    *Kinds::Count = 43;
    Saves().SaveAll();
    // Had the second save not waited, the write of 42 could land after that of 43. The backup with
    // 42 shows that both were written, and in order.
    EXPECT_THAT(Text("Kinds"), HasSubstr("\"Count\":43"));
    EXPECT_THAT(BinaryFileProxy().Load(TolmiraSave::GetBackupPath(File("Kinds"))).value_or(""),
                HasSubstr("\"Count\":42"));

    // The end of the application, by a quit or without one, waits for what is under way.
    *Kinds::Count = 44;
    Saves().SaveAllAside();
    RestartAbruptly();
    EXPECT_EQ(*Kinds::Count, 44);
    *Kinds::Count = 45;
    Saves().SaveAllAside();
    Restart();
    EXPECT_EQ(*Kinds::Count, 45);
}

TEST_F(SaveTest, AWriteAsideThatFailsIsReportedOnTheFrameLoopAndTriedAgainLater) {
    std::vector<std::string> errors;
    // Setting a null sink returns the current one, so the new sink can pass every message on to
    // it.
    const LogSink outer = SetLogSink(nullptr);
    SetLogSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
        outer(level, text);
    });
    const std::string before = Bytes("Kinds");
    *Kinds::Count = 77;
    {
        const FullDisk disk(100);
        Saves().SaveAllAside();
        EXPECT_TRUE(WaitUntil([&] {
            // The failure is reported from the frame loop, so frames have to run while waiting.
            // The size limit has to last until then, as the write may still be under way.
            Step();
            return !errors.empty();
        }));
    }
    // The sink refers to a local list, so it has to be gone before the test returns.
    SetLogSink(outer);
    ExpectError("Can't save. NO SPACE!");
    EXPECT_THAT(errors.front(), HasSubstr("Kinds.tolmsave"));
    EXPECT_EQ(Bytes("Kinds"), before);
    // The file is known to hold its old text, so the next save writes the new one.
    Saves().SaveAll();
    EXPECT_THAT(Text("Kinds"), HasSubstr("\"Count\":77"));
}

TEST_F(SaveTest, ADraftLeftByAKillDuringASaveIsGoneAtTheNextStart) {
    const std::string before = Bytes("Kinds");
    WriteFileAtomically(DataFolder() / ".draft-Ml1OzV", "{\"Count\":");
    RestartAbruptly();
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / ".draft-Ml1OzV"));
    // The draft is deleted and not taken over: the real file keeps its bytes.
    EXPECT_EQ(Bytes("Kinds"), before);
}

TEST_F(SaveTest, TheFirstLaunchMigratesAndOnlyANewerVersionUpdates) {
    const std::string current = fmt::format(R"({{"SaveVersion":"{}"}})", Version());
    EXPECT_TRUE(Saves().IsMigrationLaunch());
    // Every class is created before the first one migrates, so a migration can count on the others
    // being there.
    EXPECT_THAT(*calls, ElementsAre("Coins create", "Gems create", "Coins migrate", "Gems migrate"));
    EXPECT_EQ(Text(OwnName), current);

    // With this file gone, any save at the start would show by bringing it back.
    std::filesystem::remove(File("Kinds"));
    // A stored version that equals the current one or is newer than it calls no update and saves
    // nothing.
    for (const std::string& own : {current, R"({"SaveVersion":"999.0"})"s}) {
        Put(OwnName, own);
        RestartAbruptly();
        EXPECT_FALSE(Saves().IsMigrationLaunch());
        EXPECT_THAT(*calls, ElementsAre("Coins loaded", "Gems loaded", "Coins create", "Gems create"));
        EXPECT_EQ(Text("Kinds"), "missing") << "nothing is written";
    }

    // An older version calls the update hook after creation and then saves everything, which also
    // brings back the file of Kinds.
    Put(OwnName, R"({"SaveVersion":"0.0.1"})");
    RestartAbruptly();
    EXPECT_EQ(calls->back(), fmt::format("Gems 0.0.1 to {}", Version()));
    EXPECT_EQ(Text(OwnName), current);
    EXPECT_NE(Text("Kinds"), "missing");
}

TEST_F(SaveTest, LosingTheVersionsFileMigratesOnlyClassesWithNoFile) {
    Balance<Coins>() = 500;
    Saves().SaveAll();
    std::filesystem::remove(File(OwnName));
    std::filesystem::remove(File("Gems"));
    RestartAbruptly();
    EXPECT_FALSE(Saves().IsMigrationLaunch());
    // A class file that still exists shows that this is no first launch. Coins is loaded and keeps
    // its 500, and only Gems, which has no file, migrates.
    EXPECT_THAT(*calls, ElementsAre("Coins loaded", "Coins create", "Gems create", "Gems migrate"));
    EXPECT_THAT(Text("Coins"), HasSubstr("500"));
    EXPECT_NE(Text(OwnName), "missing");
}

TEST_F(SaveTest, PausingAnnouncesTheSaveAndResumingDoesNothing) {
    std::string events;
    Saves().OnExitSavingEvent.Add([&] { events += "exit "; });
    Saves().OnAllPreSavingEvent.Add([&] { events += "all "; });
    Saves().OnPreSavingEvent.Add([&] { events += "."; });
    App().SetPaused(true);
    App().SetPaused(false);
    EXPECT_EQ(events, "exit all ....");
}

class SoundValuesTest : public EngineTest {
protected:
    SoundValuesTest() {
        OnEveryStart([] {
            AddSaveClass<MainCurrencySaveData>();
            AddSaveClass<OwnTolmiraSaveData>("Tolmira.Save.OwnTolmiraSaveData");
            TolmiraSave::Instance();
        });
    }
};

TEST_F(SoundValuesTest, MoneyThatIsNoAmountIsLoggedAndMadeSound) {
    // NaN and infinity are no amounts, so Balance ends at -1. 1e308 is finite but too large, and
    // is brought to the largest amount with its sign kept. Only 187 passes unchanged, and all the
    // others must leave a warning.
    for (const auto& [stored, balance] : {std::pair{R"("NaN")", -1.0},
                                          {R"("Infinity")", -1.0},
                                          {"1e308", TolmiraSaveData::LargestAmount},
                                          {"-1e308", -TolmiraSaveData::LargestAmount},
                                          {"187", 187.0}}) {
        BinaryFileProxy().Save(fmt::format(R"({{"Balance":{}}})", stored),
                               DataFolder() / "MainCurrencySaveData.tolmsave");
        RestartAbruptly();
        EXPECT_EQ(TolmiraSave::Instance()->GetData<MainCurrencySaveData>()->Balance, balance) << stored;
        if (balance != 187)
            EXPECT_THAT(Warnings().back(), HasSubstr("Balance")) << stored;
    }
}

TEST(AppVersionTest, PartsCompareAsNumbers) {
    // Parts are compared as numbers, so 1.10 is above 1.9. Missing parts count as 0, and a version
    // with a suffix comes before the same one without it.
    for (const auto& [a, b, order] : {std::tuple{"1.2", "1.2.0", 0},
                                      {"1.10", "1.9", 1},
                                      {"2", "1.99.99", 1},
                                      {"1.2-beta", "1.2.0", -1},
                                      {"", "0", 0}})
        EXPECT_EQ(AppVersion(a).CompareTo(AppVersion(b)), order) << a << " " << b;
}

} // namespace
} // namespace framework
