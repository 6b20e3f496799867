/*
 * Works out from the scroll offset which indices are in sight, releases the items outside that
 * range and asks the provider for the missing ones. The provider calls back into TakeItem, which
 * reuses a spare of the right template or builds a new object, and places it for the index being
 * provided. Released items wait in _spare, still active, until PutAwaySpareItems switches them
 * off; that delay lets a refresh hand them back without a break.
 */
#include "engine/ui/RecyclingView.h"

#include "engine/ui/ScrollView.h"

#include <stdexcept>

namespace engine {

void RecyclingView::AddTemplate(std::string name, Template build) {
    _templates[std::move(name)] = std::move(build);
}

void RecyclingView::Initialize(int itemCount, Provider provider) {
    // The provider must be in place first, as SetItemCount already asks it for items.
    _provider = std::move(provider);
    SetItemCount(itemCount);
}

Object& RecyclingView::TakeItem(const std::string& templateName) {
    const auto build = _templates.find(templateName);
    if (build == _templates.end()) {
        throw std::invalid_argument("The list has no item template named " + templateName);
    }

    // The latest spare comes first, so that a refreshed index gets its own item back.
    const auto spare = std::find_if(_spare.rbegin(), _spare.rend(), [&](const Item& item) {
        return item.object && item.templateName == templateName;
    });
    Ref<Object> object;
    if (spare != _spare.rend()) {
        object = spare->object;
        // A reverse iterator's base lies one element further on, so it is advanced once to erase
        // the spare itself.
        _spare.erase(std::next(spare).base());
    } else {
        object = scrollView->content->AddChild(templateName, build->second);
    }
    // Relies on the index that Provide has just set, so an item can be taken only while the
    // provider runs.
    _shown[_providedIndex] = {object, templateName};
    Place(*object, _providedIndex);
    object->SetActive(true);
    return *object;
}

void RecyclingView::SetItemCount(int itemCount, bool resetPosition) {
    _itemCount = std::max(itemCount, 0);
    // Rounds up: 7 items in 3 columns give 9 / 3 = 3 rows. With cells of 100 and a spacing of 10
    // that is 330 - 10 = 320 high, as no gap follows the last row.
    const int rows = (_itemCount + columns - 1) / columns;
    const float height = std::max(static_cast<float>(rows) * RowPitch() - spacing.y, 0.0f);
    scrollView->content->GetTransform().SetHeight(height + padding.Total().y);
    if (resetPosition) {
        scrollView->SetOffset(0.0f);
        // Releasing everything makes the provider fill each index anew; without a reset, items in
        // sight keep their contents.
        while (!_shown.empty()) {
            Release(_shown.rbegin()->first);
        }
    } else if (scrollView->Offset() > scrollView->MaxOffset()) {
        scrollView->ScrollToEnd();
    }
    ShowItemsInSight();
}

void RecyclingView::RefreshShownItems() {
    // Loops over a copy because Release and Provide both change _shown.
    for (const auto& [index, item] : std::map(_shown)) {
        Release(index);
        Provide(index);
    }
    PutAwaySpareItems();
}

void RecyclingView::MoveToItem(int index, float offset) {
    const int row = std::max(index, 0) / columns;
    scrollView->SetOffset(static_cast<float>(row) * RowPitch() - offset);
    ShowItemsInSight();
}

Object* RecyclingView::ShownItem(int index) const {
    const auto shown = _shown.find(index);
    return shown == _shown.end() ? nullptr : shown->second.object.Get();
}

std::vector<Object*> RecyclingView::ShownItems() const {
    std::vector<Object*> items;
    for (const auto& [index, item] : _shown) {
        if (item.object) {
            items.push_back(item.object.Get());
        }
    }
    return items;
}

void RecyclingView::OnLateFrame() {
    ShowItemsInSight();
}

void RecyclingView::ShowItemsInSight() {
    if (!_provider) {
        return;
    }
    const float top = scrollView->Offset() - padding.top;
    const float bottom = top + scrollView->viewport->GetTransform().Size().y;
    // With a pitch of 110, 3 columns, no top padding, an offset of 250 and a viewport 280 high,
    // rows 2 to 4 are in sight: first is 6 and end is 15, or the item count if that is lower.
    const int first = std::max(FloorToInt(top / RowPitch()), 0) * columns;
    const int end = std::min((FloorToInt(bottom / RowPitch()) + 1) * columns, _itemCount);

    while (!_shown.empty() && _shown.begin()->first < first) {
        Release(_shown.begin()->first);
    }
    while (!_shown.empty() && _shown.rbegin()->first >= end) {
        Release(_shown.rbegin()->first);
    }
    // An item that goes on to another index is switched off first, which ends its tasks.
    PutAwaySpareItems();
    for (int index = first; index < end; ++index) {
        if (!_shown.contains(index)) {
            Provide(index);
        }
    }
}

void RecyclingView::Provide(int index) {
    // An index that gets no item is remembered too, or it would be asked for in every frame.
    _shown[index] = {};
    _providedIndex = index;
    // When the provider returns null, an item that it took anyway is released and switched off at
    // once, and the empty entry is put back.
    if (!_provider(*this, index)) {
        Release(index);
        PutAwaySpareItems();
        _shown[index] = {};
    }
}

void RecyclingView::Place(Object& item, int index) const {
    const auto columnCount = static_cast<float>(columns);
    const auto column = static_cast<float>(index % columns);
    const int rowIndex = index / columns;
    const auto row = static_cast<float>(rowIndex);
    // Each cell is anchored to its share of the width, less its share of padding and spacing.
    const float loss = (padding.Total().x - spacing.x) / columnCount;
    const float left = padding.left - column * loss;
    const float top = -padding.top - row * RowPitch();

    Transform& transform = item.GetTransform();
    transform.SetAnchors({column / columnCount, 1.0f}, {(column + 1.0f) / columnCount, 1.0f});
    transform.SetOffsets({left, top - cellHeight}, {left - loss - spacing.x, top});
}

void RecyclingView::Release(int index) {
    // An entry without an object is just forgotten, so the index is asked for again when it next
    // comes into sight.
    if (auto shown = _shown.extract(index); shown && shown.mapped().object) {
        _spare.push_back(std::move(shown.mapped()));
        _hasActiveSpares = true;
    }
}

void RecyclingView::PutAwaySpareItems() {
    if (!std::exchange(_hasActiveSpares, false)) {
        return;
    }
    // The copy keeps the loop valid if switching an item off leads to a change in _spare.
    for (const Item& item : std::vector(_spare)) {
        if (item.object) {
            item.object->SetActive(false);
        }
    }
}

} // namespace engine
