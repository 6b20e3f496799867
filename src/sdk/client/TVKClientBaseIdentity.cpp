/*
 * Keeps what is known of the player's origin and identity, and passes it to TVKUser once the
 * client is logged in. Install channel and campaign live in fields backed by the preferences. The
 * attribution id is sought by delayed tries: InvokeGetAdjustId uses a known id or the direct
 * provider first, then the asynchronous one, and RetryAdjustId limits the repeats.
 */
#include "sdk/client/TVKClientBase.h"

#include "engine/prefs/Prefs.h"
#include "sdk/services/TVKUser.h"

namespace tvk {
namespace {

constexpr const char* InstallChannelKey = "tvk_install_channel";
constexpr const char* CampaignKey = "tvk_ua_campaign";

// An empty value means "no change", so a stored one cannot be erased this way.
void StoreUnlessEmpty(std::string& field, const char* key, const std::string& value) {
    if (!value.empty()) {
        field = value;
        engine::Prefs::SetString(key, value);
    }
}

// The preferences are read on first need, and again on later calls for as long as they give
// nothing.
const std::string& LoadIfEmpty(std::string& field, const char* key) {
    if (field.empty()) {
        field = engine::Prefs::GetString(key);
    }
    return field;
}

void ReportId(const std::string& id) {
    TVKUser::SetUserProperties({Property(PropertyPreset::tvkid, id)});
}

} // namespace

void TVKClientBase::SetUserClassify(std::string userClassify) {
    // An empty text does not use up the single setting, so a real value can still follow it.
    if (_userClassify.empty()) {
        _userClassify = std::move(userClassify);
    } else {
        LogError("UserClassify is set only once");
    }
}

void TVKClientBase::SetUATracking(const std::string& installChannel, const std::string& campaign) {
    StoreUnlessEmpty(_installChannel, InstallChannelKey, installChannel);
    StoreUnlessEmpty(_uaCampaign, CampaignKey, campaign);
    if (IsLoggedIn()) {
        TVKUser::UpdateUATracking(installChannel, campaign, _userClassify);
    }
}

void TVKClientBase::SetInstallChannel(const std::string& installChannel) {
    StoreUnlessEmpty(_installChannel, InstallChannelKey, installChannel);
    if (!installChannel.empty() && IsLoggedIn()) {
        TVKUser::UpdateInstallChannel(installChannel, _userClassify);
    }
}

const std::string& TVKClientBase::GetInstallChannel() {
    return LoadIfEmpty(_installChannel, InstallChannelKey);
}

const std::string& TVKClientBase::GetUACampaign() {
    return LoadIfEmpty(_uaCampaign, CampaignKey);
}

void TVKClientBase::SetFunctionGetAdjustId(IdProvider provider) {
    _getAdjustIdFunc = std::move(provider);
    CallAfter(_adjustInvokeTime, {this, &TVKClientBase::InvokeGetAdjustId});
}

void TVKClientBase::SetFunctionGetAdjustId(AsyncIdProvider provider) {
    _getAdjustIdFunc2 = std::move(provider);
    CallAfter(_adjustInvokeTime, {this, &TVKClientBase::InvokeGetAdjustId});
}

std::string TVKClientBase::GetAdjustId() const {
    try {
        return _getAdjustIdFunc();
    } catch (const std::exception& failure) {
        LogRuntimeException(failure);
        return {};
    }
}

std::string TVKClientBase::GetTVKId() const {
    // An id from the asynchronous provider wins. Without one the direct provider is asked on each
    // call, and its answer is not kept.
    return _tvkId.empty() ? GetAdjustId() : _tvkId;
}

void TVKClientBase::InvokeGetAdjustId() {
    // Finding an id ends the tries, even before login, when it is not reported from here.
    if (const std::string id = GetTVKId(); !id.empty()) {
        if (IsLoggedIn()) {
            ReportId(id);
        }
        return;
    }
    if (!_getAdjustIdFunc2) {
        RetryAdjustId();
        return;
    }
    try {
        _getAdjustIdFunc2({this, &TVKClientBase::OnAdjustId});
    } catch (const std::exception& failure) {
        LogRuntimeException(failure);
        RetryAdjustId();
    }
}

void TVKClientBase::OnAdjustId(const std::string& id) {
    // Stored before the login check, so a try that was too early for the login need not ask the
    // provider again: the next one finds the id through GetTVKId.
    _tvkId = id;
    if (!id.empty() && IsLoggedIn()) {
        ReportId(id);
    } else {
        RetryAdjustId();
    }
}

void TVKClientBase::RetryAdjustId() {
    // With a limit of 5, the fifth failure still plans another try and the sixth does not, so one
    // chain makes six tries, 30 seconds apart. Both providers draw on the same count.
    if (++_retryAdjustCount <= _retryAdjustNum) {
        CallAfter(_adjustInvokeTime, {this, &TVKClientBase::InvokeGetAdjustId});
    }
}

} // namespace tvk
