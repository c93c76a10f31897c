#include "Forge.h"

namespace forge {

// Placeholder until this generator is written.
bool forgePlayer(const std::string&) { return true; }

} // namespace forge
