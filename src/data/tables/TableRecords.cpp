#include "data/tables/TableRecords.h"

using engine::BigInteger;

std::optional<BigInteger> ClothesLevelData::TryGetPrice() const {
    return BigInteger::TryParse(Price);
}

std::optional<BigInteger> RoomLevelData::TryGetPrice() const {
    return BigInteger::TryParse(Price);
}

std::optional<BigInteger> RoomLevelData::TryGetFollower() const {
    return BigInteger::TryParse(Follower);
}

std::optional<BigInteger> SkillLevelData::TryGetPrice() const {
    return BigInteger::TryParse(Price);
}

std::optional<BigInteger> SkillLevelData::TryGetFollower() const {
    return BigInteger::TryParse(Follower);
}

std::optional<BigInteger> RankFollowerItemData::TryGetFollower() const {
    return BigInteger::TryParse(Follower);
}

std::optional<BigInteger> RankFollowerItemData::TryGetReward() const {
    return BigInteger::TryParse(Reward);
}
