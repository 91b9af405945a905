#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/RecyclingList.h"
#include "Varnholt/MVC/Model.h"
#include "Varnholt/MVC/ModuleView.h"

namespace Game::Windows::LobbyWingowNew {

class NavigationComponent;
class TopNavigationView;

struct TopNavigationItemModel : Varnholt::MVC::Model {
    /// The index of the category's page.
    int Id = 0;
    /// A localization term.
    std::string Text;
    Engine::Ref<Engine::RecyclingList> PageList;
    Engine::Ref<LobbyWingowNew::NavigationComponent> NavigationComponent;
};

/// The tab of one category.
class TopNavigationItemView : public Varnholt::MVC::ModuleView<TopNavigationItemModel> {
public:
    const Engine::Object& ItemRect() const { return GetObject(); }

    /// With the id of the category that is shown now.
    void UpdateModel(int activeId) const;

private:
    void Bind(Engine::Fields& fields) override;
    void SetModel() override;
    void OnButtonClick();

    Engine::Button _button;
    Engine::Ref<TopNavigationView> _topNavigationView;
};

} // namespace Game::Windows::LobbyWingowNew
