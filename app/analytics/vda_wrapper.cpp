/*
 * Passes events and flushes to the framework if the process has one, and otherwise does nothing or
 * returns empty ids. The constructor flushes at once when the sink is already running, or else
 * subscribes and flushes when it starts.
 */
#include "app/analytics/vda_wrapper.h"

#include "app/framework/z_analytics.h"
#include "app/framework/z_framework.h"

namespace Vantor {

VdaWrapper::VdaWrapper(const AnalyticsPeers& peers)
    : framework_(peers.process.Find<ZFramework>()), waiting_(peers.life) {
    if (IsInitialized()) {
        Flush();
    } else if (framework_ != nullptr) {
        framework_->Analytics().OnServiceInitializationComplete().Subscribe(
            waiting_, [this](const std::string& sink, bool success) {
                // A notice about another sink, or a failed start, leaves the subscription in
                // place, so a later success still flushes.
                if (sink != kVdaSink || !success) return;
                // Ends the subscription, so a repeated notice does not flush again.
                waiting_.End();
                Flush();
            });
    }
}

std::string VdaWrapper::UserId() const {
    return IsInitialized() ? framework_->AnalyticsVDA().UserId() : "";
}

std::string VdaWrapper::SessionId() const {
    return IsInitialized() ? framework_->AnalyticsVDA().SessionId() : "";
}

bool VdaWrapper::IsInitialized() const {
    // Checks for null first, which is why the methods that test IsInitialized may use framework_
    // without a check of their own.
    return framework_ != nullptr && framework_->AnalyticsVDA().IsInitialized();
}

void VdaWrapper::Event(const AnalyticsEvent& event) const {
    if (framework_ != nullptr) framework_->Analytics().LogEvent(event, {kVdaSink, kFirebaseSink});
}

void VdaWrapper::AnonymousEvent(const AnalyticsEvent::Data& event) const {
    if (framework_ != nullptr) framework_->Analytics().LogEvent(event, true, {kVdaSink});
}

void VdaWrapper::Flush() const {
    if (IsInitialized()) framework_->AnalyticsVDA().ForceSendBatchedEvents();
}

}  // namespace Vantor
