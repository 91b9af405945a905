#pragma once

#include "Scripts/Game/Windows/PaidPatterns/PaidPatternCell.h"

namespace Game::Windows::BooksWindow {

/// A pattern of the open book.
class BookIconItem : public PaidPatterns::PaidPatternCell {
public:
    /// Raised by every cell, with its pattern's id.
    static Engine::Event<int> EventOnClick;

private:
    Engine::Task<> Load() override;
    void OnButtonClick() override { EventOnClick(_patternId); }
};

} // namespace Game::Windows::BooksWindow
