#pragma once
// The marker structure of a JPEG file, walked against its length.  The
// engine's JPEG reader never asks for more data once its buffer runs dry, so
// a segment that runs past the end, or entropy data that the end cuts off
// before the end marker, makes it read beyond the file.
#include "media/Bytes.h"
#include "media/Problem.h"

namespace grallow::media {

// Nothing when every segment fits, the image has a frame the engine reads
// (kind, size, components) and a scan, and the data end with the
// end-of-image marker.
Problem jpegStructureProblem(const Bytes& b);

} // namespace grallow::media
