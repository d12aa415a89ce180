/*
 * Runs the tree of scene objects. Each node is owned by the child list of its parent, or by its
 * scene's list of roots, and moves between those lists when its parent changes. Activity and world
 * transforms both depend on the ancestors but are kept up differently: a change of activity is
 * settled over the subtree at once and then passed to World for each component, while a change of
 * transform only marks the subtree stale until someone reads it. Version counters tell caches when
 * to look again.
 */
#include "engine/core/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/World.h"

namespace tarnhill {
namespace {

/// Never 0, which a cache takes for "not looked up yet".
PerLaunch<std::uint32_t> structureVersion{1};

// The starting object is included whatever its own flag says; only children are filtered. A
// skipped child hides its whole branch, even descendants whose own flag is set.
void CollectSubtree(SceneObject& object, Search search, std::vector<SceneObject*>& found) {
    found.push_back(&object);
    for (SceneObject* child : object.Children()) {
        if (search == Search::All || child->ActiveSelf()) CollectSubtree(*child, search, found);
    }
}

/// Component by component; an axis that is scaled to nothing gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

BuildScope::BuildScope() { World::Get().BeginBuild(); }

BuildScope::~BuildScope() { World::Get().EndBuild(); }

SceneObject::SceneObject(std::string objectName, Scene& home) : name(std::move(objectName)), scene(&home) {}

// Defined here because deleting the components needs the complete type, which the header only
// declares.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    return World::NewRoot(std::move(name), World::Get().HomeOfNewRoots());
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 position, Quat rotation) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName), *scene));
    child.parent = this;
    child.layer = layer;
    child.activeInHierarchy = activeInHierarchy;
    // A child added to an object that is being destroyed shares its fate. The local pose can be
    // set directly, since a new object starts out stale.
    child.doomed = doomed;
    child.localPosition = position;
    child.localRotation = rotation;
    return child;
}

void SceneObject::Destroy() { World::Get().Doom(*this); }

void SceneObject::KeepAcrossLoads() { MoveToScene(World::Get().KeptScene()); }

void SceneObject::MoveToScene(Scene& target) {
    SetParent(nullptr);
    if (scene == &target) return;
    // `Detach` finds the list through `scene`, so the subtree may be given its new scene only
    // afterwards.
    target.roots.push_back(Detach());
    for (SceneObject* object : Subtree()) object->scene = &target;
}

void SceneObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // An object whose own flag is set stays inactive below an inactive parent, and then there is
    // nothing to pass on.
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    if (active == activeInHierarchy) return;

    // Every flag is settled before the first hook runs.
    std::vector<Component*> affected;
    // Branches switched off by their own flag were inactive before and remain so, so they are left
    // out. The object itself is included even when it has just been switched off.
    for (SceneObject* object : Subtree(Search::Active)) {
        object->activeInHierarchy = active;
        std::ranges::copy(object->Components(), std::back_inserter(affected));
    }
    World& world = World::Get();
    if (!active) {
        // Routines of objects that are now inactive end before any component is refreshed; tasks
        // of other kinds stay scheduled.
        world.Tasks().EndWhere(
            [](const ScheduledTask& task) { return task.IsRoutine() && !task.owner->Owner().activeInHierarchy; });
    }
    for (Component* component : affected) world.Refresh(*component);
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& adopted = *components.emplace_back(std::move(component));
    // The component is already in the list by now, so a lookup made while it is being attached
    // finds it.
    NoteStructureChanged();
    World::Get().Attach(adopted, *this);
}

std::uint32_t SceneObject::StructureVersion() { return structureVersion; }

void SceneObject::NoteStructureChanged() { ++*structureVersion; }

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

// Hierarchy -----------------------------------------------------------------------------------------------------

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", Path(), index));
    return *children[index];
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent ? parent->children : scene->roots;
}

