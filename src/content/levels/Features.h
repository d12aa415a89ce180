#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "content/levels/Course.h"

/// The special things that a level file can place, each made by a small builder that is found by the feature's "type".
namespace tarnhill::Features {

/// Places the feature's triggers, signs and props under the course, adds its rules to `Course::countedRules`, and
/// adds what a driver can see of it to `Course::guide`.
using Builder = void (*)(Course& course, const AssetField& feature);

/// Throws `std::logic_error` for a type that is taken.
void Register(std::initializer_list<std::pair<std::string, Builder>> builders);
/// Throws `AssetError` for an unknown type.
void Build(Course& course, const AssetField& feature);

/// Registers every family; each has a file in features/.
void RegisterAll();

}  // namespace tarnhill::Features
