#pragma once

namespace turnova {
class Application;
}

namespace turnova::bench {

// 299 pairs in 8 classes of pools of 4, every match numbered, played and registered.
void largestTournament(Application& app);

}  // namespace turnova::bench
