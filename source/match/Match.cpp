#include "match/Match.h"

namespace grallow {

MatchScene::~MatchScene() {
    for (int i = 0; i < maxPlayers; ++i) {
        delete t1players[i];
        delete t2players[i];
        delete playernames[i];
        delete playernames2[i];
    }
    delete stat;
}

} // namespace grallow
