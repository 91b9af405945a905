/*
 * Goes through the Java bridge: the text is wrapped in a plain-text ClipData, which then becomes
 * the primary clip.
 */
#include "Varnholt/Clipboard/ClipboardHelper.h"

#include "Platform/JavaBridge.h"

using namespace Platform;

namespace Varnholt::Clipboard::ClipboardHelper {

void CopyToClipboard(const std::string& text) {
    JavaBridge& bridge = JavaBridge::Current();
    const JavaValue clip = bridge.FindClass("android.content.ClipData")->Call("newPlainText", {"Copied Text", text});
    const JavaValue clipboard = bridge.CurrentActivity()->Call("getSystemService", {"clipboard"});
    // std::get throws if the call returned no object.
    std::get<JavaRef>(clipboard)->Call("setPrimaryClip", {clip});
}

} // namespace Varnholt::Clipboard::ClipboardHelper
