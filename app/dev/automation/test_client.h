#pragma once

#include <string>
#include <vector>

#include "app/contracts/primitives.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Vantor {

/// A client of a local test harness on port 8052. It reads what arrives, as ASCII, and keeps nothing of it; the socket
/// is polled once a frame, so it needs no thread. A failed connection simply ends it.
class TCPTestClient : public Component {
public:
    static constexpr int kPort = 8052;
    static constexpr std::size_t kBufferSize = 1024;

    ~TCPTestClient() override { Disconnect(); }

    bool Connected() const { return socketConnection_ >= 0; }
    /// The text of the latest read.
    const std::string& LastRead() const { return lastRead_; }

private:
    void OnStart() override { ConnectToTcpServer(); }
    void OnUpdate(float) override { ListenForData(); }

    void ConnectToTcpServer();
    void ListenForData();
    void Disconnect();

    int socketConnection_ = -1;
    bool connecting_ = false;
    std::string lastRead_;
};

/// An element that a test may look up while it is enabled. Nothing fills its position or button.
class TelnetData : public Component {
public:
    /// In the order in which they were enabled.
    static const std::vector<TelnetData*>& ActiveElements() { return activeElements_; }

    float GetPositionX() const { return position_.x; }
    float GetPositionY() const { return position_.y; }
    const Ref<Button>& GetButton() const { return button_; }

private:
    void OnEnable() override { activeElements_.push_back(this); }
    void OnDisable() override { std::erase(activeElements_, this); }
    void OnDestroy() override { std::erase(activeElements_, this); }

    static inline std::vector<TelnetData*> activeElements_;
    Vec2 position_{0};
    Ref<Button> button_;
};

/// A place for a test's own controls; it has none yet.
class TelnetTestUI : public Component {};

}  // namespace Vantor
