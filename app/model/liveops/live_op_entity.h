#pragma once

#include <memory>
#include <stdexcept>

#include "app/model/content/kestrel_config.h"
#include "app/model/liveops/i_live_op_model.h"
#include "app/model/state/live_ops_progress.h"

namespace Vantor {

/// One occurrence of a live op. The default value means that none is running.
template <class T>
struct LiveOpEntity {
    std::shared_ptr<T> model;
    DurationModel duration;

    bool IsEmpty() const { return Vantor::IsEmpty(model.get()); }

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
