/*
 * Stores the index with the callback, so that a press can pass it on.
 */
#include "story/scheduler/ItemOption.h"

#include "engine/text/Text.h"

void ItemOption::Init(int index, std::string_view option, engine::Callback<int> callback) {
    indexOption = index;
    onClick = std::move(callback);
    textOption->SetText(option);
}
