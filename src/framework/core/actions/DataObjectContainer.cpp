/*
 * Turns stored records into live actions and conditions, and copies object references out of and
 * into existing ones. `DataObject` looks the class up by name in a table, and the entry's
 * functions make the object, read its settings from JSON and fill its reference fields. The two
 * static functions find the entry by the object's runtime type instead. Both directions take their
 * field order from `ReferenceFields`, so a list read from an object fits when it is written back
 * to one of the same class.
 */
#include "framework/core/actions/DataObjectContainer.h"

#include <algorithm>
#include <tuple>
#include <typeindex>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/core/actions/GameConditions.h"
#include "framework/core/actions/GameStateActions.h"
#include "framework/core/actions/SceneActions.h"

namespace tarnhill::Vantrel {

namespace {

using References = std::vector<ObjectReference>;

// Settings ----------------------------------------------------------------------------------------------------------

void Read(const Json& value, bool& field) { field = value.AsBool(); }
void Read(const Json& value, int& field) { field = value.AsInt(); }
void Read(const Json& value, float& field) { field = value.AsFloat(); }
void Read(const Json& value, std::string& field) { field = value.AsString(); }
// Declared ahead of `ReadMember`, because a template's unqualified call finds functions of an
// unnamed namespace only if they are declared before it.
void Read(const Json& value, GameItemContext& field);
void Read(const Json& value, ObjectToObjectAnimation& field);

template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
void Read(const Json& value, Enum& field) {
    // The cast doesn't check the range. A stored 7 for an enum of three members arrives as a value
    // without a member, and code that switches on the field has to expect that.
    field = static_cast<Enum>(value.AsInt());
}

void ReadMember(const Json& data, std::string_view key, auto& field) {
    if (data.Has(key)) Read(data[key], field);
}

// Nested settings are optional one by one as well: `{"_number": 3}` sets `Number` and leaves the
// other two alone.
void Read(const Json& value, GameItemContext& field) {
    ReadMember(value, "_contextMode", field.ContextMode);
    ReadMember(value, "_number", field.Number);
    ReadMember(value, "_reactToChanges", field.ReactToChanges);
}

void Read(const Json& value, ObjectToObjectAnimation& field) {
    ReadMember(value, "_animationMode", field.AnimationMode);
    ReadMember(value, "_transitionOrder", field.TransitionOrder);
}

/// Reads whichever of the settings the class has.
void ReadSettings(const Json& data, auto& object) {
// For a class without the field the `requires` test is false and the line compiles to nothing, so
// one list serves every class. A new setting needs a line here, or it is never read from a record.
#define READ_SETTING(key, Field) \
    if constexpr (requires { object.Field; }) ReadMember(data, key, object.Field)
    READ_SETTING("_delay", Delay);
    READ_SETTING("_amount", Amount);
    READ_SETTING("_starNumber", StarNumber);
    READ_SETTING("_targetType", TargetType);
    READ_SETTING("_locationTargetType", LocationTargetType);
    READ_SETTING("_switchFromTargetType", SwitchFromTargetType);
    READ_SETTING("_objectToObjectAnimation", ObjectToObjectAnimation);
    READ_SETTING("_bodyType", BodyType);
    READ_SETTING("_interactable", Interactable);
    READ_SETTING("_animateChanges", AnimateChanges);
    READ_SETTING("_poolName", PoolName);
    READ_SETTING("_context", Context);
    READ_SETTING("_secondContext", SecondContext);
    READ_SETTING("_gameItemType", GameItemType);
    READ_SETTING("_counter", Counter);
    READ_SETTING("_intAmount", IntAmount);
    READ_SETTING("_floatAmount", FloatAmount);
    READ_SETTING("_comparison", Comparison);
    // The type of the field picks the `Read` overload, so the same key holds a bool for
    // `GameConditionBool` and a number for `GameConditionNumber`.
    READ_SETTING("_value", Value);
#undef READ_SETTING
}

// Object references -------------------------------------------------------------------------------------------------

/// The fields that a record's `ObjectReferences` fill, in order.
template <class T>
auto ReferenceFields(T& object) {
    // The tuple holds references, so callers can write through it. The first matching branch wins,
    // which is why `SecondContext` is tested before `Context`: a class with both would otherwise
    // lose its second reference. The order within a tuple is the order of the stored list, and
    // changing it would put stored entries in the wrong fields.
    if constexpr (requires { object.SecondContext; }) {
        return std::tie(object.Context.ReferencedGameItemContextBase,
                        object.SecondContext.ReferencedGameItemContextBase);
    } else if constexpr (requires { object.Context; }) {
        return std::tie(object.Context.ReferencedGameItemContextBase);
    } else if constexpr (requires { object.Target; }) {
        return std::tie(object.Target);
    } else if constexpr (requires { object.Template; }) {
        return std::tie(object.Template, object.Location);
    } else if constexpr (requires { object.SwitchFrom; }) {
        return std::tie(object.SwitchFrom, object.SwitchTo);
    } else if constexpr (requires { object.AudioClip; }) {
        return std::tie(object.AudioClip);
    } else {
        return std::tie();
    }
}

// These classes accept a list that is too short or too long: fields without an entry stay as they
// are, and surplus entries are dropped. The other classes need exactly one entry for each field,
// and so does `GameConditionGameItemMatchesGameItem`, with two, although it is a
// `GameItemBinding`.
template <class T>
constexpr bool kTakesAnyLength = std::same_as<T, GameActionInstantiateTemplate> ||
                                 (std::derived_from<T, GameItemBinding> &&
                                  !std::same_as<T, GameConditionGameItemMatchesGameItem>);

template <class T>
void Assign(const ObjectReference& reference, T& field) {
    const T* held = std::get_if<T>(&reference);
    field = held ? *held : T{};
}

template <class T>
void Assign(const ObjectReference& reference, Ref<T>& field) {
    // The variant holds scene objects and components alike as `Ref<Object>`, so the cast has to
    // find out whether this one really is a `T`. If it isn't, the field is cleared and doesn't
    // keep its former value.
    const auto* held = std::get_if<Ref<Object>>(&reference);
    field = held ? dynamic_cast<T*>(held->Get()) : nullptr;
}

template <class T>
void SetReferences(T& object, const References& references) {
    auto fields = ReferenceFields(object);
    // Returns before anything is written, so a refused list leaves all the fields untouched.
    if (!kTakesAnyLength<T> && references.size() != std::tuple_size_v<decltype(fields)>) return;
    auto next = references.begin();
    [[maybe_unused]] const auto fill = [&](auto& field) {
        if (next != references.end()) Assign(*next++, field);
    };
    // The comma fold runs from left to right, so the entries meet the fields in order. One entry
    // for a `GameActionInstantiateTemplate` sets `Template` and leaves `Location` alone.
    std::apply([&](auto&... field) { (fill(field), ...); }, fields);
}

// The classes that a record can name --------------------------------------------------------------------------------

template <class Base>
struct NamedClass {
    // `name` is the key for records and `type` the key for live objects. The function pointers
    // hide the concrete class, so that one table can hold them all.
    std::string_view name;
    std::type_index type;
    std::shared_ptr<Base> (*create)(const Json& data);
    References (*getReferences)(Base& object);
    void (*setReferences)(Base& object, const References& references);

