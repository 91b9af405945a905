/*
 * Fills a book's cell from its BookItemData and reports a tap through an event shared by all such
 * cells. The picture comes from the base class, which is given the cover's pattern id.
 */
#include "Scripts/Game/Windows/BooksWindow/BookItemView.h"

#include "Engine/Format.h"
#include "Engine/Localization.h"

using namespace Engine;

namespace Game::Windows::BooksWindow {

static const bool kRegistered = RegisterComponent<BookItemView>("BookItemView");

Event<int> BookItemView::EventOnClick;

void BookItemView::Bind(Fields& fields) {
    PatternCell::Bind(fields);
    fields.Get("nameText", _nameText);
    fields.Get("progressText", _progressText);
    fields.Get("binding", _binding);
    fields.Get("bindingColors", _bindingColors);
}

void BookItemView::SetItemData(const BookItemData& data) {
    _boolId = data.BookId;
    _nameText.SetText(Localization::Translate(data.Name));
    _progressText.SetText(Format("{0}/8", data.OwnedCount));
    // The colours repeat: with five of them, book 7 gets the one at index 2. The list must not be
    // empty.
    _binding.SetColor(_bindingColors[static_cast<std::size_t>(data.BookId) % _bindingColors.size()]);
    PatternCell::SetItemData(data.PreviewId);
}

Task<> BookItemView::Load() {
    co_await LoadPicture();
    _preview.SetActive(true);
}

} // namespace Game::Windows::BooksWindow
