#pragma once

// The local backend's families of endpoints, each in a file of its own.
namespace desktop {

void AddConnectivityEndpoints();
void AddSheetEndpoints();
void AddSessionEndpoints();
void AddAnalyticsEndpoints();
void AddAppEndpoints();
void AddUserEndpoints();
void AddMailEndpoints();
void AddRankingEndpoints();
void AddAccountEndpoints();
void AddAdServerEndpoints();

inline void AddAllEndpoints() {
    AddConnectivityEndpoints();
    AddSheetEndpoints();
    AddSessionEndpoints();
    AddAnalyticsEndpoints();
    AddAppEndpoints();
    AddUserEndpoints();
    AddMailEndpoints();
    AddRankingEndpoints();
    AddAccountEndpoints();
    AddAdServerEndpoints();
}

} // namespace desktop
