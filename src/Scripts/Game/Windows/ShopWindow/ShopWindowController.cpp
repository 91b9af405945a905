/*
 * Takes a click on an offer through to a purchase on the backend. OnProductClick lets the video's
 * product through once its ad calls back, and the others if the model shows enough coins. Buy
 * opens the pending panel and sends the request, and both answers end in EndPurchase, which asks
 * for the inventory, closes the panel and shows a toast. Changed balances reach the window through
 * EventUpdateData and UpdateHud.
 */
#include "Scripts/Game/Constants/SessionKeys.h"
#include "Scripts/Game/Managers/AnalyticsManager.h"
#include "Scripts/Game/Managers/ServerRequestManager.h"
#include "Scripts/Game/Managers/SessionManager.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/ServerSettings/PlayerProfile.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/NotificationPanel/Toast.h"
#include "Scripts/Game/Windows/ShopWindow/ShopWindowView.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Varnholt/DataHolder/DataHolderManager.h"
#include "Varnholt/MVC/WindowModuleController.h"

using namespace Engine;
using namespace Game::Managers;
using namespace Game::ServerSettings;
using namespace Varnholt::DataHolder;
using namespace Varnholt::MVC;
using Game::Constants::SessionKeys::kShowImportAds;
using Game::Windows::NotificationPanel::ShowToast;
using Varnholt::DIContainer::Service;

namespace Game::Windows::ShopWindow {

/// The backend charges and grants. The shop changes no balance itself, and reads them all again afterwards.
class ShopWindowController : public WindowModuleController<ShopWindowView, WindowId> {
public:
    ShopWindowController() : WindowModuleController(WindowId::ShopWindow) {}

    void Subscribe(ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        // The model has to be complete before Target->Model hands it to the view.
        SetModel();
        Target->EventOnCloseClick.Add(this, &ShopWindowController::OnCloseClick);
        Target->EventOnProductClick.Add(this, &ShopWindowController::OnProductClick);
        Target->Model(_model);
        _dataHolderManager.EventUpdateData.Add(this, &ShopWindowController::UpdateHud);
    }

    void UnSubscribe() override {
        WindowModuleController::UnSubscribe();
        Target->EventOnCloseClick.RemoveAll(this);
        Target->EventOnProductClick.RemoveAll(this);
        // The data holder is a shared service, so a handler left on it would be called for updates
        // after the window has closed.
        _dataHolderManager.EventUpdateData.RemoveAll(this);
    }

private:
    void SetModel() {
        _model = std::make_shared<ShopWindowModel>();
        // Without this setting in the session the state is false.
        _model->InteractableAdsState = _sessionManager.GetSessionSetting(kShowImportAds, false);
        // The coin prices are text for display, but OnProductClick also parses them, so each must
        // start with a number that fits an int. They decide only what is shown and checked here;
        // the charge is the backend's.
        _model->ProductPrices = {{kVideoProductId, ""}, {"energy_pack_1", "500"}, {"energy_pack_2", "2000"}};
        ReadBalances(*_dataHolderManager.GetData<PlayerProfile>());
    }

    void ReadBalances(const PlayerProfile& profile) {
        // These are the balances last read, and OnProductClick compares the coins with the price.
        _model->CoinsText = profile.CoinsAmount;
        _model->EnergyText = profile.EnergyAmount;
    }

    void UpdateHud(const std::shared_ptr<BaseData>& data) {
        // The event passes the base type, so the cast gives null for data of another kind, and
        // such an update is ignored.
        if (const auto profile = std::dynamic_pointer_cast<PlayerProfile>(data)) {
            ReadBalances(*profile);
            Target->UpdateHudText();
        }
    }

    void OnProductClick(const std::string& productId) {
        _analyticsManager.SetEvent("shop_item_click_" + productId);
        if (productId == kVideoProductId) {
            // The purchase waits for the ad's callback, which may come after this call has
            // returned. The lambda therefore uses the constant and not productId, a reference that
            // may no longer be valid by then. Guarded ties the callback to the controller's
            // lifetime.
            ServiceLocator::Instance()->ShowRewardedAd(Guarded(GetLifetime(), [this] { Buy(kVideoProductId); }));
        } else if (_model->CoinsText < std::stoi(_model->ProductPrices.at(productId))) {
            // With 499 coins energy_pack_1 at 500 ends here, while exactly 500 is enough to buy
            // it. An id without a price makes at() throw before this point.
            ShowToast(ScriptLocalization::not_enough_coins());
        } else {
            Buy(productId);
        }
    }

    void Buy(const std::string& productId) {
        // The id is captured by copy, because the answer may arrive after the caller's string is
        // gone.
        const auto onBought = [this, productId](const auto&) {
            if (productId == kVideoProductId) {
                // The video's offer is used up only by a successful purchase; after a failure the
                // session setting stays as it was.
                _sessionManager.SetSessionSetting(kShowImportAds, false);
            }
            EndPurchase(ScriptLocalization::purchase_successful());
        };
        const auto onFailed = [this](const auto&) { EndPurchase(Localization::Translate("shop_purchase_failed")); };

        // The panel opens before the request goes out, so even an immediate answer finds it there
        // to close.
        _windowManager.OpenPanel(WindowId::PendingPanel);
        _serverRequestManager.CallExecuteCloudFunction(CloudScriptFunction::ByProductHandler,
                                                       Guarded(GetLifetime(), onBought), ProductPurchaseData{productId},
                                                       Guarded(GetLifetime(), onFailed));
    }

    void EndPurchase(const std::string& message) {
        // Also after a failure: a refusal means that the balances shown are stale, and a lost answer may hide a sale.
        _serverRequestManager.GetUserInventory();
        _windowManager.ClosePanelById(WindowId::PendingPanel);
        ShowToast(message);
    }

    void OnCloseClick() { _windowManager.CloseWindowById(Id); }

    DataHolderManager& _dataHolderManager = Service<DataHolderManager>();
    WindowManager& _windowManager = Service<WindowManager>();
    ServerRequestManager& _serverRequestManager = Service<ServerRequestManager>();
    SessionManager& _sessionManager = Service<SessionManager>();
    AnalyticsManager& _analyticsManager = Service<AnalyticsManager>();
    // Made anew at each opening, and changed by UpdateHud while the window is open.
    std::shared_ptr<ShopWindowModel> _model;
};

static const bool kRegistered = RegisterController<ShopWindowController>();

} // namespace Game::Windows::ShopWindow
