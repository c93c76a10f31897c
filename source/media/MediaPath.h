#pragma once
// Where the media files are.  The game loads them from "../../media/" seen
// from the working directory; started from elsewhere (a file manager, a
// shell through PATH, another folder) it looks beside its own executable,
// in the same layout.
#include <string>
#include <vector>

namespace grallow {

// Files every media folder holds.  A folder counts when it holds at least
// two of them, so that one file lost or damaged does not hide the rest
// (it is named and left out, as any other).
inline constexpr const char* mediaMarkers[] = {"skydome.jpg", "stad.wav", "duduk.wav",
                                               "dekme.wav",   "trovik.b3d", "fontlucida.png"};

// The program's real path (/proc/self/exe), whatever the way it was
// started; `argv0` only where the system cannot tell.
std::string executablePath(const char* argv0);

// Finds the media folder: "../../media/" if it holds the game's files, else
// the one two levels above the folder of `executablePath`, else the
// installed one, share/grallow beside the program's folder.  Returns false
// (and leaves the default in place) when none does; `tried` then names
// every folder looked in.
bool locateMedia(const std::string& executablePath, std::vector<std::string>& tried);

// The one line that says the media are missing: the files looked for and
// every folder tried.
std::string missingMediaMessage(const std::vector<std::string>& tried);

// The media root in use, ending with '/'.  Defaults to "../../media/".
const std::string& mediaRoot();
void setMediaRoot(const std::string& root);

// mediaRoot() + relative, e.g. mediaFile("duduk.wav") = "../../media/duduk.wav".
std::string mediaFile(const std::string& relative);

} // namespace grallow
