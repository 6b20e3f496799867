/*
 * Answers the account requests of the game from memory: cloud values, notifications, the mailing
 * list and gift codes. Each class keeps the state of one service, and AddAccountEndpoints ties its
 * methods to paths under a common prefix. Nothing is written to disk here, so a new run starts
 * again with the same gifts and no stored values.
 */
#include "desktop/backend/EndpointFamily.h"
#include "desktop/backend/Endpoints.h"
#include "sdk/account/TVKNotificationData.h"
#include "sdk/account/TVKSendy.h"
#include "sdk/account/ValidatorGiftCode.h"

#include <algorithm>

namespace desktop {
namespace {

using engine::Json;
using tvk::NotificationDataItem;
using tvk::SendySubscribedStatus;

// The player's values in the cloud.
class Storage final {
public:
    BackendReply Set(const BackendRequest& request) { return MergeMembers(_values, request); }

    BackendReply Get(const BackendRequest& request) {
        return SelectMembers(_values, request.Query("keys"));
    }

    BackendReply Clear(const BackendRequest& request) {
        // Becomes an empty object and not null, the same state as at the start, so later calls
        // still find an object to work on.
        _values = Json::Object();
        return Acknowledge(request);
    }

private:
    Json _values = Json::Object();
};

// Notifications, each of which can be claimed once.
class Notifications final {
public:
    Notifications() {
        // Each of the four ids brings one ticket. The values are given by position, so their order
        // has to match the fields of NotificationDataItem.
        for (const char* id : {"welcome", "weekend", "comeback", "anniversary"}) {
            _unclaimed.push_back(
                {id, "gifts", "A gift", "It is waiting for you.", "", "en", {{"tickets", "1"}}});
        }
    }

    BackendReply List(const BackendRequest&) { return JsonReply(_unclaimed); }

    BackendReply ClaimOne(const BackendRequest& request) {
        // An unknown id and one already claimed look the same: the reply is then an empty text
        // instead of a JSON item.
        const std::vector<NotificationDataItem> claimed = Take({request.LastSegment()});
        return claimed.empty() ? BackendReply::Text("") : JsonReply(claimed.front());
    }

    BackendReply ClaimSeveral(const BackendRequest& request) {
        // The body is a JSON array of ids. The reply can be shorter than the request, as ids that
        // are not found are left out without an error.
        return JsonReply(Take(engine::FromJson<std::vector<std::string>>(request.body)));
    }

private:
    // Moves the matching notifications out of the unclaimed list, in the order of the ids. Asked
    // for "welcome", "other" and "welcome" again, it returns one item, because the first match is
    // already gone when the third id is looked up.
    std::vector<NotificationDataItem> Take(const std::vector<std::string>& ids) {
        std::vector<NotificationDataItem> taken;
        for (const std::string& id : ids) {
            const auto found = std::ranges::find(_unclaimed, id, &NotificationDataItem::id);
            if (found != _unclaimed.end()) {
                // Copied before the erase, which makes the iterator invalid.
                taken.push_back(*found);
                _unclaimed.erase(found);
            }
        }
        return taken;
    }

    std::vector<NotificationDataItem> _unclaimed;
};

// Who is on the mailing list. No mail is ever sent.
class MailingList final {
public:
    BackendReply Subscribe(const BackendRequest& request) {
        return Change(request, SendySubscribedStatus::Subscribed);
    }

    BackendReply Unsubscribe(const BackendRequest& request) {
        return Change(request, SendySubscribedStatus::Unsubscribed);
    }

    BackendReply Delete(const BackendRequest& request) {
        return Change(request, SendySubscribedStatus::None);
    }

    BackendReply Status(const BackendRequest& request) {
        // Asking about an unknown address stores it with a zero-initialised status, so this lookup
        // never fails.
        return JsonReply(_statuses[request.LastSegment()]);
    }

private:
    BackendReply Change(const BackendRequest& request, SendySubscribedStatus status) {
        // The last change wins, and repeating one does no harm. Delete also comes here, so the
        // address stays in the map with the status None.
        _statuses[request.LastSegment()] = status;
        return Acknowledge(request);
    }

    std::map<std::string, SendySubscribedStatus> _statuses;
};

// Gift codes, each of which is good once.
class GiftCodes final {
public:
    BackendReply Redeem(const BackendRequest& request) {
        tvk::ValidatorGiftCode::GiftCodeResult reply;
        // Extracting looks the code up and uses it up in one step, and gives an empty node if it
        // is not there. The first "WELCOME" returns "ticket:5"; a second one is refused, just like
        // an unknown code.
        if (const auto gift = _gifts.extract(request.LastSegment())) {
            reply.result.gift = gift.mapped();
            // Only a good code clears the message; a refused one keeps the default of the reply
            // type.
            reply.result.message.clear();
        } else {
            reply.code = reply.Refused;
        }
        return JsonReply(reply);
    }

private:
    std::map<std::string, std::string> _gifts = {{"WELCOME", "ticket:5"}};
};

} // namespace

void AddAccountEndpoints() {
    // Paths are relative to the family's prefix. A * stands for the last segment, which the
    // handlers read as the id, the address or the code.
    const EndpointFamily<Storage> storage("/api/storage/");
    storage.Add("setStorage", "POST", "set/data", &Storage::Set);
    storage.Add("getStorage", "GET", "get/data", &Storage::Get);
    storage.Add("clearStorage", "DELETE", "delete/data", &Storage::Clear);

    const EndpointFamily<Notifications> notifications("/api/user/notification/");
    notifications.Add("notifications", "GET", "datas", &Notifications::List);
    notifications.Add("claimNotification", "GET", "claim/*", &Notifications::ClaimOne);
    notifications.Add("claimNotifications", "POST", "claims", &Notifications::ClaimSeveral);

    const EndpointFamily<MailingList> list("/api/sendy/");
    list.Add("subscribe", "POST", "subscribe/*", &MailingList::Subscribe);
    list.Add("unsubscribe", "GET", "unsubscribe/*", &MailingList::Unsubscribe);
    list.Add("deleteSubscriber", "GET", "subscribers/delete/*", &MailingList::Delete);
    list.Add("subscriberStatus", "GET", "subscribers/status/*", &MailingList::Status);

    const EndpointFamily<GiftCodes> codes("/api/giftcode/");
    codes.Add("giftCode", "GET", "sdk/check/*", &GiftCodes::Redeem);
}

} // namespace desktop
