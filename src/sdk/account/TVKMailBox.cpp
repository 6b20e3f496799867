/*
 * Turns each mailbox action into one backend request and reads the reply in one of three ways.
 * Actions such as reading, using or deleting mail go through ConfirmByNumber, which expects the
 * number 1. The count is parsed as a plain number, while the numbers by kind and the mail list are
 * read as records by account::FetchRecord.
 */
#include "sdk/account/TVKMailBox.h"

#include "engine/log/Log.h"
#include "engine/values/NumberText.h"
#include "sdk/account/AccountRequests.h"

namespace tvk {
namespace {

using account::GameUrl;
using engine::Callback;

// The mailbox reads its confirmations as numbers, so that " 1" is one too.
void ConfirmByNumber(RequestInfo request, Callback<> onSuccess, ErrorCallback errorCallback) {
    // Has to be built before the send below: it copies errorCallback, which that call then moves
    // from. Both need it, one for a refusal and the other for a failed request.
    const auto handle = [onSuccess, errorCallback](const std::string& reply) {
        // Text that is no number gives an empty optional, which never equals 1. So "1" succeeds,
        // while "0" and "abc" both take the error branch.
        if (engine::TryParseInt(reply) == 1) {
            onSuccess();
        } else {
            // The request itself went through and only the answer was negative, hence the Ok
            // status.
            errorCallback(StatusCode::Ok, "");
        }
    };
    account::Send(std::move(request), handle, std::move(errorCallback));
}

} // namespace

void TVKMailBox::GetMailCount(Callback<std::int64_t> onComplete, ErrorCallback errorCallback) {
    const auto handle = [onComplete](const std::string& reply) {
        // "12" is passed on as 12 and "abc" as 0, so onComplete cannot tell an unreadable count
        // from an empty mailbox.
        onComplete(engine::TryParseInt64(reply).value_or(0));
    };
    account::Send(RequestInfo::Get(GameUrl("/api/mail/count/all")), handle, errorCallback);
}

void TVKMailBox::GetMailNumber(Callback<const std::optional<MailNumnberInfo>&> onComplete,
                               ErrorCallback errorCallback) {
    // An empty optional is handed on as it is, unlike in GetMails, so the receiver must check it
    // before use.
    const auto handle = [onComplete](const std::optional<MailNumnberInfo>& numbers) {
        engine::Guarded(typeid(TVKMailBox), [&] { onComplete(numbers); });
    };
    account::FetchRecord<MailNumnberInfo>(RequestInfo::Get(GameUrl("/api/mail/mailnumber")), handle,
                                          errorCallback);
}

void TVKMailBox::GetMails(Callback<const std::vector<MailBoxItem>&> onComplete,
                          const std::string& lang, ErrorCallback errorCallback) {
    const auto handle = [onComplete](const std::optional<std::vector<MailBoxItem>>& mails) {
        // The callback takes a plain vector and could not tell a missing list from an empty one. A
        // missing list therefore throws, while a list without mails reaches onComplete as an empty
        // vector.
        if (!mails) {
            throw std::runtime_error("The reply is no list of mails");
        }
        onComplete(*mails);
    };
    account::FetchRecord<std::vector<MailBoxItem>>(
        RequestInfo::Get(GameUrl("/api/mail/all?lang={0}", lang)), handle, errorCallback);
}

void TVKMailBox::ReadMail(const std::string& mailId, Callback<> onSuccess,
                          ErrorCallback errorCallback) {
    ConfirmByNumber(RequestInfo::Get(GameUrl("/api/mail/read/{0}", mailId)), onSuccess,
                    errorCallback);
}

void TVKMailBox::UseMail(const std::string& mailId, Callback<> onSuccess,
                         ErrorCallback errorCallback) {
    ConfirmByNumber(RequestInfo::Get(GameUrl("/api/mail/use/{0}", mailId)), onSuccess,
                    errorCallback);
}

void TVKMailBox::SubmitInput(const std::string& mailId, const std::string& inputValue,
                             Callback<> onSuccess, ErrorCallback errorCallback) {
    // The mail id fills {0} in the path and the player's text fills {1} in the query, so the order
    // of the arguments matters.
    const std::string url =
        GameUrl("/api/mail/processInput/{0}?inputValue={1}", mailId, inputValue);
    ConfirmByNumber(RequestInfo::Get(url), onSuccess, errorCallback);
}

void TVKMailBox::ActivatedTriggerPoint(const std::string& triggerPoint, Callback<> onSuccess,
                                       ErrorCallback errorCallback) {
    ConfirmByNumber(RequestInfo::Get(GameUrl("/api/mail/activated/{0}", triggerPoint)), onSuccess,
                    errorCallback);
}

void TVKMailBox::DeleteMails(const std::vector<std::string>& mailIds, Callback<> onSuccess,
                             ErrorCallback errorCallback) {
    // The ids travel as a JSON array in the body, so one request and one confirmation cover the
    // whole batch. An empty list is posted too.
    ConfirmByNumber(RequestInfo::Post(GameUrl("/api/mail/delete"), engine::ToJson(mailIds)),
                    onSuccess, errorCallback);
}

} // namespace tvk
