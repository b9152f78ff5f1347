/*
 * Turns a reference such as "popup(seconds=0.4)" into a controller and keeps it under the full
 * text of that reference, so other arguments make another controller. `Get` lets `Resolve` merge a
 * file onto the ones it extends and set the arguments, then fills in each "$name", and only then
 * copies alike clips and reads the result. The stages before the reading work on a plain JSON
 * tree. Apart from that, `PoseLatecomers` empties the queue of newly enabled animators.
 */
#include "engine/animation/animator_library.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "shared/text.h"

namespace Engine {
namespace {

std::string_view NameIn(std::string_view reference) {
    return Trim(reference.substr(0, reference.find('(')));
}

std::string FileOf(std::string_view reference) {
    return fmt::format("animators/{}.json", NameIn(reference));
}

[[noreturn]] void Fail(std::string_view reference, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", FileOf(reference), problem));
}

// Sets the parameters that "name(a=1, b=Text)" gives.
void TakeArguments(std::string_view reference, Json& controller) {
    const size_t open = reference.find('(');
    if (open == std::string_view::npos) return;
    for (const std::string& argument : Split(reference.substr(open + 1, reference.rfind(')') - open - 1), ',')) {
        const std::vector<std::string> sides = Split(argument, '=');
        const std::string name(Trim(sides[0]));
        if (sides.size() != 2 || !controller["params"].contains(name)) {
            Fail(reference, fmt::format("\"{}\" sets none of its parameters", Trim(argument)));
        }
        // What parses as a number is stored as one and the rest as text: "seconds=0.4" gives the
        // number 0.4, "showIn=ShopShowIn" a string.
        const auto number = ParseDouble(sides[1]);
        controller["params"][name] = number ? Json(*number) : Json(Trim(sides[1]));
    }
}

// Puts parameters in place of each "$name".
class Substitution {
public:
    Substitution(std::string_view reference, Json parameters)
        : reference_(reference), parameters_(std::move(parameters)) {}

    Json Apply(const Json& json) const {
        if (json.is_string()) return Expand(json.get<std::string>());
        if (!json.is_structured()) return json;
        Json result = json.is_array() ? Json::array() : Json::object();
        for (const auto& item : json.items()) {
            if (json.is_array()) result.push_back(Apply(item.value()));
            if (json.is_object()) result[AsText(Expand(item.key()))] = Apply(item.value());
        }
        return result;
    }

private:
    static std::string AsText(const Json& json) { return json.is_string() ? json.get<std::string>() : json.dump(); }

    // A text that is just one parameter takes that parameter's type.
    Json Expand(std::string text) const {
        for (size_t at = 0; (at = text.find('$', at)) != std::string::npos;) {
            size_t end = at + 1;
            while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
            const std::string name = text.substr(at + 1, end - at - 1);
            if (!parameters_.contains(name)) Fail(reference_, fmt::format("there is no parameter \"{}\"", name));
            if (end - at == text.size()) return parameters_[name];
            const std::string value = AsText(parameters_[name]);
            text.replace(at, end - at, value);
            // The search goes on behind the inserted value, so a "$" within that value stays as it
            // is and cannot expand without end.
            at += value.size();
        }
        return text;
    }

    std::string_view reference_;
    Json parameters_;
};

// A clip that is "like" one before it begins as a copy of that one.
void CopyAlikeClips(std::string_view reference, Json& clips) {
    for (Json& clip : clips) {
        if (!clip.contains("like")) continue;
        const Json like = clip["like"];
        const auto model = like.is_string() ? clips.find(like.get<std::string>()) : clips.end();
        // A model that still has its own "like" is not filled in yet and is refused, which also
        // stops a clip from being like itself. Chains work if each model is visited before its
        // copies.
        if (model == clips.end() || model->contains("like")) Fail(reference, "no earlier clip is named " + like.dump());
        Json copy = *model;
        // A null in a merge patch removes the key, so the copy does not take over its model's
        // state. The clip's own values are merged last and win; an array replaces the model's
        // array whole.
        copy.merge_patch({{"state", nullptr}});
        clip.erase("like");
        copy.merge_patch(clip);
        clip = std::move(copy);
    }
}

}  // namespace

Json AnimatorLibrary::Resolve(std::string_view reference, std::vector<std::string> heirs) const {
    const std::string file = FileOf(reference);
    const bool loops = std::find(heirs.begin(), heirs.end(), file) != heirs.end();
    // The file joins the chain before anything is thrown, so the message shows the whole loop:
    // "animators/a.json extends animators/b.json extends animators/a.json".
    heirs.push_back(file);
    if (loops) throw std::runtime_error("A loop of inheritance: " + Join(heirs, " extends "));
    const auto added = added_.find(NameIn(reference));
    if (added == added_.end() && !resources_.Exists(file)) {
        throw std::runtime_error(Join(heirs, " extends ") + ": there is no such file");
    }

    const auto document = JsonDocument::Parse(added != added_.end() ? added->second : resources_.Read(file), file);
    Json controller = document.Root().Tree();
    if (const auto base = document.Root().Find("extends")) {
        controller = Resolve(base->AsString(), heirs);
        controller.merge_patch(document.Root().Tree());
        controller.erase("extends");
    }
    // Arguments come last, so they win over the file's own values and can set inherited parameters
    // too. Those in an "extends" text were set while the base was resolved, so this file's
    // "params" override them.
    TakeArguments(reference, controller);
    return controller;
}

AnimatorController& AnimatorLibrary::Get(std::string_view name) {
    if (const auto found = controllers_.find(name); found != controllers_.end()) return found->second;

    Json json = Resolve(name, {});
    json = Substitution(name, json["params"]).Apply(json);
    CopyAlikeClips(name, json["clips"]);
    const auto document = JsonDocument::FromTree(std::move(json), FileOf(name));
    // A controller that fails to read is not stored. The returned reference outlives later
    // additions, because a std::map does not move its elements.
    return controllers_.emplace(name, AnimatorController::Read(document.Root(), FileOf(name), sprites_)).first->second;
}

// By index, because a pose may switch on a node with an animator of its own.
void AnimatorLibrary::PoseLatecomers() {
    // The size is read anew each round, so an animator that joins during the loop is posed in the
    // same call.
    for (size_t i = 0; i < newlyEnabled_.size(); ++i) {
        if (Animator* animator = newlyEnabled_[i].Get()) animator->PoseIfWaiting();
    }
    newlyEnabled_.clear();
}

}  // namespace Engine
