/*
 * Puts an item's templates and variables on scene objects. Each `RunMethod` resolves the item,
 * returns early if there is none, then reads from the item and changes its own object. Vector
 * displays share one lookup and differ in `Apply`; the gradient display needs two colours at once.
 */
#include "framework/ui/items/ItemDisplays.h"

#include "engine/core/Log.h"
#include "framework/ui/colours/GradientBackground.h"

namespace tarnhill::Vantrel {

namespace {

// The caller must have checked that there is an item, as the error message dereferences it.
bool IsFound(const void* variable, GameItemContextBase& display, const std::string& tag) {
    if (!variable)
        Log::Error("{}: {} has no variable \"{}\"", display.Owner().Path(), display.GameItem()->ToString(), tag);
    return variable != nullptr;
}

}  // namespace

SceneObject* TemplateChoice::Make(const GameItem& item, SceneObject& owner) const {
    return item.InstantiateTemplate(TemplateType, Name, Parent ? Parent.Get() : &owner, WorldPositionStays);
}

void ShowTemplate::RunMethod(bool isStart) {
    const Vantrel::GameItem* bound = GameItem();
    if (!bound) return;
    // A reference into the map, so the assignment below also stores the new object for the next
    // time.
    Ref<SceneObject>& instance = instances[bound->Number()];
    if (!instance) instance = Make(*bound, Owner());
    // `exchange` hands over the object shown before and records the new one. Going from item 3 to
    // item 5 passes 3's object, then 5's; the first run passes null as the old one.
    ObjectToObjectAnimation.AnimatedSwap(*this, std::exchange(shown, instance), instance, isStart);
}

void SetFromVectorVariable::RunMethod(bool /*isStart*/) {
    if (!GameItem()) return;
    const Vector3Variable* variable = GameItem()->Variables.GetVector3(Tag);
    if (IsFound(variable, *this, Tag)) Apply(variable->Value);
}

void SetPositionFromGameItemVariable::Apply(Vec3 position) {
    PositionMode == SpaceType::Global ? Owner().SetPosition(position) : Owner().SetLocalPosition(position);
}

void SetRotationFromGameItemVariable::Apply(Vec3 degrees) {
    RotationMode == SpaceType::Global ? Owner().SetEulerAngles(degrees) : Owner().SetLocalEulerAngles(degrees);
}

void SetGradientBackgroundFromGameItemVariable::RunMethod(bool /*isStart*/) {
    if (!GameItem()) return;
    const ColorVariable* top = GameItem()->Variables.GetColor(TagTopColor);
    const ColorVariable* bottom = GameItem()->Variables.GetColor(TagBottomColor);
    // Both are checked before either colour is set, so a missing variable leaves the old gradient
    // whole.
    if (!IsFound(top, *this, TagTopColor) || !IsFound(bottom, *this, TagBottomColor)) return;
    auto& background = Owner().Require<GradientBackground>();
    background.TopColor = top->Value;
    background.BottomColor = bottom->Value;
    background.DisplayGradient();
}

}  // namespace tarnhill::Vantrel
