/*
 * Checks how an enum attribute gets its list of texts: from a class's constants, from a named
 * function, or from given values. One small described class supplies the constants and functions
 * for the first two. Whenever there is nothing to list, the result is an unset optional and not an
 * empty list.
 */
#include "framework/settings/field_attributes.h"

#include <gmock/gmock.h>

namespace framework {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Calm, Level and Angry are usable constants, and Level shows that a number becomes text. Unnamed
// is null and Changing can be modified, so both are left out of the list.
struct Moods {
    static constexpr std::string_view Calm = "Calm";
    static constexpr int Level = 3;
    static constexpr const char* Unnamed = nullptr;
    static inline std::string Changing = "Changing";
    static constexpr std::string_view Angry = "Angry";

    // Not described below, so it is reachable only through Weather. Tests change it to alter that
    // function's answer.
    static inline std::vector<std::string> listed = {"Sunny", "Rainy"};
    static std::vector<std::string> Weather() { return listed; }
    static int Count() { return 2; }

    // Functions are described along with the data, since they are looked up by name. The constants
    // are expected in the order given here.
    BOOST_DESCRIBE_CLASS(Moods, (), (Calm, Level, Unnamed, Changing, Angry, Weather, Count), (), ())
};

TEST(FieldAttributesTest, AnEnumListsAClassesConstantsInOrderSkippingEmptyAndChangeableOnes) {
    EnumAttribute attribute = EnumAttribute::FromConstFields<Moods>();
    EXPECT_THAT(attribute.ListForEnum(), Optional(ElementsAre("Calm", "3", "Angry")));
    // With no function named, the constants are taken when the list is read.
    EXPECT_THAT(EnumAttribute::FromMethod<Moods>("").ListForEnum(), Optional(ElementsAre("Calm", "3", "Angry")));
}

TEST(FieldAttributesTest, AnEnumFromAFunctionAsksItAgainAtEachRead) {
    // The list is static and this test ends by clearing it, so it is filled again at the start.
    Moods::listed = {"Sunny", "Rainy"};
    EnumAttribute attribute = EnumAttribute::FromMethod<Moods>("Weather");
    EXPECT_THAT(attribute.ListForEnum(), Optional(ElementsAre("Sunny", "Rainy")));
    Moods::listed.push_back("Snowy");
    EXPECT_THAT(attribute.ListForEnum(), Optional(ElementsAre("Sunny", "Rainy", "Snowy")));
    // An empty answer, a function of another shape and an unknown name leave the list unset.
    Moods::listed.clear();
    EXPECT_EQ(attribute.ListForEnum(), std::nullopt);
    // Count exists but returns a number instead of a list of texts.
    EXPECT_EQ(EnumAttribute::FromMethod<Moods>("Count").ListForEnum(), std::nullopt);
    EXPECT_EQ(EnumAttribute::FromMethod<Moods>("Missing").ListForEnum(), std::nullopt);
}

TEST(FieldAttributesTest, AnEnumOfGivenValuesHoldsTheirTextsAndNoneLeavesItUnset) {
    // Numbers are turned into text: 1 and 20 become "1" and "20".
    EXPECT_THAT(EnumAttribute(std::vector{1, 20}).ListForEnum(), Optional(ElementsAre("1", "20")));
    EXPECT_THAT(EnumAttribute(std::vector<std::string>{"a", "b"}).ListForEnum(), Optional(ElementsAre("a", "b")));
    EXPECT_EQ(EnumAttribute(std::vector<std::string>{}).ListForEnum(), std::nullopt);
    EXPECT_EQ(EnumAttribute(std::vector<int>{}).ListForEnum(), std::nullopt);
}

} // namespace
} // namespace framework
