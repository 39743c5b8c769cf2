/*
 * Instantiates the handler template for example skins once, and takes their state from the shared
 * save.
 */
#include "framework/economy/skins/example_skin.h"

#include "framework/save/tolmira_save.h"

namespace framework {

template class SkinsResourcesHandler<ExampleSkinResourceHandler>;

SkinsResourcesSaveData& ExampleSkinResourceHandler::SaveDataImpl() {
    return *TolmiraSave::Instance()->GetData<ExampleSkinSaveData>();
}

} // namespace framework
