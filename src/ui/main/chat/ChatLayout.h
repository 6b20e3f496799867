#pragma once

namespace engine {
class Object;
}

class LivestreamChatPresenter;

// The chat's rows fill the bar, which may be at most 462 high: the pool cannot fill a taller one.
LivestreamChatPresenter& BuildChat(engine::Object& bar);

// Templates.
void BuildChatRow(engine::Object& root);
void BuildReaction(engine::Object& root);
