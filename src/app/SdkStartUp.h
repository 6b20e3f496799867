#pragma once

// The SDK's share of the start-up phases, in every program that carries it.
void SdkAtRegistration();
void SdkBeforeFirstScene();
void SdkAfterFirstScene();
