#pragma once
// Chunk ids of the 3DS format: the ones the media forge writes and the
// game's model check reads, kept in one table so that the two agree.
#include <cstdint>

namespace grallow::media::chunks3ds {

enum : std::uint16_t {
    kMain = 0x4D4D,
    kVersion = 0x0002,
    kEditor = 0x3D3D,
    kMeshVersion = 0x3D3E,
    kMasterScale = 0x0100,
    kColourFloat = 0x0010,
    kColour24 = 0x0011,
    kPercent = 0x0030,
    kPercentFloat = 0x0031,
    kMaterial = 0xAFFF,
    kMatName = 0xA000,
    kMatAmbient = 0xA010,
    kMatDiffuse = 0xA020,
    kMatSpecular = 0xA030,
    kMatShininess = 0xA040,
    kMatTwoSided = 0xA081,
    kMatWire = 0xA085,
    kMatShading = 0xA100,
    kMatTexture = 0xA200,
    kMatOpacity = 0xA210,
    kMapFile = 0xA300,
    kMapTiling = 0xA351,
    kNamedObject = 0x4000,
    kTriangles = 0x4100,
    kPoints = 0x4110,
    kPointFlags = 0x4111,
    kFaces = 0x4120,
    kFaceMaterial = 0x4130,
    kUvs = 0x4140,
    kSmoothing = 0x4150,
    kObjectMatrix = 0x4160,
    kMeshColour = 0x4165,
    kKeyframer = 0xB000,
    kKeyHeader = 0xB00A,
    kKeySegment = 0xB008,
    kKeyTime = 0xB009,
    kNodeId = 0xB030,
    kNodeHeader = 0xB010,
    kNodeDummyName = 0xB011,
    kNodePivot = 0xB013,
    kNodeBox = 0xB014,
    kNodeMorphSmooth = 0xB015,
    kTrackFirst = 0xB020, // position, rotation, scale, field of view, roll,
    kTrackLast = 0xB029,  // colour, morph, hot spot, fall off, hide
};

} // namespace grallow::media::chunks3ds
