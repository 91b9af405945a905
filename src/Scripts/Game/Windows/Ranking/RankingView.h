/*
 * Runs a window that ends its waiting in one of two ways. With a model, SetModel shows the
 * content, fills the player's separate row if there is an entry for it, and starts the list, which
 * then asks OnGetItemByIndex for its rows. Without one, ShowFailure shows the message. Both go
 * through ReplaceSpinnerWith, and both kinds of row are filled by the derived class's FillRow.
 */
#pragma once

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/RecyclingList.h"
#include "Scripts/Game/Common/Spinner.h"
#include "Scripts/Game/ServerSettings/Avatar.h"
#include "Scripts/Game/ServiceLocator.h"
#include "Scripts/Game/Windows/Ranking/RankingModel.h"
#include "Varnholt/MVC/ModuleView.h"

#include <algorithm>

namespace Game::Windows {

/// What the tourney and the leaderboard share: a spinner, and then either a list of TItem rows with the player's own
/// row below it, or the message that the ranking could not be read.
template <std::derived_from<RankingModel> TModel, class TItem>
class RankingView : public Varnholt::MVC::ModuleView<TModel> {
public:
    Engine::Event<> EventOnCloseClick;

    void ShowFailure() { ReplaceSpinnerWith(_failure); }

protected:
    void Bind(Engine::Fields& fields) override {
        fields.Get("loopList", _loopList);
        fields.Get("closeButton", _closeButton);
        fields.Get("pendingIcon", _pendingIcon);
        fields.Get("content", _content);
        fields.Get("failure", _failure);
        fields.Get("itemPlayer", _itemPlayer);
        fields.Get("avatars", _avatars);
    }

    void SetModel() override {
        const RankingModel& model = *this->_model;
        ReplaceSpinnerWith(_content);
        if (model.PlayerLeaderboardEntry) {
            _itemPlayer->GetObject().SetActive(true);
            FillRow(*_itemPlayer, *model.PlayerLeaderboardEntry);
        }

        const auto& entries = model.Leaderboard;
        // The list is given only a count and a callback. The callback reads the entries from the
        // model when a row is wanted, so the count and the model have to stay in step.
        _loopList->Init(static_cast<int>(entries.size()), [this](auto&, int index) { return OnGetItemByIndex(index); });
        // Brings the player's own row into view: for the eighth entry the index is 7. A player who
        // is not in the list causes no move.
        if (const auto own = std::ranges::find_if(entries, IsPlayer); own != entries.end()) {
            _loopList->MoveTo(static_cast<int>(own - entries.begin()));
        }
    }

    // Serves the list's rows and the separate row alike, so it has to set everything that can
    // differ between two entries.
    virtual void FillRow(TItem& row, const Backend::LeaderboardEntry& entry) const = 0;

    static bool IsPlayer(const Backend::LeaderboardEntry& entry) {
        return entry.PlayerId == ServiceLocator::Instance()->UserId;
    }

    // The id is an index into the bound avatars, and one outside them makes at() throw
    // std::out_of_range.
    const Engine::Sprite& AvatarOf(const Backend::LeaderboardEntry& entry) const {
        return _avatars.at(ServerSettings::ParseAvatarId(entry.Avatar));
    }

private:
    void Awake() override {
        _closeButton.OnClick().Add(this, [this] { EventOnCloseClick(); });
    }

    void OnEnable() override {
        // An icon that is not active at this moment gets no spinner.
        if (_pendingIcon.IsActive()) {
            Common::Spinner::Start(_pendingIcon);
        }
    }

    void ReplaceSpinnerWith(const Engine::Object& outcome) {
        Common::Spinner::Stop(_pendingIcon);
        outcome.SetActive(true);
    }

    Engine::Object OnGetItemByIndex(int index) {
        const auto& entries = this->_model->Leaderboard;
        // With three entries, indices 0 to 2 get a row, while -1 and 3 get an empty object.
        // std::ssize is signed, so a negative index compares as expected.
        if (index < 0 || index >= std::ssize(entries)) {
            return {};
        }
        const Engine::Object row = _loopList->TakeCell("Item");
        FillRow(*row.GetComponent<TItem>(), entries[index]);
        return row;
    }

    Engine::Ref<Engine::RecyclingList> _loopList;
    Engine::Button _closeButton;
    Engine::Object _pendingIcon;
    Engine::Object _content;
    Engine::Object _failure;
    Engine::Ref<TItem> _itemPlayer;
    std::vector<Engine::Sprite> _avatars;
};

} // namespace Game::Windows