    template <class T>
    static NamedClass Of(std::string_view className) {
        // The lambdas capture nothing and so convert to plain function pointers. Their
        // `static_cast`s are unchecked and rely on the object being a `T`: either this entry
        // created it, or its `typeid` selected the entry.
        return {className, typeid(T),
                [](const Json& data) -> std::shared_ptr<Base> {
                    auto object = std::make_shared<T>();
                    ReadSettings(data, *object);
                    return object;
                },
                [](Base& object) {
                    return std::apply([](const auto&... field) { return References{ObjectReference(field)...}; },
                                      ReferenceFields(static_cast<T&>(object)));
                },
                [](Base& object, const References& references) { SetReferences(static_cast<T&>(object), references); }};
    }
};

template <class Base>
const std::vector<NamedClass<Base>>& Classes();

template <>
const std::vector<NamedClass<GameAction>>& Classes() {
// The class name as written here is the text that a record must carry in `ClassName`. Renaming an
// entry cuts off the records that use the former name.
#define ACTION(Name) NamedClass<GameAction>::Of<Name>(#Name)
    static const std::vector<NamedClass<GameAction>> classes{
        ACTION(GameActionAddPooledItem),
        ACTION(GameActionChangeLevelCoins),
        ACTION(GameActionChangeLevelScore),
        ACTION(GameActionChangePlayerCoins),
        ACTION(GameActionChangePlayerHealth),
        ACTION(GameActionChangePlayerLives),
        ACTION(GameActionChangePlayerScore),
        ACTION(GameActionDestroyObject),
        ACTION(GameActionDisableObject),
        ACTION(GameActionEnableObject),
        ACTION(GameActionGameItemChangeCounterAmount),
        ACTION(GameActionGameItemSetCounterAmount),
        ACTION(GameActionGameItemUnlock),
        ACTION(GameActionInstantiateTemplate),
        ACTION(GameActionLoseLevel),
        ACTION(GameActionPhysics2DRigidbodyType),
        ACTION(GameActionPlayAudioClip),
        ACTION(GameActionPoolingInformation),
        ACTION(GameActionSetButtonInteractableState),
        ACTION(GameActionSwapObjects),
        ACTION(GameActionWinLevel),
        ACTION(GameActionWinStar),
    };
#undef ACTION
    return classes;
}

template <>
const std::vector<NamedClass<GameCondition>>& Classes() {
// Apart from `GameConditionGameItemMatchesGameItem`, these are aliases of template instances,
// whose `typeid` doesn't know the alias. That is why the name is kept as text. Each alias needs a
// type of its own, because a lookup by type returns the first entry that fits.
#define CONDITION(Name) NamedClass<GameCondition>::Of<Name>(#Name)
    static const std::vector<NamedClass<GameCondition>> classes{
        CONDITION(GameConditionGameItemCanUnlockWithCoins),
        CONDITION(GameConditionGameItemCanUnlockWithCompletion),
        CONDITION(GameConditionGameItemCoins),
        CONDITION(GameConditionGameItemCounterAmount),
        CONDITION(GameConditionGameItemCounterAmountBest),
        CONDITION(GameConditionGameItemMatchesGameItem),
        CONDITION(GameConditionGameItemPlayerHasCoinsToUnlock),
        CONDITION(GameConditionGameItemScore),
        CONDITION(GameConditionGameItemUnlocked),
        CONDITION(GameConditionLevelCoins),
        CONDITION(GameConditionLevelScore),
        CONDITION(GameConditionLevelUnlocked),
        CONDITION(GameConditionPlayerCoins),
        CONDITION(GameConditionPlayerHealth),
        CONDITION(GameConditionPlayerLives),
        CONDITION(GameConditionPlayerScore),
    };
#undef CONDITION
    return classes;
}

// `member` chooses the key to search by. `Key` is deduced from it alone, which lets a
// `std::string` or a `typeid` result convert to the key's type. The match is exact, and the
// pointer stays valid because the tables are static and constant.
template <class Base, class Key>
const NamedClass<Base>* FindClass(Key NamedClass<Base>::*member, const std::type_identity_t<Key>& key) {
    const auto found = std::ranges::find(Classes<Base>(), key, member);
    return found == Classes<Base>().end() ? nullptr : &*found;
}

}  // namespace

template <class Base>
const std::shared_ptr<Base>& DataObjectContainer<Base>::DataObject() {
    // Once the object exists, later changes to `ClassName`, `Data` or `ObjectReferences` have no
    // effect on it. A failure isn't remembered, so the next read tries again and logs again.
    if (created || ClassName.empty()) return created;
    const NamedClass<Base>* named = FindClass(&NamedClass<Base>::name, ClassName);
    // Empty text isn't valid JSON, so it is replaced by an empty object, and a record without
    // settings gets the defaults.
    const std::optional<Json> data = Data.empty() ? Json::Object() : Json::Parse(Data);
    if (!named) {
        Log::Error("There is no class \"{}\" to create", ClassName);
    } else if (!data || !data->IsObject()) {
        Log::Error("The settings of a {} aren't a JSON object", ClassName);
    } else {
        created = named->create(*data);
        // A list that is refused here still leaves a created object, with its reference fields as
        // the class sets them.
        named->setReferences(*created, ObjectReferences);
    }
    return created;
}

template <class Base>
References DataObjectContainer<Base>::GetReferencesForContainer(Base& object) {
    // `typeid` gives the runtime class, which must itself be in the table: a class derived from an
    // entry isn't found and yields an empty list.
    const NamedClass<Base>* named = FindClass(&NamedClass<Base>::type, typeid(object));
    return named ? named->getReferences(object) : References{};
}

template <class Base>
void DataObjectContainer<Base>::SetReferencesFromContainer(Base& object, const References& references) {
    if (const auto* named = FindClass(&NamedClass<Base>::type, typeid(object)))
        named->setReferences(object, references);
}

// The members are defined in this source file, so a further `Base` needs an instantiation here as
// well as its own `Classes` table.
template class DataObjectContainer<GameAction>;
template class DataObjectContainer<GameCondition>;

}  // namespace tarnhill::Vantrel
