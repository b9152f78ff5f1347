#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "app/foundation/executor/promise.h"

namespace Vantor {

/// Makes each step when it is first asked for, and hands the same one to every run.
class PromisesProvider {
public:
    explicit PromisesProvider(ICarServices& services) : services_(services) {}

    template <class T>
    std::shared_ptr<T> Get() {
        std::shared_ptr<Promise>& promise = typeToPromiseMap_[typeid(T)];
        if (!promise) promise = std::make_shared<T>(services_);
        return std::static_pointer_cast<T>(promise);
    }

private:
    ICarServices& services_;
    std::map<std::type_index, std::shared_ptr<Promise>> typeToPromiseMap_;
};

}  // namespace Vantor
