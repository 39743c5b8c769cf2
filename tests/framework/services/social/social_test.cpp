/*
 * Checks which address the social manager opens for each kind of link, and when it warns. The
 * fixture replaces the shipped configuration, and one table of cases runs through the same
 * manager.
 */
#include "framework/services/services_test.h"
#include "framework/services/social/social_manager.h"

namespace framework {
namespace {

class SocialTest : public ServicesTest {
protected:
    SocialTest() {
        // Covers three situations: Facebook has an empty link, Instagram is listed twice, and
        // Twitter is left out.
        UseConfig("Social", R"({"class": "SocialConfig", "socialUrls": [
            {"urlType": "Facebook", "urlConfig": {"class": "UrlConfig", "link": ""}},
            {"urlType": "Instagram", "urlConfig": {"class": "UrlConfig", "link": "https://example.org/first"}},
            {"urlType": "Instagram", "urlConfig": {"class": "UrlConfig", "link": "https://example.org/second"}}]})");
    }
};

TEST_F(SocialTest, AKindOpensItsFirstLinkAndAnEmptyOrMissingLinkOpensNothing) {
    struct Case {
        SocialUrlType type;
        std::vector<std::string> opened;
        size_t warnings;
    };
    const std::vector<Case> cases{
        {SocialUrlType::Instagram, {"https://example.org/first"}, 0},
        {SocialUrlType::Facebook, {}, 0},
        {SocialUrlType::Twitter, {}, 1},
    };
    for (const Case& test : cases) {
        TestDevice().openedUrls.clear();
        // Warnings pile up over the cases, so each case counts only those added since this point.
        const size_t warnings = Warnings().size();
        SocialManager::Instance()->OpenUrl(test.type);
        EXPECT_EQ(TestDevice().openedUrls, test.opened) << EnumName(test.type);
        EXPECT_EQ(Warnings().size() - warnings, test.warnings) << EnumName(test.type);
    }
    // Stops the test before `back` is called on an empty list. Twitter is the last case, so its
    // warning is the last one.
    ASSERT_FALSE(Warnings().empty());
    EXPECT_THAT(Warnings().back(), HasSubstr("SocialManager: there is no link for Twitter"));
}

} // namespace
} // namespace framework
