// The object that starts the example scene.
#pragma once

#include "framework/runtime/singleton.h"

namespace framework {

/// Opens the hub as soon as its object is made, and shows the examples that the hub's two bound buttons lead to.
class MonetizationController : public SingletonMonoBehaviour<MonetizationController> {
public:
    /// The class names of the two examples, which are there only once they are listed with the screens.
    static constexpr std::string_view IdleScreenName = "IdleMainExampleUi";
    static constexpr std::string_view ChestRoomScreenName = "ExampleChestRoomScreen";

    void Initialize() override;

    void ShowIdleScreen();
    void ShowChestRoom();

protected:
    void WhenCreated() override;

    BOOST_DESCRIBE_CLASS(MonetizationController, (SingletonMonoBehaviour<MonetizationController>), (), (), ())
};

} // namespace framework
