/*
 * Puts text on the Android clipboard, replacing what was there.
 */
#pragma once

#include <string>

namespace Varnholt::Clipboard::ClipboardHelper {

void CopyToClipboard(const std::string& text);

} // namespace Varnholt::Clipboard::ClipboardHelper
