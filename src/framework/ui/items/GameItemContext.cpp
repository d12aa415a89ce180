/*
 * Turns a context into a game item and keeps bound components up to date. `Resolve` asks either
 * the manager of the component's kind or the component that the context refers to, and caches the
 * answer. A runner subscribes to its manager's selection at start, runs once, then runs again at
 * each change; the counter variant adds message listeners while it is enabled.
 */
#include "framework/ui/items/GameItemContext.h"

#include "engine/core/Log.h"
#include "framework/core/GameManager.h"
#include "framework/core/items/GenericGameItem.h"
#include "framework/core/messages/ItemMessages.h"

namespace tarnhill::Vantrel {

using Mode = GameItemContext::ContextModeType;

// A reference is followed before `manager` is looked at: the other component resolves its own
// context with its own manager, so it works even when `manager` is null.
GameItem* GameItemContext::GetGameItemFromContextReference(const GameItemContext& context,
                                                           IBaseGameItemManager* manager) {
    if (context.ContextMode == Mode::Reference) {
        return context.ReferencedGameItemContextBase ? context.ReferencedGameItemContextBase->GameItem() : nullptr;
    }
    if (!manager) return nullptr;
    if (context.ContextMode == Mode::ByNumber) return manager->BaseGetItem(context.Number);
    // What remains besides `FromLoop` is `Selected`.
    return context.ContextMode == Mode::FromLoop ? manager->BaseEnumeratorCurrent() : manager->BaseSelected();
}

// Recurses along the references: if A refers to B and B is `Selected`, A counts as `Selected` too.
// A chain must not lead back to itself, since nothing else ends the recursion.
Mode GameItemContext::GetReferencedContextMode() const {
    const bool refersOn = ContextMode == Mode::Reference && ReferencedGameItemContextBase;
    return refersOn ? ReferencedGameItemContextBase->Context.GetReferencedContextMode() : ContextMode;
}

GameItem* GameItemContext::Resolve(IBaseGameItemManager* manager, Ref<GameItem>& cached) const {
    // A null result is not kept, so a lookup made before the manager exists is repeated at the
    // next call. Once `ByNumber` has found its item, a later change of `Number` has no effect.
    if (!cached || ContextMode == Mode::Selected || ContextMode == Mode::Reference) {
        cached = GetGameItemFromContextReference(*this, manager);
    }
    return cached;
}

// Managers ----------------------------------------------------------------------------------------------------------

IBaseGameItemManager* ManagerOf(GameConfiguration::GameItemType gameItemType) {
    GameManager* game = GameManager::Instance();
    return game && game->IsInitialised() ? game->GetIBaseGameItemManager(gameItemType) : nullptr;
}

template <class T>
GameItemManager<T>* ManagerOf() {
    using Kind = GameConfiguration::GameItemType;
    // Generic items have a manager of their own outside `GameManager`, so they need no kind.
    if constexpr (std::is_same_v<T, GenericGameItem>) {
        return GenericGameItemManager::IsActive() ? GenericGameItemManager::Instance()->GenericGameItems() : nullptr;
    } else {
        constexpr Kind kind = std::is_same_v<T, Character> ? Kind::Character
                              : std::is_same_v<T, Level>   ? Kind::Level
                              : std::is_same_v<T, Player>  ? Kind::Player
                                                           : Kind::World;
        // The cast is unchecked and relies on `kind` matching `T`; a type not named above would be
        // taken for `World`.
        return static_cast<GameItemManager<T>*>(ManagerOf(kind));
    }
}

// The template's body is visible here alone, so a kind used elsewhere needs its instantiation in
// this list.
template GameItemManager<Character>* ManagerOf();
template GameItemManager<GenericGameItem>* ManagerOf();
template GameItemManager<Level>* ManagerOf();
template GameItemManager<Player>* ManagerOf();
template GameItemManager<World>* ManagerOf();

// Components --------------------------------------------------------------------------------------------------------

void GameItemContextBase::OnCreate() {
    // Called for its side effect of filling the cache: the loop moves on after creation, and a
    // later first lookup would find another item or none.
    if (Context.ContextMode == Mode::FromLoop) GameItem();
}

void GameItemContextRunner::OnStart() {
    // Uses the mode at the end of the chain, so a component that refers to a `Selected` one
    // refreshes as well.
    if (Context.GetReferencedContextMode() == Mode::Selected) ListenToSelection();
    RunMethod(true);
}

void GameItemContextRunner::ListenToSelection() {
    // Repeated calls keep the first subscription.
    if (subscribedManager) return;
    subscribedManager = GetIBaseGameItemManager();
    if (subscribedManager)
        subscribedManager->BaseSelectedChanged.Subscribe(this, [this](auto*, auto*) { RunMethod(false); });
}

void GameItemContextRunner::OnDestroy() {
    // Not the manager of the moment: the current levels may be another world's by now.
    if (subscribedManager) subscribedManager->BaseSelectedChanged.Unsubscribe(this);
}

Counter* GameItemContextBaseSelectableTypeRunnableCounter::CounterReference() {
    // Within the class, plain `GameItem` names the method, hence the qualified type.
    const Vantrel::GameItem* bound = GameItem();
    return bound ? bound->GetCounter(Counter) : nullptr;
}

void GameItemContextBaseSelectableTypeRunnableCounter::OnCreate() {
    // Comes first, so that a `FromLoop` item is captured before it is checked. Having no item is
    // not an error here.
    GameItemContextBase::OnCreate();
    if (GameItem() && !CounterReference())
        Log::Error("{}: {} has no counter \"{}\"", Owner().Path(), GameItem()->ToString(), Counter);
}

void GameItemContextBaseSelectableTypeRunnableCounter::OnEnable() {
    const auto refresh = [this](const auto& message) {
        // The counter is looked up anew for every message, so after a change of selection the
        // listeners need no renewal.
        if (message.Counter == CounterReference()) RunMethod(false);
        return true;
    };
    GameManager::SafeAddListener<CounterIntAmountChangedMessage>(this, refresh);
    GameManager::SafeAddListener<CounterFloatAmountChangedMessage>(this, refresh);
}

void GameItemContextBaseSelectableTypeRunnableCounter::OnDisable() {
    GameManager::SafeRemoveListener<CounterIntAmountChangedMessage>(this);
    GameManager::SafeRemoveListener<CounterFloatAmountChangedMessage>(this);
}

}  // namespace tarnhill::Vantrel
