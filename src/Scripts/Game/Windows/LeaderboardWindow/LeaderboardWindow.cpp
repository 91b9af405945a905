/*
 * Fills the ranking window from a ranking fetched for the patterns-completed statistic. The
 * controller copies the entries into a model and hands it to the view, which fills one row for
 * each entry through FillRow. The shared ranking base classes do the rest, and this code adds the
 * medals.
 */
#include "Scripts/Game/Windows/Ranking/RankingController.h"
#include "Scripts/Game/Windows/Ranking/RankingItemView.h"
#include "Scripts/Game/Windows/Ranking/RankingView.h"

using namespace Engine;

/// The all-time ranking by patterns completed.
namespace Game::Windows::LeaderboardWindow {

struct LeaderboardWindowModel : RankingModel {};

/// A row in which a medal stands for each of the first places.
class LeaderboardItemView : public RankingItemView {
public:
    // Places count from zero. With three medal objects, place 0 shows the first medal and no
    // number, while place 3 shows its number and no medal.
    void SetData(int place, int score, const Sprite& avatar, const std::string& playerName, bool isActive) {
        ShowEntry(place, score, avatar, playerName, isActive);
        _placeText.SetActive(place >= std::ssize(_placeObjects));
        // Goes through all the medals, not just the matching one, so a row filled again for
        // another place loses its old medal.
        for (int medal = 0; medal < std::ssize(_placeObjects); ++medal) {
            _placeObjects[medal].SetActive(medal == place);
        }
    }

private:
    void Bind(Fields& fields) override {
        RankingItemView::Bind(fields);
        fields.Get("placeObjects", _placeObjects);
    }

    std::vector<Object> _placeObjects;
};

class LeaderboardWindowView : public RankingView<LeaderboardWindowModel, LeaderboardItemView> {
    void FillRow(LeaderboardItemView& row, const Backend::LeaderboardEntry& entry) const override {
        row.SetData(entry.Position, entry.Value, AvatarOf(entry), entry.DisplayName, IsPlayer(entry));
    }
};

class LeaderboardWindowController : public RankingController<LeaderboardWindowView> {
public:
    LeaderboardWindowController()
        : RankingController(WindowId::LeaderboardWindow, ServerSettings::kPatternsCompletedStatistic) {}

private:
    // Builds a new model for each ranking, so nothing from an earlier one remains in it.
    void SetModel(const Managers::Ranking& ranking) override {
        const auto model = std::make_shared<LeaderboardWindowModel>();
        model->Leaderboard = ranking.Entries;
        model->PlayerLeaderboardEntry = ranking.PlayerEntry;
        Target->Model(model);
    }
};

static const bool kRegistered = RegisterComponent<LeaderboardItemView>("LeaderboardItemView") &&
                                RegisterComponent<LeaderboardWindowView>("LeaderboardWindowView") &&
                                Varnholt::MVC::RegisterController<LeaderboardWindowController>();

} // namespace Game::Windows::LeaderboardWindow
