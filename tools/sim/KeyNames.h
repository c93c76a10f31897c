#pragma once
// Engine key names (KEY_KEY_S, KEY_LEFT, KEY_F12, ...) for simulator scripts.
#include <irrlicht.h>

#include <optional>
#include <string>

namespace sim {

std::optional<irr::EKEY_CODE> keyByName(const std::string& name);

} // namespace sim
