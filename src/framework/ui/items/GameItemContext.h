#pragma once

#include "engine/core/Component.h"
#include "framework/core/items/GameItemManager.h"

namespace tarnhill::Vantrel {

class GameItemContextBase;

/// How a component, action or condition finds its game item.
struct GameItemContext {
    /// `FromLoop` is the item at which the manager's `ForEach` stands; `Reference` is another component's item.
    enum class ContextModeType { Selected, ByNumber, FromLoop, Reference };

    ContextModeType ContextMode = ContextModeType::Selected;
    int Number = 0;
    bool ReactToChanges = true;
    Ref<GameItemContextBase> ReferencedGameItemContextBase;

    static GameItemContext ByNumber(int number) { return {ContextModeType::ByNumber, number}; }
    static GameItem* GetGameItemFromContextReference(const GameItemContext& context, IBaseGameItemManager* manager);
    /// The mode at the end of a chain of references; `Reference` when the chain is broken.
    ContextModeType GetReferencedContextMode() const;
    /// Looks again every time in the modes `Selected` and `Reference`, and otherwise keeps the first item found.
    GameItem* Resolve(IBaseGameItemManager* manager, Ref<GameItem>& cached) const;
};

/// The current manager of one of the five kinds; null while there is none.
template <class T>
GameItemManager<T>* ManagerOf();
IBaseGameItemManager* ManagerOf(GameConfiguration::GameItemType gameItemType);

/// A component bound to one game item.
class GameItemContextBase : public Component {
public:
    GameItemContext Context;

    /// Null when the context finds nothing.
    Vantrel::GameItem* GameItem() { return Context.Resolve(GetIBaseGameItemManager(), item); }
    void SetGameItem(Vantrel::GameItem* value) { item = value; }
    /// Null, too, when the item is not a `T`.
    template <class T>
    T* GetGameItem() {
        return dynamic_cast<T*>(GameItem());
    }
    virtual IBaseGameItemManager* GetIBaseGameItemManager() const = 0;

protected:
    /// Captures the item of a `FromLoop` context.
    void OnCreate() override;

private:
    Ref<Vantrel::GameItem> item;
};

/// A bound component that refreshes when it starts, and whenever the selection that it follows changes.
class GameItemContextRunner : public GameItemContextBase {
public:
    /// There may be no item.
    virtual void RunMethod(bool isStart) = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;
    /// Follows the selection whatever the context's mode.
    void ListenToSelection();

private:
    Ref<IBaseGameItemManager> subscribedManager;
};

/// A refreshing component for items of the kind `T`.
template <class T>
class GameItemContextBaseRunnable : public GameItemContextRunner {
public:
    virtual GameItemManager<T>* GetGameItemManager() const { return ManagerOf<T>(); }
    IBaseGameItemManager* GetIBaseGameItemManager() const override { return GetGameItemManager(); }
};

/// A refreshing component whose kind of item is chosen in the scene.
class GameItemContextBaseSelectableTypeRunnable : public GameItemContextRunner {
public:
    GameConfiguration::GameItemType GameItemType = GameConfiguration::GameItemType::Character;

    IBaseGameItemManager* GetIBaseGameItemManager() const override { return ManagerOf(GameItemType); }
};

/// Also refreshes, while enabled, whenever one counter of its item changes.
class GameItemContextBaseSelectableTypeRunnableCounter : public GameItemContextBaseSelectableTypeRunnable {
public:
    std::string Counter;

    /// That counter of the item bound now; null when there is no item or it has no such counter.
    Vantrel::Counter* CounterReference();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Holds a context and nothing else, for a group of components to refer to.
template <class T>
class GameItemContextHolder : public GameItemContextBase {
public:
    IBaseGameItemManager* GetIBaseGameItemManager() const override { return ManagerOf<T>(); }
};

class Character;
class GenericGameItem;
class Level;
class World;
using CharacterGameItemContext = GameItemContextHolder<Character>;
using LevelGameItemContext = GameItemContextHolder<Level>;
using PlayerGameItemContext = GameItemContextHolder<Player>;
using WorldGameItemContext = GameItemContextHolder<World>;

}  // namespace tarnhill::Vantrel
