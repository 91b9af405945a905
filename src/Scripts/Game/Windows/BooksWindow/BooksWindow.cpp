/*
 * Joins the two pages of the books window to their data. The controller copies the books from the
 * data holder into the model, and the view hands them to the list page and keeps them by id. A tap
 * on a book looks it up, swaps the pages and passes its patterns to the content page; the close
 * button swaps them back.
 */
#include "Engine/Localization.h"
#include "Scripts/Game/Windows/BooksWindow/BookIconItem.h"
#include "Scripts/Game/Windows/BooksWindow/BookPageItem.h"
#include "Scripts/Game/Windows/PaidPatterns/PaidPatternsController.h"
#include "Scripts/Game/Windows/PaidPatterns/PaidPatternsView.h"

using namespace Engine;
using namespace Game::ServerSettings;
using namespace Game::Windows::PaidPatterns;

/// Sells patterns in themed sets. One page lists the books, the other the patterns of the open one.
namespace Game::Windows::BooksWindow {

struct BooksWindowModel : PaidPatternsModel {
    std::vector<Book> Books;
};

class BooksWindowView : public PaidPatternsView<BooksWindowModel> {
    void Bind(Fields& fields) override {
        PaidPatternsView::Bind(fields);
        fields.Get("buttonCloseContent", _buttonCloseContent);
        fields.Get("bookPageItem", _bookPageItem);
        fields.Get("bookContentItem", _bookContentItem);
        fields.Get("content", _content);
        fields.Get("bookTopName", _bookTopName);
    }

    void SetModel() override {
        PaidPatternsView::SetModel();
        BookItemView::EventOnClick.Add(this, &BooksWindowView::OnBookClick);
        _buttonCloseContent.OnClick().Add(this, &BooksWindowView::CloseContent);
        for (const Book& book : _model->Books) {
            // If two books share an id, emplace keeps the first.
            _patterns.emplace(book.Id, book);
        }

        InitPage(*_bookPageItem);
        InitPage(*_bookContentItem);
        _bookPageItem->SetData(_model->Books);
        // The empty list is not idle: SetData also picks the kind of cell, which SetPatterns
        // relies on.
        _bookContentItem->SetData({});
    }

    void OnBookClick(int bookId) {
        // Throws for an unknown id, but the ids come from cells built from the same books.
        const Book& book = _patterns.at(bookId);
        _bookPageItem->GetObject().SetActive(false);
        _content.SetActive(true);
        _bookTopName.SetText(Localization::Translate(book.Name));
        _bookContentItem->SetPatterns(book.ImageIds);
    }

    // Only switches what is visible. The content page keeps its patterns until another book
    // replaces them.
    void CloseContent() {
        _bookPageItem->GetObject().SetActive(true);
        _content.SetActive(false);
    }

    Button _buttonCloseContent;
    Ref<BookPageItem> _bookPageItem;
    Ref<BookPageItem> _bookContentItem;
    Object _content;
    Text _bookTopName;
    /// By book id.
    std::map<int, Book> _patterns;
};

class BooksWindowController : public PaidPatternsController<BooksWindowView, BookIconItem> {
public:
    BooksWindowController() : PaidPatternsController(WindowId::BooksWindow) {}

private:
    void SetModel(BooksWindowModel& model) override {
        PaidPatternsController::SetModel(model);
        // A missing or faulty document leaves an empty record, and the window then lists no books.
        model.Books = _dataHolderManager.GetData<BooksList>()->Books;
    }
};

// The controller is registered only if registering the view has returned true.
static const bool kRegistered =
    RegisterComponent<BooksWindowView>("BooksWindowView") && Varnholt::MVC::RegisterController<BooksWindowController>();

} // namespace Game::Windows::BooksWindow
