#pragma once

#include "content/theme/Theme.h"
#include "engine/core/Scenes.h"

/// What the older screens are made of, beyond the theme.
namespace tarnhill {

class OlderScreen;

namespace OlderParts {

inline constexpr Vec2 kCardSize{232, 250};

/// Backdrop and title bar, whose back button also answers to the back key.
Theme::TitleBar AddFrame(SceneObject& canvas, Theme::Words title, Theme::Action onBack);
/// The coin balance and the settings button. Returns the picture on the garage button, which comes between them.
Image& AddBalanceAndButtons(const Theme::TitleBar& bar, OlderScreen& screen, Theme::Action openGarage);

/// A large button of `kCardSize`. `emblem` is a picture's path or a Material icon.
Button& AddCard(SceneObject& parent, std::string name, Theme::Words label, std::string emblem, Color color,
                Theme::Action onClick = {});

struct Answer {
    std::string name;
    Theme::Words label;
    Theme::Action action;
};
/// A hidden popup with a picture ("Panel/Picture"), a text and a button for each answer. The last is the main one.
SceneObject& AddQuestion(SceneObject& canvas, std::string name, Theme::Words title, Theme::Words text,
                         std::string_view picture, const std::vector<Answer>& answers);

/// Something that stars unlock, with the handlers of its three popups.
struct Feature {
    std::string name;
    const char* title;
    const char* key;  ///< Its stored flag.
    int stars;
    Ref<SceneObject>&locked, &unlockable, &congratulations;
    Theme::Action open, unlock, drive;
    Theme::Action closeLocked, closeUnlockable, closeCongratulations;
};
/// Adds the feature's popups and its card's lock, and makes the card open whichever is due.
void AddFeature(SceneObject& canvas, Button& card, const Feature& feature);
/// Puts the stars won, and no lock, on a card that is always open.
void AddStarsWon(Button& card, int won, int total);

void BuildChapterSelect(Scene& scene);
void BuildChapters(Scene& scene);
void BuildLessonList(Scene& scene);
void RegisterLevelLists();
void BuildEndScreen(Scene& scene);

}  // namespace OlderParts
}  // namespace tarnhill
