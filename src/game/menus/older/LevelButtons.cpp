/*
 * Shows a level's progress on its button, in two independent ways. The first kind looks after
 * itself: at its start it reads a stored number and derives lock, caption and stars from it, and a
 * tap only adds the loading scene. The second kind reads no stored progress. Its caller sets
 * `stars` before calling `Unlock`, which reads the count then, and `Lock` and `Unlock` share the
 * steps that switch the lock, the sockets and the dimming.
 */
#include "game/menus/older/LevelButtons.h"

#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/level/LevelSupport.h"
#include "game/state/Setting.h"

namespace tarnhill {

constexpr int kMostStars = 3;

void SelectLevelButtons::OnStart() {
    Button& button = Owner().Require<Button>();
    button.onClick.Subscribe(this, [this] { TaskOnClick(); });
    // An object name that isn't a number keeps the number set before.
    myButtonNumber = ParseInt(Owner().name).value_or(myButtonNumber);

    const int progress = StoredProgress();
    // The first level is open even with nothing stored.
    const bool closed = progress == kClosed && myButtonNumber != 1;
    // A stored 3 gives 3 - 1 = 2 stars. Values above 4 count as no stars, and an unstored first
    // level gives -1, which fills no socket either.
    const int won = progress <= kOpen + kMostStars ? progress - kOpen : 0;
    SetShown(locksprite, closed);
    if (closed) button.interactable = false;
    if (closed || won > 0) SetShown(text, !closed);
    const std::array<Image*, kMostStars> sockets{star1, star2, star3};
    for (int index = 0; index < kMostStars; ++index) {
        if (closed) sockets[index]->Owner().SetActive(false);
        if (index < won) sockets[index]->sprite = star;
    }
    BeckonIfUnplayed();
}

void SelectLevelButtons::TaskOnClick() { Scenes::Load("Loading", LoadMode::Additive); }

int SelectLevelButtons::StoredProgress() const { return Stored::Read(ProgressKey(myButtonNumber), 0); }

void SelectLevelButtons::BeckonIfUnplayed() {
    _anim = Sibling<Animator>();
    if (_anim && StoredProgress() == kOpen) _anim->Play("pingpong");
}

// LevelStatus -----------------------------------------------------------------------------------------------------

void LevelStatus::OnStart() {
    constexpr const char* kDigits = "0123456789";
    const std::string& name = Owner().name;
    // "Level12" leaves "12" here. Without a digit the search returns `npos`, which `substr` would
    // reject, so `min` turns it into the name's length and the number becomes 0.
    const std::string rest = name.substr(std::min(name.find_first_of(kDigits), name.size()));
    CurrentLevelNumber = ParseInt(rest.substr(0, rest.find_first_not_of(kDigits))).value_or(0);
    LockImg = Owner().Find("lock");
}

void LevelStatus::Unlock() {
    SetOpen(true);
    // A count outside 0 to 3 still opens the button, but leaves star pictures, animation and
    // colour as they were.
    if (stars < 0 || stars > kMostStars) return;
    for (int index = 0; index < kMostStars; ++index) {
        star[index]->Require<Image>().sprite = index < stars ? StarON : StarOff;
    }
    stars == 0 ? Owner().Require<Animator>().SetEnabled(true) : Dim();
}

void LevelStatus::Lock() {
    SetOpen(false);
    Dim();
}

void LevelStatus::SetOpen(bool open) {
    Owner().Require<Button>().interactable = open;
    SetShown(LockImg, !open);
    for (SceneObject* socket : star) SetShown(socket, open);
}

void LevelStatus::Dim() {
    Owner().Require<Animator>().SetEnabled(false);
    Owner().Require<Image>().color = kBlack.WithAlpha(0.58f);
}

}  // namespace tarnhill
