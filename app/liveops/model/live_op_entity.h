#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "app/common/model/content/kestrel_config.h"
#include "app/liveops/model/i_live_op_model.h"
#include "app/liveops/model/live_ops_progress.h"

namespace Vantor {

/// One occurrence of a live op. The default value means that none is running.
template <class T>
struct LiveOpEntity {
    std::shared_ptr<T> model;
    DurationModel duration;

    /// Known from the type where it can be, without a cast: the activators ask it of every calendar week. A content
    /// model is never a remote one.
    bool IsEmpty() const {
        if constexpr (std::is_base_of_v<ILiveOpKestrelModel, T>) {
            return model == nullptr || model->KestrelConfig() == nullptr;
        } else if constexpr (std::is_abstract_v<T>) {
            return Vantor::IsEmpty(model.get());
        } else {
            return model == nullptr;
        }
    }

    /// Throws when the entity is empty.
    const T& Model() const {
        if (IsEmpty()) throw std::logic_error("The live op has no occurrence");
        return *model;
    }

    /// A later occurrence of the same model counts as the same progress.
    bool IsActiveIn(const ProgressKey& progress) const { return !IsEmpty() && progress.id == model->Id(); }

    bool operator==(const LiveOpEntity& other) const {
        if (IsEmpty() || other.IsEmpty()) return IsEmpty() == other.IsEmpty();
        return model->Id() == other.model->Id() && duration == other.duration;
    }
};

}  // namespace Vantor
