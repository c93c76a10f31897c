#pragma once

// Eleven a side in a stadium, or three a side on the street ground.
enum gamemode { CLASSIC = 0, STREET = 1 };
