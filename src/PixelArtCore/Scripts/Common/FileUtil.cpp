/*
 * Stores records as JSON text under the persistent data folder. Asynchronous reads and writes take
 * turns on the Files queue, while parsing runs as a separate job. The blocking calls drain that
 * queue first and then touch the disk on the calling thread, so they see the effect of earlier
 * writes. A missing file yields null, whereas a malformed one throws.
 */
#include "PixelArtCore/Scripts/Common/FileUtil.h"

#include "Engine/Application.h"
#include "Engine/Files.h"
#include "Engine/Jobs.h"
#include "Engine/Log.h"
#include "Engine/Scenes.h"
#include "Engine/WebRequest.h"

#include <future>

using namespace Engine;
using namespace PixelArtCore::Data;

namespace PixelArtCore::Common::FileUtil {

namespace {

void WriteFile(const std::string& path, std::string_view bytes) {
    // The folder is all that precedes the last slash, a/b for a/b/Meta.json, so the path must
    // contain one.
    Files::CreateDirectory(path.substr(0, path.rfind('/')));
    Files::Write(path, bytes);
}

std::optional<std::string> ReadFile(const std::string& path) {
    return Files::Exists(path) ? std::optional(Files::Read(path)) : std::nullopt;
}

template <class Record>
std::shared_ptr<Record> ParseFile(const std::string& path, const std::optional<std::string>& text) {
    try {
        return text ? std::make_shared<Record>(RecordJson::Parse<Record>(*text)) : nullptr;
    } catch (const std::exception& error) {
        // The parser's message alone would not tell which of many records is broken.
        throw std::runtime_error(path + ": " + error.what());
    }
}

// Turns a failed load into a logged exception and a null record. The callback runs outside the try
// block, so its own exceptions are not taken for load failures.
template <class Record>
Task<> Deliver(Future<std::shared_ptr<Record>> loading, std::function<void(std::shared_ptr<Record>)> onLoaded) {
    std::shared_ptr<Record> record;
    try {
        record = co_await loading;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    onLoaded(record);
}

} // namespace

std::string GetDirectoryPath(std::string_view directory) {
    return Files::Combine(Application::PersistentDataPath(), directory);
}

std::string GetFullPath(std::string_view directory, std::string_view fileName, std::string_view extension) {
    return Files::Combine(GetDirectoryPath(directory), fileName).append(extension);
}

// encode runs later on a worker, so it must own what it captures, as the record copy in WriteAsync
// does.
Future<> WriteFileAsync(std::string path, std::function<std::string()> encode) {
    return Jobs::Run([path = std::move(path), encode = std::move(encode)] { WriteFile(path, encode()); },
                     Jobs::Queue::Files);
}

template <class Record>
Future<std::shared_ptr<Record>> LoadDataAsync(std::string_view directory, std::string_view fileName) {
    // Only the read waits its turn behind the writes. Parsing takes far longer, so it goes to the pool.
    const std::string path = GetFullPath(directory, fileName);
    // A packaged_task cannot be copied. Behind a shared pointer, the lambda that runs it can.
    const auto read =
        std::make_shared<std::packaged_task<std::optional<std::string>()>>([path] { return ReadFile(path); });
    // A shared future can be copied into the parsing lambda and read there through a const get. It
    // also carries an exception from the read over to the parser.
    const auto text = read->get_future().share();
    Jobs::Enqueue(Jobs::Queue::Files, [read] { (*read)(); });
    // This job blocks in text.get() until the queued read has run.
    return Jobs::Run([path, text] { return ParseFile<Record>(path, text.get()); });
}

template <class Record>
void LoadData(std::string_view directory, std::string_view fileName,
              std::function<void(std::shared_ptr<Record>)> onLoaded) {
    Scenes::Run(Deliver(LoadDataAsync<Record>(directory, fileName), std::move(onLoaded)));
}

Task<std::shared_ptr<Texture>> LoadTexture(int patternId, ImageTypes type) {
    const auto request = WebRequest::GetTexture("file://" + PatternFolder::PicturePath(patternId, type));
    if (co_await request.Completion() != WebRequest::Result::Success) {
        Log::Warning(request.GetUrl() + " could not be loaded: " + request.GetError());
        co_return nullptr;
    }
    // Point filtering keeps the pixels hard-edged when the picture is enlarged.
    request.GetContent()->SetFilterMode(FilterMode::Point);
    co_return request.GetContent();
}

void WriteText(std::string_view text, std::string_view directory, std::string_view fileName) {
    // Without the drain, an older queued write to the same file could land after this one and
    // replace the newer text.
    Jobs::Drain(Jobs::Queue::Files);
    WriteFile(GetFullPath(directory, fileName), text);
}

template <class Record>
std::shared_ptr<Record> Load(std::string_view directory, std::string_view fileName, bool fromResources) {
    Jobs::Drain(Jobs::Queue::Files);
    const std::string folder(directory);
    const std::string path = GetFullPath(fromResources ? Application::SharedDataPath(folder) : folder, fileName);
    return ParseFile<Record>(path, ReadFile(path));
}

void RemoveFile(std::string_view directory, std::string_view fileName) {
    // A write still waiting in the queue would bring the file back after its deletion.
    Jobs::Drain(Jobs::Queue::Files);
    Files::Delete(GetFullPath(directory, fileName));
}

// The template bodies are visible only in this source file, so each record type used elsewhere
// must be instantiated here, or linking fails.
template Future<std::shared_ptr<PatternMeta>> LoadDataAsync(std::string_view, std::string_view);
template Future<std::shared_ptr<PatternData>> LoadDataAsync(std::string_view, std::string_view);
template Future<std::shared_ptr<ProgressData>> LoadDataAsync(std::string_view, std::string_view);

template void LoadData(std::string_view, std::string_view, std::function<void(std::shared_ptr<PatternMeta>)>);
template void LoadData(std::string_view, std::string_view, std::function<void(std::shared_ptr<PatternData>)>);
template void LoadData(std::string_view, std::string_view, std::function<void(std::shared_ptr<ProgressData>)>);

template std::shared_ptr<PatternMeta> Load(std::string_view, std::string_view, bool);
template std::shared_ptr<PatternData> Load(std::string_view, std::string_view, bool);
template std::shared_ptr<ProgressData> Load(std::string_view, std::string_view, bool);

} // namespace PixelArtCore::Common::FileUtil
