#pragma once

#include <vector>

#include "app/common/contracts/primitives.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Vantor {

/// A client of a local test harness on port 8052. It reads what arrives and keeps nothing of it; the socket
/// is polled once a frame, so it needs no thread. A failed connection simply ends it.
class TCPTestClient : public Component {
public:
    static constexpr int kPort = 8052;
    static constexpr std::size_t kBufferSize = 1024;

    ~TCPTestClient() override { Disconnect(); }

    bool Connected() const { return socketConnection_ >= 0; }

private:
    void OnStart() override { ConnectToTcpServer(); }
    void OnUpdate(float) override { ListenForData(); }

    void ConnectToTcpServer();
    void ListenForData();
    void Disconnect();

    int socketConnection_ = -1;
    bool connecting_ = false;
};

/// An element that a test may look up while it is enabled. Nothing fills its button.
class TelnetData : public Component {
public:
    /// In the order in which they were enabled.
    static const std::vector<TelnetData*>& ActiveElements() { return activeElements_; }

    const Ref<Button>& GetButton() const { return button_; }

private:
    void OnEnable() override { activeElements_.push_back(this); }
    void OnDisable() override { std::erase(activeElements_, this); }
    void OnDestroy() override { std::erase(activeElements_, this); }

    static inline std::vector<TelnetData*> activeElements_;
    Ref<Button> button_;
};

/// A place for a test's own controls; it has none yet.
class TelnetTestUI : public Component {};

}  // namespace Vantor
