#include "desktop/backend/EndpointFamily.h"
#include "desktop/backend/Endpoints.h"
#include "engine/time/WallClock.h"
#include "sdk/account/TVKMailBox.h"

#include <algorithm>

namespace desktop {
namespace {

using tvk::MailBoxItem;
using tvk::MailContentType;

constexpr double MailLifeDays = 7;

// The player's mail, which is new in every run.
class Mailbox final {
public:
    Mailbox() {
        Post("welcome", MailContentType::Normal, "Welcome", "Thank you for playing.");
        MailBoxItem& gift = Post("gift", MailContentType::Reward, "A gift", "This is on us.");
        gift.reward = "5";
        gift.rewardType = "ticket";
        Post("news", MailContentType::OpenLink, "News", "Read what is new.").link =
            "https://ringlight.example/news";
        Post("survey", MailContentType::Input, "A question", "Which song do you like best?");
    }

    BackendReply Count(const BackendRequest&) {
        return BackendReply::Text(std::to_string(_mails.size()));
    }

    BackendReply Numbers(const BackendRequest&) {
        return JsonReply(
            tvk::TVKMailBox::MailNumnberInfo{.Normal = CountOf(MailContentType::Normal),
                                             .Reward = CountOf(MailContentType::Reward),
                                             .OpenLink = CountOf(MailContentType::OpenLink),
                                             .Input = CountOf(MailContentType::Input),
                                             .Total = static_cast<int>(_mails.size())});
    }

    BackendReply List(const BackendRequest&) { return JsonReply(_mails); }

    BackendReply Read(const BackendRequest& request) {
        MailBoxItem* mail = Find(request.LastSegment());
        if (mail) {
            mail->read = true;
        }
        return Confirmation(mail != nullptr);
    }

    BackendReply Use(const BackendRequest& request) {
        MailBoxItem* mail = Find(request.LastSegment());
        return Confirmation(mail && !std::exchange(mail->used, true));
    }

    BackendReply Delete(const BackendRequest& request) {
        for (const auto& id : engine::FromJson<std::vector<std::string>>(request.body)) {
            std::erase_if(_mails, [&](const MailBoxItem& mail) { return mail.id == id; });
        }
        return Acknowledge(request);
    }

private:
    MailBoxItem& Post(std::string id, MailContentType type, std::string title, std::string body) {
        const engine::DateTime now = engine::WallClock::UtcNow();
        MailBoxItem& mail = _mails.emplace_back();
        mail.id = std::move(id);
        mail.type = type;
        mail.title = std::move(title);
        mail.body = std::move(body);
        mail.createdAt = now.Ticks();
        mail.expiredAt = (now + engine::TimeSpan::FromDays(MailLifeDays)).Ticks();
        return mail;
    }

    int CountOf(MailContentType type) const {
        return static_cast<int>(std::ranges::count(_mails, type, &MailBoxItem::type));
    }

    MailBoxItem* Find(const std::string& id) {
        const auto found = std::ranges::find(_mails, id, &MailBoxItem::id);
        return found == _mails.end() ? nullptr : &*found;
    }

    std::vector<MailBoxItem> _mails;
};

} // namespace

void AddMailEndpoints() {
    const EndpointFamily<Mailbox> mail("/api/mail/");
    mail.Add("mailCount", "GET", "count/all", &Mailbox::Count);
    mail.Add("mailNumber", "GET", "mailnumber", &Mailbox::Numbers);
    mail.Add("mails", "GET", "all", &Mailbox::List);
    mail.Add("readMail", "GET", "read/*", &Mailbox::Read);
    mail.Add("useMail", "GET", "use/*", &Mailbox::Use);
    mail.Add("mailInput", "GET", "processInput/*", &Mailbox::Use);
    mail.Add("mailTrigger", "GET", "activated/*", Acknowledge);
    mail.Add("deleteMails", "POST", "delete", &Mailbox::Delete);
}

} // namespace desktop
