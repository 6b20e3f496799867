#include "ui/screens/offers/FrameTicket.h"

#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

void FrameTicket::OnEnabled() {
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

kit::Plate BuildTicketCounter(kit::Parent parent, const kit::Place& place) {
    const kit::Plate counter = kit::Counter(parent, "Tickets", "ui/ticket", place);
    counter.image.Owner().Add<FrameTicket>().textCount = counter.text;
    return counter;
}
