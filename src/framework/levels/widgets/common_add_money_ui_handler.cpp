/*
 * Spawns a pooled number for each amount that the shown screen's money controller reports, from
 * Initialize until Hide.
 */
#include "framework/levels/widgets/common_add_money_ui_handler.h"

#include "framework/pool/default_pool.h"
#include "framework/ui/screens/screen_infos.h"
#include "framework/ui/widgets/animated_number_info_ui_element.h"

namespace framework {

void CommonAddMoneyUiHandler::Initialize(const ShowInfoPtr& info) {
    // Drops the source of an earlier show, so its amounts no longer spawn numbers here.
    UnsubscribeAll();
    // A null info, or one without this interface, casts to null and leaves the handler
    // unsubscribed.
    if (const auto* source = dynamic_cast<const ICommonAddMoneyUiShowInfo*>(info.get()))
        source->AddMoneyController()->OnMoneyAdd.Add(this, &CommonAddMoneyUiHandler::ShowAmount);
}

void CommonAddMoneyUiHandler::ShowAmount(std::string valueText, Color color) {
    const auto number = PoolUtils::GetFromPool(_animatedNumberPrefab, _spawnIncomePoint);
    number->SetupForTransform(_spawnIncomePoint);
    number->Initialize(std::move(valueText), color);
}

} // namespace framework
