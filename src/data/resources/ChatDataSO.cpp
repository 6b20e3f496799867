/*
 * Hands out the chat data through one holder, made on the first call.
 */
#include "data/resources/ChatDataSO.h"

#include "foundation/singletons/ResourceAsset.h"

const ChatDataSO* ChatDataSO::Get() {
    static ResourceAsset<ChatDataSO> asset("SO/ChatDataSO");
    return asset.Value();
}
