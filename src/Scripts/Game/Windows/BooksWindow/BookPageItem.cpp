/*
 * Feeds a recycling grid with either books or patterns. The setters store the items and tell the
 * grid their number; the grid then asks for cells by index, and ShowCell fills one of the kind
 * that suits the page.
 */
#include "Scripts/Game/Windows/BooksWindow/BookPageItem.h"

#include "Scripts/Game/Windows/BooksWindow/BookIconItem.h"

#include <algorithm>

using namespace Engine;
using Game::ServerSettings::Book;

namespace Game::Windows::BooksWindow {

static const bool kRegistered = RegisterComponent<BookPageItem>("BookPageItem");

void BookPageItem::Bind(Fields& fields) {
    LobbyPageItem::Bind(fields);
    fields.GetOptional("isContent", _isContent);
}

void BookPageItem::SetData(std::vector<Book> books) {
    // Chosen here for both kinds of page, so the content page needs a call to SetData before
    // SetPatterns.
    _itemName = _isContent ? "BookIconItem" : "BookItem";

    // Books with the same OrderId keep the order in which they were given.
    std::ranges::stable_sort(books, {}, &Book::OrderId);
    _books.clear();
    for (const Book& book : books) {
        const auto ownedCount = static_cast<int>(std::ranges::count_if(book.ImageIds, PaidPatterns::IsOwned));
        _books.push_back({book.Id, book.PreviewId, book.Name, ownedCount});
    }
    _grid->SetCount(static_cast<int>(_books.size()));
}

void BookPageItem::SetPatterns(std::vector<int> patternIds) {
    _bookPatterns = std::move(patternIds);
    _grid->SetCount(static_cast<int>(_bookPatterns.size()));
}

template <class Cell, class Data>
Object BookPageItem::ShowCell(const std::vector<Data>& items, int index) {
    // An index past the end gets an empty object: with seven items, index 7 shows nothing.
    if (index < 0 || index >= std::ssize(items)) {
        return {};
    }
    Cell& cell = TakeCell<Cell>(_itemName);
    cell.SetItemData(items[index]);
    return cell.GetObject();
}

Object BookPageItem::OnGetItemByRowColumn(RecyclingGrid&, int itemIndex, int, int) {
    return _isContent ? ShowCell<BookIconItem>(_bookPatterns, itemIndex) : ShowCell<BookItemView>(_books, itemIndex);
}

} // namespace Game::Windows::BooksWindow
