#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Borrowed.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tarnhill {

class Component;
class Scene;

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A named node of a scene, with a transform, children and components.
class SceneObject final : public Object {
public:
    std::string name;
    std::string tag;
    int layer = 0;  ///< 0 to 31. A new child starts on its parent's layer.

    /// A new root object in the active scene.
    static SceneObject& Create(std::string name);
    SceneObject& AddChild(std::string childName, Vec3 position = {}, Quat rotation = {});
    /// Removes the object and its descendants at the end of the frame. They start nothing new meanwhile.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed; }
    /// Makes the object a root that survives every scene load.
    void KeepAcrossLoads();
    Scene& GetScene() const { return *scene; }
    void MoveToScene(Scene& target);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Components ------------------------------------------------------------------------------------------------

    /// Inside a builder or a `BuildScope` the component is created when the building ends, so its fields can be
    /// set first. Anywhere else `OnCreate` has run by the time this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component));
        return added;
    }
    /// The first component that is a `T` (any base class or interface will do), or null.
    template <class T>
    T* Get() const {
        for (const std::unique_ptr<Component>& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) ThrowMissingComponent(typeid(T));
        return *match;
    }
    /// Looks at this object, then depth first at its descendants.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        if (T* match = Get<T>()) return match;
        for (const std::unique_ptr<SceneObject>& child : children) {
            if (search == Search::Active && !child->activeSelf) continue;
            if (T* match = child->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> matches;
        for (SceneObject* object : Subtree(search)) {
            for (const std::unique_ptr<Component>& component : object->components) {
                if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
            }
        }
        return matches;
    }
    /// Looks at this object, then at its ancestors.
    template <class T>
    T* GetInParent() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParent<T>();
    }
    /// For use that doesn't own them; a view that follows the list.
    Borrowed<Component> Components() const { return Borrowed(components); }
    /// Differs from its earlier values once any object may have gained or lost a component or changed parent; for
    /// caches of lookups such as `GetInParent`.
    static std::uint32_t StructureVersion();

    // Hierarchy -------------------------------------------------------------------------------------------------

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// A view that follows the list: iterate over a `Copy` when the loop adds or moves children.
    Borrowed<SceneObject> Children() const { return Borrowed(children); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// An index beyond the last sibling means last.
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The child, active or not, at a path of names such as "Panel/Title".
    SceneObject* Find(std::string_view path) const;
    /// The first descendant, active or not, with this name, depth first.
    SceneObject* FindDescendant(std::string_view descendantName) const;
    /// This object, then its descendants, depth first.
    std::vector<SceneObject*> Subtree(Search search = Search::All) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;

    // Transform -------------------------------------------------------------------------------------------------

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return tarnhill::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return tarnhill::EulerAngles(Rotation()); }
    /// The product of the scales from the root down; exact unless a scaled parent has a rotated child.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    Pose GetPose() const { return {Position(), Rotation()}; }
    void SetPose(const Pose& pose);

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    void LookAt(Vec3 worldPoint, Vec3 up = kUp);
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees);
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);

    const Mat4& LocalToWorld() const {
        if (worldIsStale) UpdateWorld();
        return localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Directions ignore scale.
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformDirection(Vec3 world) const;
    /// Differs from its earlier values once the world transform may have changed; for caches.
    std::uint32_t TransformVersion() const {
        if (worldIsStale) UpdateWorld();
        return transformVersion;
    }
    /// From now on this object's components get `OnTransformChanged`.
    void WatchTransform() { transformIsWatched = true; }

private:
    friend class Scene;
    friend class World;
    friend struct std::default_delete<SceneObject>;

    SceneObject(std::string objectName, Scene& home);
    ~SceneObject() override;

    void Adopt(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    static void NoteStructureChanged();
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    /// Takes the object out of its parent's or its scene's list, for a new owner to hold.
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void MarkWorldStale();
    void UpdateWorld() const;

    Scene* scene;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    /// Until the end of the frame in which they are destroyed; `World` then takes them out and deletes them.
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool doomed = false;
    bool transformIsWatched = false;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable bool worldIsStale = true;
    mutable std::uint32_t transformVersion = 0;
    mutable Quat worldRotation;
    mutable Mat4 localToWorld;
};

/// Holds back `OnCreate` of the components added while it exists, so that their fields can be set first.
/// Scene and template builders already run inside one.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();
};

}  // namespace tarnhill
