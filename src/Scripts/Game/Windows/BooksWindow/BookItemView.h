#pragma once

#include "Engine/Widgets/Text.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/PatternCell.h"

namespace Game::Windows::BooksWindow {

struct BookItemData {
    int BookId = 0;
    /// The pattern on the cover.
    int PreviewId = 0;
    /// A localization term.
    std::string Name;
    int OwnedCount = 0;
};

/// A closed book: its cover picture, its name and how many of its patterns the player owns.
class BookItemView : public LobbyWingowNew::PatternCell {
public:
    /// Raised by every cell, with its book's id.
    static Engine::Event<int> EventOnClick;

    void SetItemData(const BookItemData& data);

private:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Load() override;
    void OnButtonClick() override { EventOnClick(_boolId); }

    Engine::Text _nameText;
    Engine::Text _progressText;
    Engine::Image _binding;
    std::vector<Engine::Color> _bindingColors;
    /// The book's id.
    int _boolId = 0;
};

} // namespace Game::Windows::BooksWindow
