#pragma once

#include <memory>
#include <string>

namespace Vantor {

struct KestrelLiveOpConfig;

class ILiveOpModel {
public:
    virtual ~ILiveOpModel() = default;

    virtual int Id() const = 0;
    virtual int MinLevel() const = 0;
    virtual std::string Name() const = 0;
    /// Throws for a model that comes from the calendar.
    virtual void UpdateKestrelLiveOpConfig(std::shared_ptr<KestrelLiveOpConfig> config) = 0;
};

/// The model of a live op that only the remote configuration service describes.
class ILiveOpKestrelModel : public ILiveOpModel {
public:
    /// Null while there is none.
    virtual std::shared_ptr<KestrelLiveOpConfig> KestrelConfig() const = 0;
};

/// True for no model, and for a remote one without its configuration.
inline bool IsEmpty(const ILiveOpModel* model) {
    const auto* remote = dynamic_cast<const ILiveOpKestrelModel*>(model);
    return remote != nullptr ? remote->KestrelConfig() == nullptr : model == nullptr;
}

}  // namespace Vantor
