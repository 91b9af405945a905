#include "Scripts/Game/Windows/BooksWindow/BookIconItem.h"

using namespace Engine;

namespace Game::Windows::BooksWindow {

static const bool kRegistered = RegisterComponent<BookIconItem>("BookIconItem");

Event<int> BookIconItem::EventOnClick;

Task<> BookIconItem::Load() {
    // Before the picture, because the cell can be tapped, and so bought, while that loads.
    UpdatePriceTag();
    co_await LoadPicture();
    const Progress progress = co_await LoadProgress();
    _preview.SetActive(progress != Progress::Complete);
}

} // namespace Game::Windows::BooksWindow
