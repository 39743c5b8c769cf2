#pragma once

namespace app {

/// Tells the save system which classes it keeps.
void RegisterSaveClasses();

} // namespace app
