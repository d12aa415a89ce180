#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"

namespace tarnhill::Vantrel {

/// A setting that text can't hold: a scene object or a component, a template or a sound.
using ObjectReference = std::variant<Ref<Object>, Template, AudioClipPtr>;

/// A record that stands for one action or condition: a shared object, or one described by class name and settings.
/// `Base` is `GameAction` or `GameCondition`.
template <class Base>
class DataObjectContainer {
public:
    std::shared_ptr<Base> DataObjectReference;
    bool IsReference = false;
    std::string ClassName;
    std::vector<ObjectReference> ObjectReferences;
    std::string Data;  ///< A JSON object, such as {"_delay": 1, "_amount": 5}. Absent settings keep their defaults.
    int Identifier = 0;

    /// The described object, made on the first read. Null for an empty class name, and with an error in the log for
    /// an unknown one or for malformed `Data`.
    const std::shared_ptr<Base>& DataObject();
    const std::shared_ptr<Base>& Resolve() { return IsReference ? DataObjectReference : DataObject(); }

    /// What `ObjectReferences` must hold to describe `object`.
    static std::vector<ObjectReference> GetReferencesForContainer(Base& object);
    /// A list of a length that the class doesn't take is ignored. An entry of the wrong kind reads as none.
    static void SetReferencesFromContainer(Base& object, const std::vector<ObjectReference>& references);

private:
    std::shared_ptr<Base> created;
};

}  // namespace tarnhill::Vantrel
