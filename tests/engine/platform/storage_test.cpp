/*
 * Checks what is kept on disk: whole-file reads and atomic writes, the clearing of unfinished
 * ones, the preferences and the legacy store. The file tests work in the fixture's data folder,
 * and a restart makes the preferences load from it again. Throughout, a missing value is an
 * ordinary answer, while a failure throws or leaves a warning.
 */
#include <sys/stat.h>

#include "engine/platform/installation.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

using StorageTest = EngineTest;

TEST_F(StorageTest, ReadingTellsMissingFromUnreadable) {
    // Neither folder exists yet, so the first write has to make both.
    const fs::path file = DataFolder() / "new/folder/file";
    EXPECT_EQ(TryReadFile(file), std::nullopt);

    // The length is given because a plain literal would end at the zero byte. The longer text goes
    // in first so that a tail left over from it would show.
    const std::string bytes("a\0b", 3);
    WriteFileAtomically(file, "a longer, older text");
    WriteFileAtomically(file, bytes);
    // The limit is inclusive: 3 bytes pass at 3 and throw at 2.
    EXPECT_EQ(TryReadFile(file, 3), bytes);
    EXPECT_THROW(TryReadFile(file, 2), std::system_error);
    EXPECT_THROW(TryReadFile(DataFolder()), std::system_error);

    // Opening a pipe that has no writer normally blocks, so the reader must refuse it without
    // waiting.
    ASSERT_EQ(mkfifo((DataFolder() / "pipe").c_str(), 0600), 0);
    EXPECT_THROW(TryReadFile(DataFolder() / "pipe"), std::system_error);
}

TEST_F(StorageTest, AFileThatHoldsTheBytesAlreadyIsNotReplaced) {
    const fs::path file = DataFolder() / "file";
    // A new file put in the old one's place has another inode, so an equal inode shows that the
    // write was skipped.
    const auto inode = [&] {
        struct stat status = {};
        EXPECT_EQ(stat(file.c_str(), &status), 0);
        return status.st_ino;
    };
    WriteFileAtomically(file, "same");
    const auto first = inode();
    WriteFileAtomically(file, "same");
    EXPECT_EQ(inode(), first);
    // One letter differs at the same length, so comparing sizes would not be enough.
    WriteFileAtomically(file, "sane");
    EXPECT_EQ(TryReadFile(file), "sane");
    EXPECT_NE(inode(), first);
}

TEST_F(StorageTest, AFailedWriteLeavesNothingBehind) {
    fs::create_directory(DataFolder() / "taken");
    EXPECT_THROW(WriteFileAtomically(DataFolder() / "taken", "text"), std::system_error);
    // The one entry is the folder itself; a draft left beside it would make two.
    EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder()), {}), 1);
}

TEST_F(StorageTest, OnlyTheLeftoversOfWritesAreCleared) {
    // A leftover starts with the whole prefix and has six letters or digits after it; "longer1"
    // has seven.
    const std::vector<std::string> leftovers{".draft-a1B2c3", ".probe-Zz9900"},
        kept{".draft-longer1", ".draft-", "x.draft-a1B2c3", "draft-a1B2c3", "file"};
    for (const std::string& name : leftovers)
        WriteFileAtomically(DataFolder() / name, "half");
    for (const std::string& name : kept)
        WriteFileAtomically(DataFolder() / name, "kept");
    // Six letters follow the prefix here too, so only being a folder spares it.
    fs::create_directory(DataFolder() / ".draft-folder");

    RemoveUnfinishedWrites(DataFolder());
    for (const std::string& name : leftovers)
        EXPECT_FALSE(fs::exists(DataFolder() / name)) << name;
    for (const std::string& name : kept)
        EXPECT_EQ(TryReadFile(DataFolder() / name), "kept") << name;
    EXPECT_TRUE(fs::is_directory(DataFolder() / ".draft-folder"));
    RemoveUnfinishedWrites(DataFolder() / "missing");
}

TEST_F(StorageTest, PreferencesOutlastACrash) {
    // Nothing asks for a save before the crash, so setting the value must be enough to keep it.
    // The quotes in the key must survive the file's own quoting.
    Service<Preferences>().SetInt("Odd \"key\"", -3);
    RestartAbruptly();
    EXPECT_EQ(Service<Preferences>().GetInt("Odd \"key\"", 7), -3);
    EXPECT_EQ(Service<Preferences>().GetInt("Other", 7), 7);
}

TEST_F(StorageTest, DamagedPreferencesCountAsEmpty) {
    // The last number is 2^32 + 1, which would pass for 1 if it were cut to 32 bits.
    for (const char* text : {"", "{\"A\": 1", "[1]", "{\"A\": \"1\"}", "{\"A\": 4294967297}"}) {
        WriteFileAtomically(DataFolder() / "preferences.json", text);
        Restart();
        EXPECT_EQ(Service<Preferences>().GetInt("A", 7), 7) << text;
    }
    EXPECT_EQ(Warnings().size(), 5u);
}

TEST_F(StorageTest, TheLegacyStoreTellsMissingFromWrongTypeFromFailure) {
    EXPECT_EQ(LegacyStore().Read<int>("coins"), std::nullopt);

    TestLegacyStore().Put("coins", 7, "Money");
    const LegacyStore& store = Service<LegacyStore>();
    EXPECT_EQ(store.Read<int>("coins", "Money"), 7);
    EXPECT_EQ(store.Read<int>("coins"), std::nullopt);
    EXPECT_THROW(store.Read<double>("coins", "Money"), LegacyTypeError);
    TestLegacyStore().isBroken = true;
    // A working store answers nullopt for this key, as above, so the throw shows that a failure is
    // not taken for a missing key.
    EXPECT_THAT([&] { store.Read<int>("coins"); }, ThrowsMessage<std::runtime_error>(HasSubstr("broken")));
}

} // namespace
} // namespace engine
