/*
 * The controller takes the framework's calls and has its view write them, after the object's name,
 * to one journal that all probes share. Data given to a window supplies the model's text and a
 * callback. The journal and the count of created controllers last as long as the process, so they
 * carry over between tests unless something resets them.
 */
#pragma once

#include "Engine/Widgets/Button.h"
#include "Varnholt/MVC/ModuleView.h"
#include "Varnholt/MVC/WindowModuleController.h"

/// Screens for testing the window framework. They note what happens to them; their templates are in tests/Templates.
namespace Support {

enum class Probe { Home, Other, FirstPopup, SecondPopup, ClearPopup, ClosingPopup, HudPanel, OverlayPanel, Missing };

inline std::string ToString(Probe id) {
    // Keep these in the order of the enum, whose values index them: FirstPopup is 2 and gives
    // "ProbeFirstPopup".
    static const char* const kNames[] = {"Home",         "Other",    "FirstPopup",   "SecondPopup", "ClearPopup",
                                         "ClosingPopup", "HudPanel", "OverlayPanel", "Missing"};
    return std::string("Probe") + kNames[static_cast<int>(id)];
}

struct ProbeData : Varnholt::MVC::WindowData {
    explicit ProbeData(std::string text, std::function<void()> onSubscribe = {})
        : Text(std::move(text)), OnSubscribe(std::move(onSubscribe)) {}

    std::string Text;
    std::function<void()> OnSubscribe;
};

struct ProbeModel : Varnholt::MVC::Model {
    std::string Text;
};

/// Lines such as "ProbeHome tap", oldest first.
inline std::vector<std::string> probeJournal;

class ProbeView : public Varnholt::MVC::ModuleView<ProbeModel> {
public:
    void Note(const std::string& what) const { probeJournal.push_back(GetObject().GetName() + " " + what); }

private:
    void Bind(Engine::Fields& fields) override { fields.Get("button", _button); }
    void Awake() override {
        _button.OnClick().Add(this, [this] { Note("tap"); });
    }
    void SetModel() override { Note("model " + _model->Text); }

    Engine::Button _button;
};

class ProbeController : public Varnholt::MVC::WindowModuleController<ProbeView, ProbeData, Probe> {
public:
    static inline int Created = 0;

    ProbeController() : WindowModuleController(Probe::Home) { ++Created; }

    void Subscribe(Varnholt::MVC::ModuleComponent& view) override {
        WindowModuleController::Subscribe(view);
        // Without data the text is "none", which keeps that case apart from an empty text.
        Target->Model(std::make_shared<ProbeModel>(ProbeModel{.Text = Data() ? Data()->Text : "none"}));
        // Runs last, so the callback finds the view with its model already handed over.
        if (Data() && Data()->OnSubscribe) {
            Data()->OnSubscribe();
        }
    }

    void UnSubscribe() override {
        WindowModuleController::UnSubscribe();
        Target->Note("unsubscribe");
    }

    void Dispose() override { Target->Note("dispose"); }
    void ShowStart() override { Target->Note("show"); }
    void HideStart() override { Target->Note("hide"); }
};

// Registration happens during static initialisation, and once only, however many files include
// this header.
inline const bool kProbeRegistered =
    Engine::RegisterComponent<ProbeView>("ProbeView") && Varnholt::MVC::RegisterController<ProbeController>();

} // namespace Support
