#pragma once

#include "Scripts/Game/Windows/BooksWindow/BookItemView.h"
#include "Scripts/Game/Windows/LobbyNewWindow/Navigation/Main/LobbyPageItem.h"

namespace Game::Windows::BooksWindow {

/// The grid of all books or, when its template sets isContent, of one book's patterns.
class BookPageItem : public LobbyWingowNew::LobbyPageItem {
public:
    /// Lists the books by ascending OrderId. The content page is given none.
    void SetData(std::vector<ServerSettings::Book> books);

    /// For the content page. The scroll position stays.
    void SetPatterns(std::vector<int> patternIds);

private:
    void Bind(Engine::Fields& fields) override;
    Engine::Object OnGetItemByRowColumn(Engine::RecyclingGrid& grid, int itemIndex, int row, int column) override;

    template <class Cell, class Data>
    Engine::Object ShowCell(const std::vector<Data>& items, int index);

    bool _isContent = false;
    std::string _itemName;
    std::vector<BookItemData> _books;
    std::vector<int> _bookPatterns;
};

} // namespace Game::Windows::BooksWindow
