#pragma once

#include "Engine/Component.h"
#include "Engine/Widgets/Image.h"

namespace Game::Windows::LobbyWingowNew {

/// What every tappable cell that stands for a pattern shares: the press, and the loading of picture and progress.
/// It sits on a Tappable. A template leaves out the parts that its kind of cell never shows.
class PatternCell : public Engine::Component {
public:
    /// Once for each cell object.
    virtual void Init();

    /// Blanks the cell and loads it anew. Whatever it was still waiting for is dropped.
    void SetItemData(int patternId);

    int GetPatternId() const { return _patternId; }

protected:
    enum class Progress { NotStarted, Started, Complete, Unreadable };

    void Bind(Engine::Fields& fields) override;

    /// Fills the blank cell from the steps below.
    virtual Engine::Task<> Load() = 0;
    virtual void OnButtonClick() = 0;
    virtual void OnPointerDown();
    virtual void OnPointerUp();

    /// Puts the picture into _preview, which it leaves hidden. Without a picture the loading text stays.
    Engine::Task<> LoadPicture();

    /// Shows the thumbnail of a started pattern, and the badge of a complete one.
    Engine::Task<Progress> LoadProgress();

    Engine::Object _bg;
    Engine::Image _preview;
    Engine::Image _imgProgress;
    Engine::Object _completeObject;
    Engine::Object _loadingText;
    int _patternId = 0;

private:
    /// Not a routine: a load must go on while its page is hidden.
    Engine::TaskScope _load;
};

} // namespace Game::Windows::LobbyWingowNew
