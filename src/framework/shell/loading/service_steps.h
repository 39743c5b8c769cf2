// Start-up steps that bring up the core singletons and the outside services.
#pragma once

#include "framework/shell/loading/game_initialize_entity_base.h"

namespace framework {

class AdvertisementManagerConfig;

/// Applies the CommonGameConfig and creates the core singletons, the save system first.
class CommonStartGameInitializeEntity : public GameInitializeEntityBase {
    Task Load() override;

    BOOST_DESCRIBE_CLASS(CommonStartGameInitializeEntity, (GameInitializeEntityBase), (), (), ())
};

/// Waits for as long as the player takes to confirm.
class KorrinConsentFlowInitializeEntity : public GameInitializeEntityBase {
    Task Load() override;

    Latch _checkTask;

    BOOST_DESCRIBE_CLASS(KorrinConsentFlowInitializeEntity, (GameInitializeEntityBase), (), (), ())
};

class OnlineServicesGameInitializeEntity : public GameInitializeEntityBase {
    Task Load() override;

    BOOST_DESCRIBE_CLASS(OnlineServicesGameInitializeEntity, (GameInitializeEntityBase), (), (), ())
};

class AdvertisementGameInitializeEntity : public GameInitializeEntityBase {
    Task Load() override;

    /// Takes the place of the one in the registry.
    Ref<AdvertisementManagerConfig> _config;

    BOOST_DESCRIBE_CLASS(AdvertisementGameInitializeEntity, (GameInitializeEntityBase), (), (), (_config))
};

/// Creates analytics and purchases.
class PostAdvertisementGameInitializeEntity : public GameInitializeEntityBase {
    Task Load() override;

    BOOST_DESCRIBE_CLASS(PostAdvertisementGameInitializeEntity, (GameInitializeEntityBase), (), (), ())
};

/// Connects to the store, without waiting for it.
class InitializePurchasingGameInitializeEntity : public GameInitializeEntityBase {
    Task Load() override;

    BOOST_DESCRIBE_CLASS(InitializePurchasingGameInitializeEntity, (GameInitializeEntityBase), (), (), ())
};

/// Only takes time.
class DummyGameInitializeEntity : public GameInitializeEntityBase {
    Task Load() override;

    /// In milliseconds.
    int _dummyDelay = -1;

    BOOST_DESCRIBE_CLASS(DummyGameInitializeEntity, (GameInitializeEntityBase), (), (), (_dummyDelay))
};

} // namespace framework
