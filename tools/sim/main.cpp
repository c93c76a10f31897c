// grallow-sim [SCRIPT]: runs a match headless from a script (a file, or
// standard input) and prints the state as JSON lines at each `dump`.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "Simulator.h"
#include "shell/MediaPath.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: grallow-sim [SCRIPT]\n");
        return 2;
    }
    std::string searched;
    if (!grallow::locateMedia(argv[0], searched))
        std::fprintf(stderr, "grallow-sim: no media folder (looked in %s); running without models\n",
                     searched.c_str());
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::fprintf(stderr, "grallow-sim: cannot read %s\n", argv[1]);
            return 2;
        }
    }
    sim::Simulator simulator(std::cout);
    return simulator.run(argc == 2 ? static_cast<std::istream&>(file) : std::cin);
}
