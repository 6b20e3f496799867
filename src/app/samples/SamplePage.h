#pragma once

#include "ui/kit/Kit.h"

// The frame and the widgets that the sample scenes share. They are for developers, and in English.
namespace samples {

// As a parent it stands for the body, which is a column.
struct Page {
    engine::Object& root;
    engine::Object& body;
    // The last lines of the engine's log.
    engine::Text& log;

    operator kit::Parent() const { return body; }
};

// A canvas with a title, a body and the log.
Page AddPage(engine::Object& scene, const std::string& title, kit::Tone tone);
void AddBackButton(const Page& page);

// A screenful of the splash's backdrop, which stops pointers.
engine::Object& AddCover(kit::Parent parent, std::string name);
// Paper that grows with the column on it.
engine::Object& AddSection(kit::Parent parent, const std::string& heading);
// A line that code writes. It is shown as it stands, since it may come from a server.
engine::Text& AddReadout(kit::Parent parent, std::string name, const std::string& text);
// For a row.
engine::Button& AddAction(kit::Parent row, std::string name, const std::string& text,
                          kit::Tone tone);

} // namespace samples
