#include "sdk/samples/SampleProbes.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Device.h"
#include "sdk/client/TVKCore.h"
#include "sdk/client/TVKInitialization.h"
#include "sdk/samples/TVKSample.h"

namespace tvk {
namespace {

using engine::Log;

void LogEnvironment(ConfigResponse& config) {
    Log::Info("Environment: {0}", engine::EnumName(config.environment));
}

void LogLogin() {
    Log::Info("Login TVK Success");
}

} // namespace

void Test::OnFirstFrame() {
    const engine::DeviceFacts& device = engine::Device::Facts();
    Log::Info("Device name: {}", device.name);
    Log::Info("Device model: {}", device.model);
    Log::Info("Device type: {}", device.kind);
    Log::Info("Unique identifier: {}", device.uniqueId);
    Log::Info("Operating system: {}", device.operatingSystem);
    Log::Info("Operating system family: {}", device.operatingSystemFamily);
    Log::Info("Processor type: {}", device.processor);
    Log::Info("Processor count: {}", device.processorCount);
    Log::Info("Memory size: {}", device.memoryMegabytes);
}

void TestEventBatch::Login() {
    TVKCore::Instance().GetConfig([](const ConfigResponse& config) {
        TVKCore::Instance().SetEnvironment(config.environment);
        TVKCore::Instance().Init();
    });
}

void TestEventBatch::SendEvent() {
    LogSampleLevel("1_1_1");
}

void TestEventBatch::OnFirstFrame() {
    engine::Prefs::DeleteAll();
}

void TestSetting::OnCreated() {
    Log::Info("TestSetting is created");
    TVKClientBase::OnGetConfig.Add(&LogEnvironment);
    TVKClientBase::OnLoginSuccess.Add(&LogLogin);
}

void TestSetting::OnFirstFrame() {
    Log::Info("TestSetting has started");
    TVKInitialization::TvkSettings();
}

void TestSetting::OnDestroyed() {
    TVKClientBase::OnGetConfig.Remove(&LogEnvironment);
    TVKClientBase::OnLoginSuccess.Remove(&LogLogin);
}

} // namespace tvk
