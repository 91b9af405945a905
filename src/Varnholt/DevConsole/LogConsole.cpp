#include "Engine/Component.h"
#include "Engine/Log.h"
#include "Engine/Widgets/Text.h"

#include <deque>

using namespace Engine;

namespace Varnholt::DevConsole {

/// Keeps the latest log lines, and shows them in its field "text" while its object is on.
class LogConsole : public Component {
    static constexpr std::size_t kMaxLines = 100;

    void Bind(Fields& fields) override { fields.Get("text", _text); }
    void Awake() override { Log::OnLine().Add(this, &LogConsole::OnLine); }

    // Once a frame and not once a line: laying the text out is the dear part.
    void LateUpdate() override {
        if (!std::exchange(_hasNewLines, false)) {
            return;
        }
        std::string all;
        for (const std::string& line : _lines) {
            all += all.empty() ? line : '\n' + line;
        }
        _text.SetText(all);
    }

    void OnLine(Log::Level level, const std::string& line) {
        const char* mark = level == Log::Level::Information ? "· " : level == Log::Level::Warning ? "⚠️ " : "⛔ ";
        _lines.push_back(mark + Log::WithoutTags(line));
        if (_lines.size() > kMaxLines) {
            _lines.pop_front();
        }
        _hasNewLines = true;
    }

    Text _text;
    std::deque<std::string> _lines;
    bool _hasNewLines = false;
};

static const bool kRegistered = RegisterComponent<LogConsole>("LogConsole");

} // namespace Varnholt::DevConsole
