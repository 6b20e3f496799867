#pragma once

// The local backend's families of endpoints, each in a file of its own.
namespace desktop {

void AddConnectivityEndpoints();
void AddSessionEndpoints();
void AddAnalyticsEndpoints();
void AddAppEndpoints();
void AddUserEndpoints();

inline void AddAllEndpoints() {
    AddConnectivityEndpoints();
    AddSessionEndpoints();
    AddAnalyticsEndpoints();
    AddAppEndpoints();
    AddUserEndpoints();
}

} // namespace desktop
