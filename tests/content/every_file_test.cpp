#include "support/game_test.h"

namespace engine {
namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EveryFileLoadsAndEveryTemplateCanBeInstantiated) {
    ASSERT_TRUE(Boot());
    // Many components expect an owner to set them up, so the copies stay inactive.
    const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
    shelf->SetActive(false);

    for (const std::string& path : Service<Content>().AllPaths()) {
        try {
            const Ref<Object> loaded = Service<Content>().Load(path);
            EXPECT_TRUE(loaded) << path;
            if (const Ref<SceneObject> original = loaded.As<SceneObject>())
                Instantiate(original, shelf);
        } catch (const std::exception& error) {
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
    EXPECT_GT(shelf->ChildCount(), 0);
}

} // namespace
} // namespace engine
