/*
 * Shows the ticket count when enabled, follows the ticket-change event until disabled.
 */
#include "ui/screens/offers/FrameTicket.h"

#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"

void FrameTicket::OnEnabled() {
    // Changes dispatched while this was disabled went unheard, so the count is read again before
    // listening resumes.
    Refresh();
    EventDispatcher::Instance().AddListener(EventName::OnChangeTicket,
                                            {this, &FrameTicket::OnChangeTicket});
}

void FrameTicket::OnDisabled() {
    EventDispatcher::Instance().RemoveListener(EventName::OnChangeTicket,
                                               {this, &FrameTicket::OnChangeTicket});
}

void FrameTicket::Refresh() {
    textCount->SetText(std::to_string(ZORTool::StaticVariables::Ticket()));
}
