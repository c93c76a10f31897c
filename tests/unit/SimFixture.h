#pragma once
// Tests drive the match through the simulator: the same null device, stopped
// timer and frame code that the scenario scripts use.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Simulator.h"

namespace test {

// Splits "place t1 0 10 20" into words for Simulator::execute.
inline std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

class SimTest : public ::testing::Test {
protected:
    std::ostringstream output;
    sim::Simulator sim{output};

    void run(const std::string& line) { sim.execute(words(line)); }
    grallow::ShownMatch& match() { return sim.match(); }
    grallow::MatchState& state() { return sim.match().state; }
};

} // namespace test