// Searches the list that `parent` and `scene` point to at this moment, so call it before changing
// either. The result is the only owner: dropping it deletes the object.
std::unique_ptr<SceneObject> SceneObject::Detach() { return TakeOut(Siblings(), this); }

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error("\"" + Path() + "\" can't be its own ancestor");
    // Read while the old parent still applies; after the switch the same calls would give the pose
    // under the new one.
    const Pose pose = GetPose();
    const Vec3 scale = WorldScale();

    std::unique_ptr<SceneObject> self = Detach();
    parent = newParent;
    NoteStructureChanged();
    if (parent && parent->scene != scene) {
        for (SceneObject* object : Subtree()) object->scene = parent->scene;
    }
    Siblings().push_back(std::move(self));

    // The local setters ignore equal values, so the change of parent itself has to mark the
    // subtree.
    MarkWorldStale();
    if (keepWorldPose) {
        SetPose(pose);
        // A world scale of 2 below a parent of scale 4 becomes a local 0.5.
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
    }
    World::Get().RefreshDoom(*this);
    // Left until the object has its new place and pose, because this can run component hooks.
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this, &std::unique_ptr<SceneObject>::get) -
                            Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    std::vector<std::unique_ptr<SceneObject>>& siblings = Siblings();
    // The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C.
    // A negative index means first.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : Children()) {
        if (child->name != path.substr(0, slash)) continue;
        // Siblings may share a name, so a "Panel" without a "Title" doesn't end the search; the
        // next "Panel" is tried.
        if (SceneObject* match = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return match;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject* child : Children()) {
        if (SceneObject* match = child->name == descendantName ? child : child->FindDescendant(descendantName)) {
            return match;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) const {
    std::vector<SceneObject*> found;
    CollectSubtree(const_cast<SceneObject&>(*this), search, found);
    return found;
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

// Transform -----------------------------------------------------------------------------------------------------

// A fresh object has fresh ancestors, so the descendants of a stale one are stale already.
void SceneObject::MarkWorldStale() {
    // Watching components hear of the first change only, until a read of the world transform makes
    // the object fresh again.
    if (std::exchange(worldIsStale, true)) return;
    if (transformIsWatched) {
        for (const std::unique_ptr<Component>& component : components) component->OnTransformChanged();
    }
    for (const std::unique_ptr<SceneObject>& child : children) child->MarkWorldStale();
}

void SceneObject::UpdateWorld() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        localToWorld = parent->LocalToWorld() * localToWorld;
        // The `LocalToWorld()` call above has just refreshed the parent, so its `worldRotation`
        // can be read directly.
        worldRotation = parent->worldRotation * localRotation;
    }
    worldIsStale = false;
    ++transformVersion;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkWorldStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    // Normalising here keeps rounding errors from building up when `Rotate` multiplies onto the
    // stored value again and again.
    localRotation = glm::normalize(rotation);
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkWorldStale();
}

Quat SceneObject::Rotation() const {
    if (worldIsStale) UpdateWorld();
    return worldRotation;
}

Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

Vec3 SceneObject::Forward() const { return TransformDirection(kForward); }
Vec3 SceneObject::Right() const { return TransformDirection(kRight); }
Vec3 SceneObject::Up() const { return TransformDirection(kUp); }

void SceneObject::LookAt(Vec3 worldPoint, Vec3 up) {
    const Vec3 direction = Normalized(worldPoint - Position());
    // A zero direction leaves nothing to face, so the rotation stays as it is.
    if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

void SceneObject::Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }

void SceneObject::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    const Quat turn = AngleAxis(degrees, worldAxis);
    // Half a turn about the y axis through the origin takes (2, 0, 0) to (-2, 0, 0) and turns the
    // object by as much.
    SetPose({worldPoint + turn * (Position() - worldPoint), turn * Rotation()});
}

Vec3 SceneObject::TransformPoint(Vec3 local) const { return tarnhill::TransformPoint(LocalToWorld(), local); }

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order, the reverse of how they are applied,
    // after the ancestors have undone theirs. For a root at x = 1 with scale 2 and no rotation,
    // world x = 5 gives (5 - 1) / 2 = 2.
    return Unscale(Inverse(localRotation) * (inParent - localPosition), localScale);
}

Vec3 SceneObject::TransformDirection(Vec3 local) const { return Rotation() * local; }
Vec3 SceneObject::InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

}  // namespace tarnhill
