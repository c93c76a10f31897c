#include "Forge.h"

namespace forge {

// Placeholder until this generator is written.
bool forgeFont(const std::string&) { return true; }

} // namespace forge
