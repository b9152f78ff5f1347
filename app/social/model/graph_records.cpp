/*
 * Formats a request and its users as quoted fields for reading; missing data or a missing sender
 * prints like an empty one.
 */
#include "app/social/model/graph_records.h"

#include <fmt/format.h>

namespace Vantor {

std::string FbRequestUser::ToString() const {
    return fmt::format("FbRequestUser '{}', '{}'", name, id);
}

std::string FbRequest::ToString() const {
    return fmt::format("FbRequest '{}', '{}','{}','{}','{}','{}'", createdTime, data.value_or(""), message,
                       from ? from->ToString() : "", to.ToString(), id);
}

}  // namespace Vantor
