#pragma once

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/colours/ColorHSV.h"
#include "framework/ui/items/GameItemContext.h"
#include "framework/ui/localisation/LocalisableText.h"

/// Components that show or drive one counter of a game item.

namespace tarnhill::Vantrel {

/// Writes the counter into the text element of its object.
class ShowGameItemCounter : public GameItemContextBaseSelectableTypeRunnableCounter {
public:
    /// A format of the amount {0}, the best {1}, their saved values {2} and {3}, the minimum {4}, the maximum {5} and
    /// the percentage {6}. A bad one leaves the element as it is.
    LocalisableText Text = LocalisableText::CreateNonLocalised("{0}");

    void RunMethod(bool isStart) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string format;  ///< `Text` in the current language.
};

template <class T>
class ShowCounterOfKind : public ShowGameItemCounter {
public:
    IBaseGameItemManager* GetIBaseGameItemManager() const override { return ManagerOf<T>(); }
};

using ShowCounter = ShowGameItemCounter;
using ShowCharacterCounter = ShowCounterOfKind<Character>;
using ShowLevelCounter = ShowCounterOfKind<Level>;
using ShowPlayerCounter = ShowCounterOfKind<Player>;
using ShowWorldCounter = ShowCounterOfKind<World>;

/// Shows on the `Target` of its object where the counter stands between its minimum and maximum.
template <class Target>
class SetFromCounterNormalisedAmount : public GameItemContextBaseSelectableTypeRunnableCounter {
public:
    void RunMethod(bool /*isStart*/) override {
        if (const auto* counter = CounterReference())
            AssignAmount(Owner().template Require<Target>(), counter->GetNormalisedAmount());
    }

protected:
    virtual void AssignAmount(Target& target, float normalisedAmount) = 0;
};

class SetImageFillFromCounter : public SetFromCounterNormalisedAmount<Image> {
    void AssignAmount(Image& image, float normalisedAmount) override { image.fillAmount = normalisedAmount; }
};

template <class Target>
class SetColorFromCounter : public SetFromCounterNormalisedAmount<Target> {
public:
    ColorGradient Gradient;

private:
    void AssignAmount(Target& target, float normalisedAmount) override {
        target.color = Gradient.Evaluate(normalisedAmount);
    }
};

using SetImageColorFromCounter = SetColorFromCounter<Image>;
using SetSpriteRendererColorFromCounter = SetColorFromCounter<SpriteRenderer>;
using SetTextColorFromCounter = SetColorFromCounter<Text>;

/// Sets the counter once, when it starts.
class SetCounter : public GameItemContextBaseSelectableTypeRunnableCounter {
public:
    bool UseDefaultAmount = true;
    int IntAmount = 0;
    float FloatAmount = 0;

    void RunMethod(bool isStart) override;
};

/// Changes the counter at a steady rate. An integer counter takes at most one step a frame.
class ChangeCounterOverTime : public GameItemContextBase {
public:
    GameConfiguration::GameItemType GameItemType = GameConfiguration::GameItemType::Character;
    std::string Counter;
    bool OnlyWhenLevelRunning = true;
    /// A second.
    int IntAmount = 1;
    float FloatAmount = 1;

    IBaseGameItemManager* GetIBaseGameItemManager() const override { return ManagerOf(GameItemType); }

private:
    void OnFrame() override;

    Ref<Vantrel::GameItem> counterOwner;
    Vantrel::Counter* counter = nullptr;
    float counterIncrease = 0;  ///< The part of a step that has built up.
};

}  // namespace tarnhill::Vantrel
