#pragma once

namespace engine {
class Object;
}

// Adds tracking, attribution and the store to a scene. They stay for the whole run.
void AddTrackingAndStore(engine::Object& sceneRoot);

// Adds the ad service, which stays for the whole run.
void AddAdService(engine::Object& sceneRoot);

// Adds the rating prompt and the review flow, which last as long as the scene.
void AddRatingServices(engine::Object& sceneRoot);
