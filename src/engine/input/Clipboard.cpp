#include "engine/input/Clipboard.h"

namespace engine {
namespace {

std::string ownText;
std::function<std::string()> readSystem;
std::function<void(const std::string&)> writeSystem;

} // namespace

std::string Clipboard::Text() {
    return readSystem ? readSystem() : ownText;
}

void Clipboard::SetText(const std::string& text) {
    ownText = text;
    if (writeSystem) {
        writeSystem(text);
    }
}

void Clipboard::Connect(std::function<std::string()> read,
                        std::function<void(const std::string&)> write) {
    readSystem = std::move(read);
    writeSystem = std::move(write);
}

} // namespace engine
