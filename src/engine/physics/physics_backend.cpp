/*
 * Loads the physics module and looks up its entry by name. Module remembers the entry under a
 * lock, so later calls return the same pointer, while OpenModule loads anew at each call and
 * records nothing.
 */
#include "engine/physics/physics_backend.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>

#include "engine/platform/installation.h"

namespace engine::physics_backend {

namespace {

std::mutex Lock;
MakeWorldFunction Opened = nullptr;
int Openings = 0;

} // namespace

MakeWorldFunction OpenModule(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / ModuleFileName;
    // The module stays loaded for as long as the program runs: worlds come and go with applications.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // dlerror clears its message when read, so it is read once and kept; it may be null.
        const char* reason = dlerror();
        throw std::runtime_error("cannot load the physics module " + file.string() + ": " +
                                 (reason ? reason : "unknown error"));
    }
    auto* make = reinterpret_cast<MakeWorldFunction>(dlsym(module, MakeWorldSymbol));
    if (!make) {
        dlclose(module);
        throw std::runtime_error("the physics module " + file.string() + " has no " + MakeWorldSymbol);
    }
    return make;
}

MakeWorldFunction Module() {
    const std::scoped_lock lock(Lock);
    if (!Opened) {
        // If this throws, Opened stays null and the count unchanged, so the next call tries again.
        Opened = OpenModule(ExecutableFolder());
        ++Openings;
    }
    return Opened;
}

int ModuleOpenings() {
    const std::scoped_lock lock(Lock);
    return Openings;
}

} // namespace engine::physics_backend
