#pragma once

#include "sdk/wire/Errors.h"

#include <vector>

namespace tvk {

// One bot of an experience ranking.
struct RankingEXPDataItem {
    std::string id;
    std::string name;
    std::string avatar;
    int finalPoint = 0;
    int totalTimePlay = 0;
    ENGINE_FIELDS(id, name, avatar, finalPoint, totalTimePlay)
};

// A race for experience against bots that the backend supplies.
class TVKEXPRanking final {
public:
    static void GetBot(const std::string& triggerPoint, int level,
                       engine::Callback<const std::vector<RankingEXPDataItem>&> onComplete,
                       ErrorCallback errorCallback = {});
    // Always sent. The next score of a ranking event has to wait its turn from here.
    static void EndEvent(const std::string& triggerPoint, int level, int totalTimePlay,
                         int finalPoint);
};

} // namespace tvk
