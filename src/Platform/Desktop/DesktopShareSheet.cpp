/*
 * Shows a sheet with a picture, a text and a link, from which the player can copy everything or
 * save the picture. Open makes the screen, Show fills it, and the buttons start Copy or SaveAs.
 * Both lead to Confirm, which notes the result Shared, shows a message and closes the sheet after
 * a pause. Finish reports _result to the callback of Open, and that is NotShared until something
 * was copied or saved.
 */
#include "Platform/Desktop/DesktopShareSheet.h"

#include "Engine/Files.h"
#include "Engine/Format.h"
#include "Engine/Jobs.h"
#include "Engine/Localization.h"
#include "Engine/Log.h"
#include "Engine/Qt/Items.h"
#include "Engine/Wait.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Platform/Desktop/PictureFiles.h"
#include "Platform/Desktop/SceneOverlay.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <filesystem>

using namespace Engine;

namespace Platform::Desktop {

class ShareSheetScreen : public SceneOverlay {
public:
    Event<ShareSheet::Result> EventClosed;

    // Has to follow the opening at once, because Copy and SaveAs work on _content and _outside,
    // and _outside is null until then. It is kept as a pointer and must outlive the screen.
    void Show(ShareSheet::Content content, Outside& outside) {
        _content = std::move(content);
        _outside = &outside;
        _picture.SetSprite(_content.Picture);
        GetObject().Set("hasPicture", _content.Picture != nullptr);
        _text.SetText(_content.Text);
        _link.SetText(_content.Url);
    }

private:
    /// Long enough to read what was done before the sheet goes.
    static constexpr double kConfirmationSeconds = 1.2;

    void Bind(Fields& fields) override {
        fields.Get("picture", _picture);
        fields.Get("text", _text);
        fields.Get("link", _link);
        fields.Get("status", _status);
        fields.Get("copyButton", _copyButton);
        fields.Get("saveButton", _saveButton);
        fields.Get("closeButton", _closeButton);
        _copyButton.OnClick().Add(this, &ShareSheetScreen::Copy);
        _saveButton.OnClick().Add(this, [this] { StartRoutine(SaveAs()); });
        _closeButton.OnClick().Add(this, &ShareSheetScreen::Finish);
    }

    void Copy() {
        auto clip = std::make_unique<QMimeData>();
        const bool hasBoth = !_content.Text.empty() && !_content.Url.empty();
        // The blank goes in only between two parts: "Look" and "there" give "Look there", while an
        // empty text gives "there" alone.
        clip->setText(QString::fromStdString(_content.Text + (hasBoth ? " " : "") + _content.Url));
        if (_content.Picture) {
            clip->setImageData(ToImage(_content.Picture));
        }
        // The clipboard becomes the owner of the data, hence the release.
        QGuiApplication::clipboard()->setMimeData(clip.release());
        StartRoutine(Confirm(Localization::Translate("share_sheet_copied")));
    }

    Task<> SaveAs() {
        // Locked before the dialog opens, so that no second copy or save starts while this one
        // waits. The close button stays usable.
        SetBusy(true);
        const std::string path = co_await ChooseFile();
        // The player cancelled, so the sheet stays open for another try.
        if (path.empty()) {
            SetBusy(false);
            co_return;
        }
        // An exception from the writing job comes out of the co_await. It unlocks the buttons for
        // another try, while success leaves them locked until Confirm closes the sheet. The
        // message names the saved path and not the chosen one, as a taken name gets a number.
        try {
            const std::filesystem::path saved = co_await WritePicture(path);
            StartRoutine(Confirm(Format(Localization::Translate("share_sheet_saved"), saved.filename().string())));
        } catch (const std::exception& error) {
            Log::Warning(error.what());
            ShowStatus(Localization::Translate("share_sheet_save_failed"), true);
            SetBusy(false);
        }
    }

    // Turns the callback into something that SaveAs can await. The callback holds the future and
    // not the screen, so an answer that comes after the sheet has gone touches nothing of it.
    // Posting makes the future resolve on the main thread, in a turn of its own.
    Future<std::string> ChooseFile() const {
        Future<std::string> chosen;
        _outside->ChooseFileToSave(
            Localization::Translate("share_sheet_save_title"),
            Files::Combine(_outside->PicturesFolder(), _content.PictureFileName),
            [chosen](const std::string& path) { MainThread::Post([chosen, path] { chosen.Resolve(path); }); });
        return chosen;
    }

    Future<std::string> WritePicture(const std::string& path) const {
        const Texture& picture = *_content.Picture;
        // The pixels are copied before the job starts, so that the encoding on the other thread
        // does not depend on a texture that the scene may drop meanwhile. The path is captured by
        // value for the same reason.
        const auto copy = std::make_shared<Texture>(picture.GetWidth(), picture.GetHeight(), picture.GetPixels());
        return Jobs::Run([copy, path] { return WriteNewPicture(path, copy->EncodeToPng()); }, Jobs::Queue::Files);
    }

    Task<> Confirm(std::string message) {
        // Set before the pause, so that a player who closes the sheet early is still reported as
        // having shared. The Finish after the pause then finds the sheet closed and does nothing.
        _result = ShareSheet::Result::Shared;
        SetBusy(true);
        ShowStatus(message, false);
        co_await Delay(kConfirmationSeconds);
        Finish();
    }

    void ShowStatus(const std::string& message, bool isFailure) const {
        _status.SetText(message);
        GetObject().Set("failed", isFailure);
    }

    void SetBusy(bool busy) const {
        _copyButton.SetInteractable(!busy);
        _saveButton.SetInteractable(!busy);
    }

    void Finish() {
        if (IsOpen()) {
            Close();
            EventClosed(_result);
        }
    }

    Image _picture;
    Text _text;
    Text _link;
    Text _status;
    Button _copyButton;
    Button _saveButton;
    Button _closeButton;
    ShareSheet::Content _content;
    Outside* _outside = nullptr;
    ShareSheet::Result _result = ShareSheet::Result::NotShared;
};

static const bool kRegistered = RegisterComponent<ShareSheetScreen>("ShareSheetScreen");

void DesktopShareSheet::Open(Content content, std::function<void(Result)> onClosed) {
    if (_screen && _screen->IsOpen()) {
        onClosed(Result::NotShared);
        return;
    }
    _screen = SceneOverlay::Open<ShareSheetScreen>("ShareSheet");
    _screen->Show(std::move(content), _outside);
    // Only Finish raises this event. When the scene goes first, SceneOverlay closes the sheet
    // without it and onClosed is not called.
    _screen->EventClosed.Add(this, std::move(onClosed));
}

} // namespace Platform::Desktop
