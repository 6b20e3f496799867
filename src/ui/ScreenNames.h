#pragma once

// The screens that other headers name without needing the whole class.
namespace Quillon::UI {
class AdOrTicketPopup;
class GamePlayUI;
class PkPopup;
class StoryLitePopup;
class TaskPopup;
} // namespace Quillon::UI

using Quillon::UI::AdOrTicketPopup;
using Quillon::UI::GamePlayUI;
using Quillon::UI::PkPopup;
using Quillon::UI::StoryLitePopup;
using Quillon::UI::TaskPopup;
