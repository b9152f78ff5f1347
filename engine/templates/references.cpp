#include "engine/templates/references.h"

#include "engine/scene/node_data.h"
#include "engine/templates/member_reader.h"

namespace Engine {

void References::OnAdded() {
    const auto source = NodeData::Of(GetNode())->state.source;
    AtPlace((source ? source->place : GetNode().Path()) + ": " + TypeName(typeid(*this)), [&] {
        // Several classes may read one node's "refs", so a key that this one lacks is no mistake.
        ReadMembers(*this, source ? source->references : TemplateValues(), UnknownKeys::Ignore);
    });
}

}  // namespace Engine
