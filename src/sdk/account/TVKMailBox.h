/*
 * Declares the mailbox calls, which return nothing and report through callbacks. Queries hand over
 * a count, numbers by kind or the mails themselves, while actions on mails only signal success or
 * an error. Actions name a mail by its id, apart from the one that takes a trigger point.
 */
#pragma once

#include "sdk/wire/Errors.h"
#include "sdk/wire/MailBoxItem.h"

#include <optional>
#include <vector>

namespace tvk {

// The player's mailbox at the backend.
class TVKMailBox final {
public:
    // How many mails there are of each kind.
    struct MailNumnberInfo {
        // The names are part of the wire format through ENGINE_FIELDS, so renaming one changes
        // what is read from the reply.
        int Normal = 0;
        int Reward = 0;
        int OpenLink = 0;
        int Input = 0;
        // Read as a field of its own and not added up from the other four.
        int Total = 0;
        ENGINE_FIELDS(Normal, Reward, OpenLink, Input, Total)
    };

    // A reply that is no number counts 0.
    static void GetMailCount(engine::Callback<std::int64_t> onComplete,
                             ErrorCallback errorCallback = {});
    // The optional may be empty, so check it first.
    static void GetMailNumber(engine::Callback<const std::optional<MailNumnberInfo>&> onComplete,
                              ErrorCallback errorCallback = {});
    // The language has no default and goes into the request as given.
    static void GetMails(engine::Callback<const std::vector<MailBoxItem>&> onComplete,
                         const std::string& lang, ErrorCallback errorCallback = {});

    // A refusal is the error 200 without a message.
    static void ReadMail(const std::string& mailId, engine::Callback<> onSuccess,
                         ErrorCallback errorCallback = {});
    static void UseMail(const std::string& mailId, engine::Callback<> onSuccess,
                        ErrorCallback errorCallback = {});
    static void SubmitInput(const std::string& mailId, const std::string& inputValue,
                            engine::Callback<> onSuccess, ErrorCallback errorCallback = {});
    static void ActivatedTriggerPoint(const std::string& triggerPoint, engine::Callback<> onSuccess,
                                      ErrorCallback errorCallback = {});
    static void DeleteMails(const std::vector<std::string>& mailIds, engine::Callback<> onSuccess,
                            ErrorCallback errorCallback = {});
};

} // namespace tvk
