#pragma once

#include <map>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/core/items/Character.h"
#include "framework/core/items/Player.h"
#include "framework/core/items/World.h"
#include "framework/ui/effects/ObjectToObjectAnimation.h"
#include "framework/ui/items/GameItemContext.h"
#include "framework/ui/state/RunOnState.h"

/// Components that show a game item's pictures, templates and variables. With no item they change nothing.

namespace tarnhill::Vantrel {

/// Binds a display, which is written once for any item, to the kind `T`.
template <class Display, class T>
class ForKind : public Display {
public:
    IBaseGameItemManager* GetIBaseGameItemManager() const override { return ManagerOf<T>(); }
};

// Pictures ----------------------------------------------------------------------------------------------------------

/// Puts the item's picture of a type, else its general one, on the `Target` of its object.
template <class Target>
class SetSprite : public GameItemContextRunner {
public:
    Vantrel::GameItem::LocalisableSpriteType SpriteType = Vantrel::GameItem::LocalisableSpriteType::Custom;
    std::string Name;  ///< For `Custom`.

    void RunMethod(bool /*isStart*/) override {
        if (GameItem())
            AssignSprite(Owner().template Require<Target>(), GameItem()->GetSpriteOrDefault(SpriteType, Name));
    }

protected:
    virtual void AssignSprite(Target& target, Sprite sprite) { target.sprite = std::move(sprite); }
};

using SetImageToSprite = SetSprite<Image>;
using SetImageToCharacterSprite = ForKind<SetImageToSprite, Character>;
using SetImageToLevelSprite = ForKind<SetImageToSprite, Level>;
using SetImageToPlayerSprite = ForKind<SetImageToSprite, Player>;
using SetImageToWorldSprite = ForKind<SetImageToSprite, World>;

using SetSpriteRendererToSprite = SetSprite<SpriteRenderer>;
using SetSpriteRendererToCharacterSprite = ForKind<SetSpriteRendererToSprite, Character>;
using SetSpriteRendererToLevelSprite = ForKind<SetSpriteRendererToSprite, Level>;
using SetSpriteRendererToPlayerSprite = ForKind<SetSpriteRendererToSprite, Player>;
using SetSpriteRendererToWorldSprite = ForKind<SetSpriteRendererToSprite, World>;

// Templates ---------------------------------------------------------------------------------------------------------

/// Which of an item's templates is made, and where.
struct TemplateChoice {
    GameItem::LocalisableTemplateType TemplateType = GameItem::LocalisableTemplateType::Custom;
    std::string Name;         ///< For `Custom`.
    Ref<SceneObject> Parent;  ///< By default the component's own object.
    bool WorldPositionStays = false;

    SceneObject* Make(const GameItem& item, SceneObject& owner) const;
};

/// Shows the item's template. Each item's object is made once and kept, hidden, while another is shown.
class ShowTemplate : public GameItemContextRunner, public TemplateChoice {
public:
    Vantrel::ObjectToObjectAnimation ObjectToObjectAnimation;

    void RunMethod(bool isStart) override;

private:
    std::map<int, Ref<SceneObject>> instances;  ///< By item number.
    Ref<SceneObject> shown;
};

using ShowCharacterTemplate = ForKind<ShowTemplate, Character>;
using ShowLevelTemplate = ForKind<ShowTemplate, Level>;
using ShowPlayerTemplate = ForKind<ShowTemplate, Player>;
using ShowWorldTemplate = ForKind<ShowTemplate, World>;

/// Makes, at every run, the template of the item that was selected when the component was created.
template <class T>
class InstantiateTemplate : public RunOnState, public TemplateChoice {
public:
    Ref<T> CurrentItem;

    void RunMethod() override {
        if (CurrentItem) Make(*CurrentItem, Owner());
    }

protected:
    virtual T* GetCurrentItem() const { return ManagerOf<T>() ? ManagerOf<T>()->Selected() : nullptr; }
    void OnCreate() override {
        CurrentItem = GetCurrentItem();
        RunOnState::OnCreate();
    }
};

using InstantiateCharacterTemplate = InstantiateTemplate<Character>;
using InstantiateLevelTemplate = InstantiateTemplate<Level>;
using InstantiatePlayerTemplate = InstantiateTemplate<Player>;
using InstantiateWorldTemplate = InstantiateTemplate<World>;

// Variables. One that the item lacks is logged as an error. -----------------------------------------------------------

/// Applies one of the item's vector variables to its object.
class SetFromVectorVariable : public GameItemContextRunner {
public:
    enum class SpaceType { Global, Local };

    std::string Tag;

    void RunMethod(bool isStart) override;

private:
    virtual void Apply(Vec3 value) = 0;
};

class SetPositionFromGameItemVariable : public SetFromVectorVariable {
public:
    using PositionModeType = SpaceType;
    PositionModeType PositionMode = PositionModeType::Global;

private:
    void Apply(Vec3 position) override;
};

class SetRotationFromGameItemVariable : public SetFromVectorVariable {
public:
    using RotationModeType = SpaceType;
    RotationModeType RotationMode = RotationModeType::Global;

private:
    void Apply(Vec3 degrees) override;
};

class SetScaleFromGameItemVariable : public SetFromVectorVariable {
    void Apply(Vec3 scale) override { Owner().SetLocalScale(scale); }
};

/// Colours the `GradientBackground` of its object by two of the item's colour variables.
class SetGradientBackgroundFromGameItemVariable : public GameItemContextRunner {
public:
    std::string TagTopColor;
    std::string TagBottomColor;

    void RunMethod(bool isStart) override;
};

using SetPositionFromCharacterVariable = ForKind<SetPositionFromGameItemVariable, Character>;
using SetPositionFromLevelVariable = ForKind<SetPositionFromGameItemVariable, Level>;
using SetPositionFromPlayerVariable = ForKind<SetPositionFromGameItemVariable, Player>;
using SetPositionFromWorldVariable = ForKind<SetPositionFromGameItemVariable, World>;

using SetRotationFromCharacterVariable = ForKind<SetRotationFromGameItemVariable, Character>;
using SetRotationFromLevelVariable = ForKind<SetRotationFromGameItemVariable, Level>;
using SetRotationFromPlayerVariable = ForKind<SetRotationFromGameItemVariable, Player>;
using SetRotationFromWorldVariable = ForKind<SetRotationFromGameItemVariable, World>;

using SetScaleFromCharacterVariable = ForKind<SetScaleFromGameItemVariable, Character>;
using SetScaleFromLevelVariable = ForKind<SetScaleFromGameItemVariable, Level>;
using SetScaleFromPlayerVariable = ForKind<SetScaleFromGameItemVariable, Player>;
using SetScaleFromWorldVariable = ForKind<SetScaleFromGameItemVariable, World>;

using SetGradientBackgroundFromCharacterVariable = ForKind<SetGradientBackgroundFromGameItemVariable, Character>;
using SetGradientBackgroundFromLevelVariable = ForKind<SetGradientBackgroundFromGameItemVariable, Level>;
using SetGradientBackgroundFromPlayerVariable = ForKind<SetGradientBackgroundFromGameItemVariable, Player>;
using SetGradientBackgroundFromWorldVariable = ForKind<SetGradientBackgroundFromGameItemVariable, World>;

}  // namespace tarnhill::Vantrel
