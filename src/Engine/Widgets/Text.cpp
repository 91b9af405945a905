/*
 * Writes plain or tagged text to a label item. Tagged text is read from the front: a helper that
 * recognises a prefix removes it from the view, and the matching HTML is appended until the view
 * is empty. Brackets and ampersands outside the known tags are escaped.
 */
#include "Engine/Widgets/Text.h"

#include "Engine/Format.h"

#include <charconv>

namespace Engine {
namespace {

// The values of a Text item's textFormat.
constexpr int kPlainText = 0;
constexpr int kRichText = 1;

bool Consume(std::string_view& text, std::string_view prefix) {
    const bool matches = text.starts_with(prefix);
    if (matches) {
        text.remove_prefix(prefix.size());
    }
    return matches;
}

// Advances the caller's view only when the whole tag parses. A broken tag, such as one without
// digits, stays in place and its opening bracket is then escaped as ordinary text.
std::optional<int> ConsumeSizeTag(std::string_view& text) {
    std::string_view rest = text;
    if (!Consume(rest, "<size=")) {
        return {};
    }
    int size = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), size);
    rest.remove_prefix(end - rest.data());
    if (error != std::errc() || !Consume(rest, ">")) {
        return {};
    }
    text = rest;
    return size;
}

std::string ToHtml(std::string_view text) {
    std::string html;
    while (!text.empty()) {
        if (const auto size = ConsumeSizeTag(text)) {
            html += Format("<span style=\"font-size:{0}px\">", *size);
        } else if (Consume(text, "</size>")) {
            html += "</span>";
        } else if (Consume(text, "<sprite index='0'>")) {
            html += "🪙";
        } else if (Consume(text, "<")) {
            html += "&lt;";
        } else if (Consume(text, "&")) {
            html += "&amp;";
        } else if (Consume(text, "\n")) {
            html += "<br>";
        } else {
            html += text.front();
            text.remove_prefix(1);
        }
    }
    return html;
}

} // namespace

void Text::SetText(const std::string& text) const {
    // The format goes first, so that the new text is never read as markup.
    Set("textFormat", kPlainText);
    Set("text", text);
}

void Text::SetTaggedText(std::string_view text) const {
    // The text goes first, so that an earlier plain text is never read as markup.
    Set("text", ToHtml(text));
    Set("textFormat", kRichText);
}

} // namespace Engine
