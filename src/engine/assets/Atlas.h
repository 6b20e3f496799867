#pragma once

#include "engine/assets/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Json;

// Says where sprites are on the pages that they were packed onto. A page is read when one of its
// sprites is first asked for, and freed when the last of them is let go.
class Atlas {
public:
    // Gives the page of that name, or throws AssetError.
    using PageReader = std::function<std::shared_ptr<Texture>(const std::string& name)>;

    // Throws JsonError or AssetError for a description that makes no sense.
    Atlas(const Json& description, PageReader readPage);

    // None when the atlas has no such sprite. Throws AssetError when its page is broken.
    Sprite Find(std::string_view address) const;

private:
    struct Entry {
        std::size_t page = 0;
        // In pixels from the page's top left.
        Rect pixels;
        Sprite::Definition definition;
    };

    struct Page {
        std::string name;
        mutable std::weak_ptr<Texture> texture;
    };

    PageReader _readPage;
    std::vector<Page> _pages;
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace engine
