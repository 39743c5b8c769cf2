// The example kind of skin.
#pragma once

#include "framework/economy/skins/skin_looks.h"
#include "framework/economy/skins/skins_resources.h"

namespace framework {

class ExampleSkinResourceHandler : public SkinsResourcesHandler<ExampleSkinResourceHandler> {
protected:
    SkinsResourcesSaveData& SaveDataImpl() override;
    std::string Prefix() const override { return "example"; }
};

using ExampleSkinRewardBase = SkinRewardSOBase<ExampleSkinResourceHandler, RendererSkinInfo>;

class ExampleSkinReward : public ExampleSkinRewardBase {
public:
    /// The kind has one skin type, whatever the asset says.
    std::string SkinType() override { return SkinTypes::Default; }

    BOOST_DESCRIBE_CLASS(ExampleSkinReward, (ExampleSkinRewardBase), (), (), ())
};

extern template class SkinsResourcesHandler<ExampleSkinResourceHandler>;

} // namespace framework
