#pragma once

#include "framework/levels/common_create_level_info.h"

namespace framework {

/// Fills the debug menu with the entries that any game has. A game derives from it to add its own.
class MarketingBuilder : public Component {
public:
    /// Before and after a level is asked for through "Choose level".
    Event<> OnDebugLevelSelected, OnDebugLevelCreated;

protected:
    void WhenStarted() override;
    virtual void InstanceOnOnLevelCreated(Ref<CommonLevel> /*level*/) {}
    virtual void InstanceOnOnLevelDisposed(Ref<CommonLevel> /*level*/) {}
    virtual void CreateDebugLevel(CommonCreateLevelInfo request);

private:
    void FollowLevels();
    void AddLevelEntry();
    void ChooseLevel(const std::string& name);

    BOOST_DESCRIBE_CLASS(MarketingBuilder, (Component), (), (), ())
};

} // namespace framework
