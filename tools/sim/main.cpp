// grallow-sim [SCRIPT]: runs a match headless from a script (a file, or
// standard input) and prints the state as JSON lines at each `dump`.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Simulator.h"
#include "media/MediaPath.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: grallow-sim [SCRIPT]\n");
        return 2;
    }
    std::vector<std::string> tried;
    if (!grallow::locateMedia(grallow::executablePath(argv[0]), tried))
        std::fprintf(stderr, "grallow-sim: %s; running without models\n",
                     grallow::missingMediaMessage(tried).c_str());
    std::ifstream file;
    if (argc == 2) {
        // A folder opens as a stream that reads nothing: refuse it by name.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(argv[1], ec)) {
            std::fprintf(stderr, "grallow-sim: %s is not a script file\n", argv[1]);
            return 2;
        }
        file.open(argv[1]);
        if (!file) {
            std::fprintf(stderr, "grallow-sim: cannot read %s\n", argv[1]);
            return 2;
        }
    }
    sim::Simulator simulator(std::cout);
    return simulator.run(argc == 2 ? static_cast<std::istream&>(file) : std::cin);
}
