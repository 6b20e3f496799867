/*
 * Clears the data layer's static state and builds its services as children of one object that
 * outlives scene changes. The services are created in order, because one may be handed a reference
 * to another made before it.
 */
#include "data/DataServices.h"

#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "data/content/ContentDeliveryManager.h"
#include "data/remote/FirebaseManager.h"
#include "data/remote/RemoteConfig.h"
#include "data/resources/ResourceManager.h"
#include "data/save/StaticVariables.h"
#include "data/tables/GameTables.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"

using engine::Object;

void DataAtRegistration() {
    DataHooks::Reset();
    StaticVariables::ResetStatics();
    GameTables::ResetStatics();
    DataManager::ResetStatics();
    FirebaseManager::ResetStatics();
}

void BuildDataServices(Object& root, const DataSettings& settings) {
    Object& services = root.AddChild("DataServices");

    // FirebaseManager is given this component, so it has to exist first.
    auto& remoteConfig = services.AddChild("RemoteConfig").Add<RemoteConfig>();
    services.AddChild("FirebaseManager").Add<FirebaseManager>(remoteConfig);
    services.AddChild("DataManager").Add<DataManager>(settings.enableOnlineSheetData);

    // A null catalog is still passed on: ContentDeliveryManager then logs an error and stays
    // without packs, so each load through it answers with null.
    const auto catalog =
        engine::Assets::LoadResource<ContentPackCatalogSO>(ContentPackCatalogSO::ResourcePath);
    services.AddChild("ContentDeliveryManager")
        .Add<ContentDeliveryManager>(catalog, settings.deliveryBackend);
    services.AddChild("ResourceManager").Add<ResourceManager>();

    services.KeepAcrossScenes();
}
