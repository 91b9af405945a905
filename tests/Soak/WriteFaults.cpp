#include "Soak/WriteFaults.h"

#include "Engine/Files.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>

namespace Soak::WriteFaults {
namespace {

std::mutex mutex;
std::string failing;
std::vector<std::string> written;

} // namespace

void FailFile(std::string name) {
    const std::scoped_lock lock(mutex);
    failing = std::move(name);
}

std::vector<std::string> Written() {
    const std::scoped_lock lock(mutex);
    return written;
}

} // namespace Soak::WriteFaults

// The game's libraries reach Engine::Files::Write through the dynamic linker, which finds this definition in the
// program before the engine's own. So the game is left as it ships, and only this program sees the faults.
void Engine::Files::Write(const std::string& file, std::string_view bytes) {
    using namespace Soak::WriteFaults;
    using Real = void (*)(const std::string&, std::string_view);
    static const auto real = reinterpret_cast<Real>(
        dlsym(RTLD_NEXT, "_ZN6Engine5Files5WriteERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEESt17basic_"
                         "string_viewIcS4_E"));
    if (!real) {
        throw std::logic_error("The engine's Files::Write is not where this program expects it");
    }
    {
        const std::scoped_lock lock(mutex);
        written.push_back(file);
        if (!failing.empty() && file.ends_with(failing)) {
            throw std::runtime_error("Cannot write " + file + ": No space left on device");
        }
    }
    real(file, bytes);
}
