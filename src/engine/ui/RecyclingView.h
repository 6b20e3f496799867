#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Margins.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class ScrollView;

// A vertical list or grid of any length that keeps only the items in sight, and reuses those that
// scroll out of it. All cells have one height and share the width.
class RecyclingView final : public Component {
public:
    // Takes an item from the view, fills it in for the index and returns it; or null for none.
    using Provider = Delegate<Object*(RecyclingView& view, int index)>;

    Ref<ScrollView> scrollView;
    int columns = 1;
    float cellHeight = 100.0f;
    Vec2 spacing;
    Margins padding;

    void AddTemplate(std::string name, Template build);

    void Initialize(int itemCount, Provider provider);
    bool IsInitialized() const { return static_cast<bool>(_provider); }

    // For the provider: an active item of that template, used before or new.
    Object& TakeItem(const std::string& templateName);

    void SetItemCount(int itemCount, bool resetPosition = true);

    // Asks the provider again for every item in sight. Each keeps its object, and stays active.
    void RefreshShownItems();

    // Puts the item's row `offset` below the top, as far as the ends allow.
    void MoveToItem(int index, float offset = 0.0f);

    // Null when that item is out of sight.
    Object* ShownItem(int index) const;
    // In the order of their indices.
    std::vector<Object*> ShownItems() const;

private:
    struct Item {
        Ref<Object> object;
        std::string templateName;
    };

    void OnLateFrame() override;

    void ShowItemsInSight();
    void Provide(int index);
    void Place(Object& item, int index) const;
    void Release(int index);
    void PutAwaySpareItems();
    float RowPitch() const { return cellHeight + spacing.y; }

    std::map<std::string, Template> _templates;
    Provider _provider;
    int _itemCount = 0;
    std::map<int, Item> _shown;
    std::vector<Item> _spare;
    int _providedIndex = 0;
    bool _hasActiveSpares = false;
};

} // namespace engine
