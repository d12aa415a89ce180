#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "framework/core/actions/DataObjectContainer.h"

namespace tarnhill::Vantrel {

/// The actions or conditions of a component, in order. One that is added to several lists is shared between them
/// and belongs to whichever component initialised it last.
///
///     handler.Enter.ActionReferences.Add<GameActionWinStar>().StarNumber = 2;
template <class Base>
class DataObjectList {
public:
    template <std::derived_from<Base> T>
    T& Add() {
        auto object = std::make_shared<T>();
        objects.push_back(object);
        return *object;
    }
    /// A null reference is skipped.
    void Add(std::shared_ptr<Base> reference) {
        if (reference) objects.push_back(std::move(reference));
    }
    /// A record that yields nothing is skipped.
    void Add(DataObjectContainer<Base> record) { Add(record.Resolve()); }

    auto begin() const { return objects.begin(); }
    auto end() const { return objects.end(); }

private:
    std::vector<std::shared_ptr<Base>> objects;
};

}  // namespace tarnhill::Vantrel
