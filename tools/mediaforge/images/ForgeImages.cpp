#include "Forge.h"

namespace forge {

// Placeholder until this generator is written.
bool forgeImages(const std::string&) { return true; }

} // namespace forge
