/*
 * Connects the window of a finished pattern to the gallery and to sharing. Subscribe builds the
 * model from the window's data, hands it to the view and listens to three buttons. Back closes the
 * window and runs the caller's callback; save and share each ask the view for a new picture and go
 * on only once it arrives.
 */
#include "Scripts/Game/Common/AppAddresses.h"
#include "Scripts/Game/Managers/WindowManager.h"
#include "Scripts/Game/Windows/NotificationPanel/Toast.h"
#include "Scripts/Game/Windows/PatternCompleteWindow/PatternCompleteWindowData.h"
#include "Scripts/Game/Windows/PatternCompleteWindow/PatternCompleteWindowView.h"
#include "Scripts/Localization/ScriptLocalization.h"
#include "Varnholt/ImportExportGallery/NativeGalleryManager.h"
#include "Varnholt/MVC/WindowModuleController.h"
#include "Varnholt/Share/ShareManager.h"

using namespace Engine;
using namespace Varnholt::MVC;
using Varnholt::DIContainer::Service;
using Varnholt::ImportExportGallery::NativeGalleryManager;
using Varnholt::Share::ShareManager;

namespace Game::Windows::PatternCompleteWindow {

/// Shows a finished pattern, and saves or shares its picture.
class PatternCompleteWindowController
    : public WindowModuleController<PatternCompleteWindowView, PatternCompleteWindowData, WindowId> {
public:
    PatternCompleteWindowController() : WindowModuleController(WindowId::PatternCompleteWindow) {}

    void Subscribe(ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        _model = std::make_shared<PatternCompleteWindowModel>();
        SetModel();
        Target->Model(_model);
        Target->EventOnBackClick.Add(this, &PatternCompleteWindowController::Close);
        Target->EventOnSaveClick.Add(this, &PatternCompleteWindowController::SaveImage);
        Target->EventOnShareClick.Add(this, &PatternCompleteWindowController::ShareImage);
    }

    void UnSubscribe() override {
        // The base goes first here too, so the lines below rely on Target still being set after it
        // returns.
        WindowModuleController::UnSubscribe();
        Target->EventOnBackClick.RemoveAll(this);
        Target->EventOnSaveClick.RemoveAll(this);
        Target->EventOnShareClick.RemoveAll(this);
    }

private:
    static constexpr char kAlbum[] = "Patterns";

    // The data is read without a null check, so the window has to be opened with a
    // PatternCompleteWindowData.
    void SetModel() {
        _model->GameData = Data()->GameData;
        _model->IsGame = Data()->IsGame;
    }

    void Close() {
        // The data is fetched first because it is needed after the window is closed. The callback
        // runs last, so whatever it opens comes after the call that closes this window.
        const auto data = Data();
        _windowManager.CloseWindowById(Id);
        if (data->CloseCallback) {
            data->CloseCallback();
        }
    }

    void SaveImage() {
        Target->TakeScreenshot([this](const std::shared_ptr<Texture>& picture) {
            const std::string name = "Pattern_" + Localization::ShortTime(Clock::ToLocal(Clock::Now()));
            // Only a success is announced; a failed save shows nothing here.
            _nativeGalleryManager.SaveImage(*picture, kAlbum, name, [](bool success, const std::string&) {
                if (success) {
                    NotificationPanel::ShowToast(ScriptLocalization::saved_to_gallery());
                }
            });
        });
    }

    void ShareImage() {
        // The picture is taken by value so that it can be moved on to the share manager.
        Target->TakeScreenshot([this](std::shared_ptr<Texture> picture) {
            _shareManager.ShareImage(std::move(picture), ScriptLocalization::share_text(),
                                     Game::Constants::AppConstants::kGooglePlayShareUrl());
        });
    }

    Managers::WindowManager& _windowManager = Service<Managers::WindowManager>();
    NativeGalleryManager& _nativeGalleryManager = Service<NativeGalleryManager>();
    ShareManager& _shareManager = Service<ShareManager>();
    std::shared_ptr<PatternCompleteWindowModel> _model;
};

static const bool kRegistered = RegisterController<PatternCompleteWindowController>();

} // namespace Game::Windows::PatternCompleteWindow
